#pragma once

#include <QWidget>
#include <array>

#include "shell/desktop/links.hpp"
#include "shell/views/controls.hpp"

namespace zorbatrix {

// The About window. A click on it puts it away; the banner and its
// address open the sponsor's page. Closing it through its frame destroys it.
class AboutWindow : public QWidget {
  Q_OBJECT
 public:
  AboutWindow(QWidget* main_window, LinkOpener& links);

  void put_away();
  // Enter or Space: opens the sponsor's page when the banner has the keys;
  // false when nothing here takes them.
  bool press_focused();
  void open_sponsor_page(int index);
  void open_sponsor_address(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void show_version();

  QWidget* main_window_;
  LinkOpener& links_;
  ClickTracker click_;

  Panel* banner_ = nullptr;
  Label* banner_address_ = nullptr;
  Label* version_label = nullptr;
  Label* freeware = nullptr;
  std::array<Label*, 2> dedication{};
  Label* sponsor_heading = nullptr;
  Label* dedication_heading = nullptr;
  Label* title = nullptr;
};

}  // namespace zorbatrix
