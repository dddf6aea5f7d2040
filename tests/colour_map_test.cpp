#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/colour_map.hpp"
#include "board/colours.hpp"
#include "common/lenient_number.hpp"
#include "support/board_text.hpp"
#include "support/fakes.hpp"
#include "support/game_setup.hpp"

namespace zorbatrix {
namespace {

using testing::board_rows;
using testing::GameFixture;

constexpr Rgb kInk{10, 20, 30};

TEST(ColourMap, DiscCoversExactlyThePixelsWithinTheRadius) {
  struct Circle {
    double cx, cy, r;
  };
  const Circle circles[] = {{1013.5, 7827.5, 421.875}, {338.5, 402.5, 421.875}, {100, 100, 1200}, {7.5, 7.5, 15}};
  for (const auto& c : circles) {
    ColourMap map(560, 560);
    map.clear(kMapBackground);
    map.fill_circle(c.cx, c.cy, c.r, kInk);
    int inside_count = 0;
    for (int j = 0; j < map.height(); ++j) {
      for (int i = 0; i < map.width(); ++i) {
        const double dx = 15.0 * i - c.cx, dy = 15.0 * j - c.cy;
        const bool inside = dx * dx + dy * dy <= c.r * c.r;
        inside_count += inside;
        ASSERT_EQ(map.pixel(i, j) == kInk, inside) << "pixel " << i << "," << j << " of circle r=" << c.r;
      }
    }
    EXPECT_GT(inside_count, 0);
  }
}

TEST(ColourMap, TwipPointsRoundHalfToEvenOntoPixels) {
  ColourMap map(10, 10);
  map.clear(kMapBackground);
  map.fill_circle(15 * 2, 15 * 2, 0, kInk);  // exactly pixel (2, 2)
  EXPECT_EQ(map.point(30, 30), kInk);
  EXPECT_EQ(map.point(37.5, 22.5), kInk);  // 2.5 and 1.5 round to 2
  EXPECT_EQ(map.point(22.4, 30), kMapBackground);
  EXPECT_EQ(map.point(-15, 0), std::nullopt);
  EXPECT_EQ(map.point(150, 0), std::nullopt);
}

TEST(ColourMap, SurfaceFillIsFourConnected) {
  // Two squares touching only at a corner, then a third joined along an edge.
  ColourMap map(20, 20);
  map.clear(kMapBackground);
  auto square = [&](int i0, int j0) {
    for (int j = j0; j < j0 + 4; ++j)
      for (int i = i0; i < i0 + 4; ++i) map.fill_circle(15.0 * i, 15.0 * j, 0, kInk);
  };
  square(2, 2);
  square(6, 6);   // corner to corner with the first
  square(10, 6);  // edge to edge with the second
  map.flood_fill_surface(15 * 7, 15 * 7, kMarkColour);
  EXPECT_EQ(map.pixel(3, 3), kInk);
  EXPECT_EQ(map.pixel(6, 6), kMarkColour);
  EXPECT_EQ(map.pixel(13, 9), kMarkColour);
  EXPECT_EQ(map.pixel(0, 0), kMapBackground);
}

TEST(ColourMap, FillingWithTheStartColourChangesNothing) {
  ColourMap map(8, 8);
  map.clear(kInk);
  map.flood_fill_surface(30, 30, kInk);
  EXPECT_EQ(map.pixel(7, 7), kInk);
}

// On a dealt board: the probe point of every ball shows the ball's own map
// colour, and so does its click point, though the left neighbour's disc
// covers that point too.
TEST(ColourMapOnTheBoard, ProbeAndClickPointsShowTheBallsOwnColour) {
  GameFixture f;
  f.game.deal();
  const Board& board = f.game.board();
  ASSERT_EQ(board.count(), 133);
  board.for_each_visible_ball([&](const Ball& ball) {
    const Rgb own = map_colour(ball.colour);
    EXPECT_EQ(GameSetup::colour_map(f.game).point(ball.left + 105, ball.top + 105), own) << "probe of " << ball.index;
    EXPECT_EQ(GameSetup::colour_map(f.game).point(ball.left, ball.top + ball.height / 2.0), own)
        << "click of " << ball.index;
  });
}

TEST(ColourMapOnTheBoard, ProbePointLiesInNoNeighboursDisc) {
  // Every ball red but its eight neighbours, all different from it: the
  // probe still shows red, whichever neighbour was painted later.
  GameFixture f;
  testing::set_board(GameSetup::board(f.game), {"GBG", "YRP", "BGB"});
  f.game.check_board();
  const Ball& centre = f.game.board().balls[testing::dealt_index(1, 1)];
  EXPECT_EQ(GameSetup::colour_map(f.game).point(centre.left + 105, centre.top + 105), map_colour(0));
}

// Which balls a fill from the click point of one ball whitens: exactly the
// balls of its group, joined through left, right, upper and lower neighbours.
struct FillCase {
  const char* name;
  std::vector<std::string> board;
  int column, row;  // the clicked ball, row counted from the bottom
  std::vector<std::string> marked;
};

class FloodFillFromABall : public ::testing::TestWithParam<FillCase> {};

TEST_P(FloodFillFromABall, WhitensExactlyItsGroup) {
  const FillCase& c = GetParam();
  GameFixture f;
  testing::set_board(GameSetup::board(f.game), c.board);
  f.game.check_board();
  const Ball& clicked = f.game.board().balls[testing::dealt_index(c.column, c.row)];
  GameSetup::colour_map(f.game).flood_fill_surface(clicked.left, clicked.top + clicked.height / 2.0, kMarkColour);
  GameSetup::board(f.game).for_each_visible_ball([&](Ball& ball) {
    ball.framed = GameSetup::colour_map(f.game).point(ball.left + 105, ball.top + 105) == kMarkColour;
  });
  auto rows = board_rows(f.game.board(), true);
  rows.erase(rows.begin(), rows.end() - static_cast<long>(c.marked.size()));
  EXPECT_EQ(rows, c.marked);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, FloodFillFromABall,
    ::testing::Values(
        FillCase{
            "OrthogonalNeighboursJoin", {"RRG", "GRG", "GRR"}, 1, 0, {"##G........", "G#G........", "G##........"}},
        FillCase{"DiagonalNeighboursStayApart", {"RG", "GR"}, 0, 1, {"#G.........", "GR........."}},
        FillCase{"ColumnJoinsUpAndDown",
                 {"B", "B", "B", "Y"},
                 0,
                 2,
                 {"#..........", "#..........", "#..........", "Y.........."}},
        FillCase{"GroupWithAHoleOfAnotherColour",
                 {"GGG", "GRG", "GGG"},
                 2,
                 2,
                 {"###........", "#R#........", "###........"}},
        FillCase{"ALoneBallIsItsOwnGroup", {"PYP"}, 1, 0, {"P#P........"}},
        FillCase{"SameColourAcrossAGap", {"R.R"}, 0, 0, {"#.R........"}},
        FillCase{"TheBombSplitsAGroup", {"RrR"}, 0, 0, {"#RR........"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace zorbatrix
