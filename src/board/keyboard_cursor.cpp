/*
 * Moves a keyboard cursor among the visible balls by the places a player counts, worked out from
 * twip positions through column_number and row_number. Each query scans every visible ball and
 * keeps the one with the smallest tuple key. Index 0 stands for no ball.
 */
#include "board/keyboard_cursor.hpp"

#include <cstdlib>
#include <tuple>

namespace zorbatrix {

namespace {

constexpr int kNone = 0;

int rows_of(const Board& board) { return static_cast<int>(row_tops(board).size()); }

}  // namespace

FieldPlace place_of(const Board& board, const Ball& ball) {
  // row_number counts up from the bottom, and this turns it into a row counted from the top.
  // Example: with 10 rows, row_number 1 becomes row 10.
  return {column_number(board, ball) + 1, rows_of(board) - row_number(board, ball) + 1};
}

int ball_on(const Board& board, FieldPlace place) {
  int found = kNone;
  board.for_each_visible_ball([&](const Ball& ball) {
    // When two balls share a place, the lower index wins.
    if (!found && place_of(board, ball) == place) found = ball.index;
  });
  return found;
}

int cursor_step(const Board& board, int from, CursorMove move) {
  // An index outside 1..count-1, or a hidden ball, comes back unchanged.
  if (from <= 0 || from >= board.count() || !board.balls[from].visible) return from;
  const FieldPlace start = place_of(board, board.balls[from]);
  int best = kNone;
  std::tuple<int, int, int> best_key;
  board.for_each_visible_ball([&](const Ball& ball) {
    const FieldPlace p = place_of(board, ball);
    const int dc = p.column - start.column, dr = p.row - start.row;
    // along: how far that way (must be > 0); across: how far off the line.
    int along = 0, across = 0, side = 0;
    switch (move) {
      case CursorMove::Right:
        along = dc, across = std::abs(dr), side = dr;
        break;
      case CursorMove::Left:
        along = -dc, across = std::abs(dr), side = dr;
        break;
      case CursorMove::Down:
        along = dr, across = std::abs(dc), side = dc;
        break;
      case CursorMove::Up:
        along = -dr, across = std::abs(dc), side = dc;
        break;
      case CursorMove::RowStart:
        // Only balls in the same row on the left count. Because side is -along, the smallest key
        // is the farthest ball, the row's first.
        along = dr == 0 ? -dc : 0, across = 0, side = -along;
        break;
      case CursorMove::RowEnd:
        along = dr == 0 ? dc : 0, across = 0, side = -along;
        break;
    }
    if (along <= 0) return;
    // The same line first, nearest along it; then the nearest line beyond,
    // the ball closest to the line; Home and End take the farthest.
    const bool ends = move == CursorMove::RowStart || move == CursorMove::RowEnd;
    const auto key = ends ? std::make_tuple(0, side, 0)
                          : std::make_tuple(across == 0 ? 0 : 1, across == 0 ? along : along * 100 + across, side);
    if (!best || key < best_key) {
      best = ball.index;
      best_key = key;
    }
  });
  return best ? best : from;
}

int cursor_settle(const Board& board, FieldPlace place) {
  if (const int here = ball_on(board, place)) return here;
  int best = kNone;
  std::tuple<int, int, int> best_key;
  board.for_each_visible_ball([&](const Ball& ball) {
    const FieldPlace p = place_of(board, ball);
    const int dc = p.column - place.column, dr = p.row - place.row;
    // Equal squared distances prefer the larger row, the lower ball, then the smaller column.
    const auto key = std::make_tuple(dc * dc + dr * dr, -p.row, p.column);
    if (!best || key < best_key) {
      best = ball.index;
      best_key = key;
    }
  });
  return best;
}

}  // namespace zorbatrix
