#pragma once

class QWidget;

namespace zorbatrix {

class Game;
class Label;

// The score at the top right and, above it, what the selected group is
// worth or the bonus for a cleared field.
class ScoreBox {
 public:
  explicit ScoreBox(QWidget* window);

  void show(const Game& game);

 private:
  Label* worth_;
  Label* score_;
};

}  // namespace zorbatrix
