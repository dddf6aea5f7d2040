#pragma once

#include <QWidget>
#include <array>

#include "shell/controls.hpp"
#include "shell/links.hpp"

namespace zorbatrix {

// The About window `Form2`. A click on it puts it away; the banner and its
// address open the sponsor's page. Closing it through its frame destroys it.
class AboutWindow : public QWidget {
  Q_OBJECT
 public:
  AboutWindow(QWidget* main_window, LinkOpener& links);

  void Form_Click();
  void Picture1_Click(int Index);
  void Label5_Click(int Index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Form_Load();

  QWidget* main_window_;
  LinkOpener& links_;
  ClickTracker click_;

  Panel* Picture1_1 = nullptr;
  Label* Label5_1 = nullptr;
  Label* Label7 = nullptr;
  Label* Label6 = nullptr;
  std::array<Label*, 2> Label2{};
  Label* Label4 = nullptr;
  Label* Label3 = nullptr;
  Label* Label1 = nullptr;
};

}  // namespace zorbatrix
