// Tests of the waiting animation: which cells each tick lights and with which picture.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "board/game_fixture.h"

namespace ldv {
namespace {

using Lit = std::set<std::tuple<int, int, int>>;  // row, column, picture

// A started game whose board is blanked, so that a picture Tick finds there was painted by the
// animation.
struct Animation {
  explicit Animation(int n) {
    game.fake.settings.Set("Options", "Size", std::to_string(n));
    game.Start_Up();
    for (int k = 0; k < game.main.CellCount; ++k) game.main.Grid[k].picture = 0;
    // Cells past the board carry -1, a mark that Tick checks after its run to catch painting
    // outside the board.
    for (int k = game.main.CellCount; k < MaxCells; ++k) game.main.Grid[k].picture = -1;
    game.main.AnimRestart = true;
  }
  // Runs ticks and gives the cells that show a picture other than open afterwards.
  Lit Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) game.main.Animate_Generation();
    const int n = game.main.PuzzleSize;
    Lit lit;
    for (int k = 0; k < game.main.CellCount; ++k)
      if (game.main.Grid[k].picture != 0) lit.insert({k / n, k % n, game.main.Grid[k].picture});
    for (int k = game.main.CellCount; k < MaxCells; ++k)
      EXPECT_EQ(game.main.Grid[k].picture, -1) << "painted off the board: " << k;
    return lit;
  }
  test::Game game;
};

// The four cells where rows a and b cross columns a and b. On a board of size n the tests pair a
// with n - 1 - a, such as 0 with 5 on size 6.
Lit Four(int a, int b, int picture) {
  return {{a, a, picture}, {b, a, picture}, {b, b, picture}, {a, b, picture}};
}

// A sweep takes nine ticks, positions 0 to 8, on this small board too. Position p lights rows and
// columns p and 5 - p, so positions 6 to 8 have no cells.
TEST(AnimateGeneration, OnSixBySixRunsToTheFarCornersAndThenLightsNothingForThreeTicks) {
  Animation a(6);
  EXPECT_EQ(a.Tick(), Four(0, 5, 1)) << "tick 1: the corners";
  EXPECT_EQ(a.Tick(), Four(1, 4, 1)) << "tick 2: one step in, the corners cleared";
  EXPECT_EQ(a.Tick(), Four(2, 3, 1));
  EXPECT_EQ(a.Tick(), Lit{}) << "positions 2 and 3 share their cells: cleared again";
  EXPECT_EQ(a.Tick(), Four(1, 4, 1)) << "position 4";
  EXPECT_EQ(a.Tick(), Four(0, 5, 1)) << "position 5: the corners again";
  EXPECT_EQ(a.Tick(), Lit{}) << "position 6 is off the board; the corners are cleared";
  EXPECT_EQ(a.Tick(), Lit{});
  EXPECT_EQ(a.Tick(), Lit{});
  EXPECT_EQ(a.Tick(), Four(0, 5, 2)) << "tick 10: the next sweep, with tents";
}

TEST(AnimateGeneration, LightsTheCentreAtTheLastPositionOfABoardOfSeventeenOrEighteen) {
  Animation odd(17);
  // Position 8 mirrors to 16 - 8 = 8, so the four cells fall together into one.
  EXPECT_EQ(odd.Tick(9), (Lit{{8, 8, 1}}));
  Animation even(18);
  EXPECT_EQ(even.Tick(8), Four(7, 10, 1));
  EXPECT_EQ(even.Tick(), Four(8, 9, 1));
}

TEST(AnimateGeneration, EachSweepStartsAtTheCornersWithTheNextPicture) {
  Animation a(18);
  const std::vector<std::pair<int, int>> ticksAndPicture = {{1, 1}, {10, 2}, {19, 3}, {28, 1}};
  int done = 0;
  for (const auto& [tick, picture] : ticksAndPicture) {
    // Tick takes a number of further ticks, so those already run are taken off: 10 - 1 = 9 for the
    // second case.
    EXPECT_EQ(a.Tick(tick - done), Four(0, 17, picture)) << "tick " << tick;
    done = tick;
  }
}

TEST(AnimateGeneration, ARestartBeginsAtTheCornersWithGrassWithoutClearingTheLitCells) {
  Animation a(12);
  a.Tick(13);  // position 3 of the tent sweep
  a.game.main.AnimRestart = true;
  Lit expected = Four(0, 11, 1);
  // Thirteen ticks are nine of the first sweep and four of the second; position 3 pairs with 11 -
  // 3 = 8.
  const Lit before = Four(3, 8, 2);
  expected.insert(before.begin(), before.end());
  EXPECT_EQ(a.Tick(), expected);
  EXPECT_FALSE(a.game.main.AnimRestart);
  // This tick clears the corners lit by the one before and moves on to 1 and 10; the cells left
  // from before the restart stay lit.
  EXPECT_EQ(a.Tick(), (Lit{{3, 3, 2},
                           {8, 3, 2},
                           {8, 8, 2},
                           {3, 8, 2},
                           {1, 1, 1},
                           {10, 1, 1},
                           {10, 10, 1},
                           {1, 10, 1}}));
}

}  // namespace
}  // namespace ldv
