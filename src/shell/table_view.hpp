#pragma once

class QListWidget;
class QWidget;

namespace zorbatrix {

class Game;
class Label;

// The high-score table on the right: ranks, names and scores in three
// columns, and the hidden list of every entry the table holds.
class TableView {
 public:
  explicit TableView(QWidget* window);

  void show(const Game& game);

 private:
  Label* names_;
  Label* scores_;
  Label* ranks_;
  QListWidget* list_;
};

}  // namespace zorbatrix
