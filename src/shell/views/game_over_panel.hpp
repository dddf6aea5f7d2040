#pragma once

#include <QString>
#include <functional>

#include "shell/views/controls.hpp"

class QLineEdit;
class QPushButton;

namespace zorbatrix {

class Game;

// The lilac panel that says "Game over!" with its OK button, and the name
// entry on it when the score goes into the table.
class GameOverPanel {
 public:
  using Speaker = std::function<void(const QString&)>;

  // `confirm` runs on OK, a click or Enter in the name field alike;
  // `pointer_moved` as the pointer moves over the panel; `say` tells a
  // screen reader that the name field is full.
  GameOverPanel(QWidget* window, Handler confirm, Handler pointer_moved, Speaker say);

  void show(const Game& game);
  // Selects the whole name field and gives it the keyboard focus.
  void focus_name_field();
  QString name() const;
  // What a key does on the panel is what a click on OK does.
  void press_ok();

 private:
  Panel* panel_;
  Label* title_;
  QPushButton* ok_button_;
  Panel* name_entry_;
  Label* name_prompt_;
  QLineEdit* name_field_;
};

}  // namespace zorbatrix
