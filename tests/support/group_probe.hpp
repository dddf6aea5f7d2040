#pragma once

// Finding a move on a board without touching the game that owns it.
#include <cstdlib>

#include "board/board.hpp"
#include "common/random.hpp"
#include "game/game.hpp"
#include "support/fakes.hpp"
#include "support/game_setup.hpp"

namespace zorbatrix::testing {

// Whether a visible ball has an equal neighbour beside, above or below it,
// read from the balls' places alone.
inline bool has_partner(const Board& board, int index) {
  const int cell_width = board.cell_width(), cell_height = board.cell_height();
  const Ball& a = board.balls[index];
  if (!a.visible) return false;
  for (int j = 1; j < board.count(); ++j) {
    const Ball& b = board.balls[j];
    if (j == index || !b.visible || b.colour != a.colour) continue;
    const int dx = std::abs(a.left - b.left), dy = std::abs(a.top - b.top);
    if ((dx == cell_width && dy == 0) || (dx == 0 && dy == cell_height)) return true;
  }
  return false;
}

// The first visible ball with an equal neighbour, or 0.
inline int ball_with_partner(const Board& board) {
  for (int i = 1; i < board.count(); ++i) {
    if (has_partner(board, i)) return i;
  }
  return 0;
}

// A ball whose group holds two or more, or 0. It clicks through a copy of
// the board and its colour map inside a game of its own, so the live game
// and its window never see the probe.
// Only balls with an equal neighbour are clicked: a lone ball cannot
// select, and clicking every ball in turn made the probe cost more than
// the move.
inline int ball_with_a_group(const Game& game) {
  SharedRandom random;
  Game probe(random);
  GameSetup::board(probe) = game.board();
  GameSetup::colour_map(probe) = GameSetup::colour_map(game);
  for (int i = 1; i < probe.board().count(); ++i) {
    if (has_partner(probe.board(), i) && probe.click_ball(i).kind == ClickOutcome::Kind::Selected) return i;
  }
  return 0;
}

}  // namespace zorbatrix::testing
