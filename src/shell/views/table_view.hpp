#pragma once

#include <array>

#include "common/rules.hpp"

class QListWidget;
class QWidget;

namespace zorbatrix {

class Game;
class Label;

// The high-score table on the right: ranks, names and scores in three
// columns, and the hidden list of every entry the table holds. A screen
// reader reads it row by row instead, from a list of rows laid over the
// columns: "1, Ann, 50 points".
class TableView {
 public:
  explicit TableView(QWidget* window);

  void show(const Game& game);

 private:
  Label* names_;
  Label* scores_;
  Label* ranks_;
  QListWidget* list_;
  QWidget* rows_;
  std::array<QWidget*, kRules.ranks_shown> row_{};
};

}  // namespace zorbatrix
