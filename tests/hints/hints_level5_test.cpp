// The hints of level 5: the supply of trees to the rows and columns shown as blinking trees with
// their tents, rows before columns; and the end of the hint chain when nothing applies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes/rating_states.h"
#include "hint_fixture.h"
#include "hints/hints.h"
#include "rating_boards.h"

namespace ldv {
namespace {

using test::Entries;
using test::HintTable;
using test::Lines;

const std::string RowDeficit =
    "Since there are not enough trees to provide the needed tents in the rows above the row "
    "with one or more blinking trees, their tents must be in the row above them! Click HERE to "
    "continue...";
const std::string RowSurplus =
    "Since there are not enough trees to provide the needed tents in the rows below the row "
    "with one or more blinking trees, their tents must be in the row below them! Click HERE to "
    "continue...";
const std::string ColumnDeficit =
    "Since there are not enough trees to provide the needed tents in the columns before the "
    "column with one or more blinking trees, their tents must be in the column before them! "
    "Click HERE to continue...";
const std::string ColumnSurplus =
    "Since there are not enough trees to provide the needed tents in the columns after the "
    "column with one or more blinking trees, their tents must be in the column after them! "
    "Click HERE to continue...";

struct SupplyHintCase {
  const char* what;
  std::string board;
  Entries entries;
  std::string message;
};

const std::vector<SupplyHintCase> Cases = {
    {"the worked example: rows with clues 2, 0, 2, 1 and trees 1, 2, 0, 1",
     R"(
       111110
       gTgggg 2
       gggTgT 0
       g...gg 2
       ggTg.g 1
       ggggTg 0
       gggggg 0)",
     {{20, 3}, {14, -2}},
     RowDeficit},
    {"a surplus after row 0: both trees of row 0, left to right, with the cells below",
     R"(
       100010
       TgggTg 0
       ..g... 2
       gggggg 0
       gggggg 0
       gggggg 0
       gggggg 0)",
     {{0, 3}, {6, -2}, {4, 3}, {10, -2}},
     RowSurplus},
    {"a deficit after column 1: the tree of column 2 with the cell left of it",
     R"(
       010000
       gggggg 0
       g.Tggg 1
       gggggg 0
       gggggg 0
       gggggg 0
       gggggg 0)",
     {{8, 3}, {7, -2}},
     ColumnDeficit},
    {"a surplus after column 0: its trees top down with the cells right of them",
     R"(
       020000
       T.gggg 1
       gggggg 0
       T.gggg 1
       gggggg 0
       gggggg 0
       gggggg 0)",
     {{0, 3}, {1, -2}, {12, 3}, {13, -2}},
     ColumnSurplus},
    {"a row is preferred to a column, even one that comes earlier on the board",
     R"(
       010100
       T.gggg 1
       gggggg 0
       gggggg 0
       gggggg 0
       gggTgg 0
       ggg.gg 1)",
     {{27, 3}, {33, -2}},
     RowSurplus},
};

TEST(SupplyHints, BlinkEachTreeWithItsTentCellAndTheMessageOfTheLineAndTheBalance) {
  for (const SupplyHintCase& c : Cases) {
    HintTable t;
    t.Play(Lines(c.board));
    const auto board = t.main.CellState;
    t.main.Try_Supply_Hints();
    EXPECT_EQ(t.Blink_Entries(), c.entries) << c.what;
    EXPECT_EQ(t.main.lblHint.caption, c.message) << c.what;
    EXPECT_EQ(t.Penalty(), 40) << c.what;
    EXPECT_EQ(t.Sounds(), std::vector<int>{7}) << c.what;
    EXPECT_FALSE(t.main.HintIdle) << c.what;
    EXPECT_TRUE(t.main.Timer2.enabled) << c.what;
    EXPECT_FALSE(t.main.cmdHint.enabled) << c.what;
    EXPECT_EQ(t.main.CellState, board) << c.what << ": a hint never changes the board";
  }
}

TEST(SupplyHints, ReadTheCluesFromTheCountLabels) {
  HintTable t;
  t.Play(Lines(Cases[0].board));
  // The record still holds the clue 2 of row 2, which would give the hint of the worked
  // example; by the label's 1 every row and column balances without a tent to place.
  t.main.RowCnt[2].caption = "1";
  t.main.Try_Supply_Hints();
  EXPECT_EQ(t.main.BlinkLast, -1);
  EXPECT_EQ(t.main.lblHint.caption, NoMoreHints);
}

// Once the player has put the tent the hint showed, the same row appends nothing and the search
// goes on: here to the next row, whose deficit is met by the tree of row 4.
TEST(SupplyHints, PassOverALineWhoseTreesHaveTheirTentsAndGoOn) {
  HintTable t;
  t.Play(Lines(R"(
    111110
    gTgggg 2
    gggTgT 0
    gg^ggg 2
    ggTg.g 1
    ggggTg 0
    gggggg 0)"));
  t.main.Try_Supply_Hints();
  EXPECT_EQ(t.Blink_Entries(), (Entries{{28, 3}, {22, -2}}));
  EXPECT_EQ(t.main.lblHint.caption, RowDeficit);
}

TEST(SupplyHints, EndTheChainWithNoPenaltyNoSoundAndNothingBlinking) {
  HintTable t;
  // Every line balances without a forced tent: the two trees share one column and may each
  // take either side.
  t.Play(Lines(R"(
    010100
    gggggg 0
    g.T.gg 1
    gggggg 0
    g.T.gg 1
    gggggg 0
    gggggg 0)"));
  const auto pictures = t.Pictures();
  t.main.Give_Hint();
  EXPECT_EQ(t.main.lblHint.caption, "No more logical hints available...");
  EXPECT_EQ(t.main.BlinkLast, -1);
  EXPECT_EQ(t.Penalty(), 0);
  EXPECT_TRUE(t.Sounds().empty());
  EXPECT_TRUE(t.main.HintIdle);
  EXPECT_FALSE(t.main.Timer2.enabled);
  EXPECT_TRUE(t.main.cmdHint.enabled);
  t.main.Blink_Hint();
  EXPECT_EQ(t.Pictures(), pictures);
  t.main.Close_Hint();
  EXPECT_EQ(t.main.lblHint.caption, "");
}

// On boards from real ratings where a rule of level 5 is the first to act, the whole chain runs
// down to level 5 and shows its trees and tents. (Boards on which a hint of a lower rule that
// the rater lacks comes first are passed over.)
TEST(SupplyHints, AreTheHintOnABoardWhereTheRaterFirstNeedsLevelFive) {
  const auto boards = test::Boards_Where({"5.1", "5.2"}, 18, 100);
  ASSERT_FALSE(boards.empty()) << "no rating of these puzzles needs level 5";
  int shown = 0;
  for (const test::RatingBoard& found : boards) {
    HintTable t;
    t.Play(found.solution, found.board);
    t.main.Give_Hint();
    EXPECT_TRUE(t.fake.dialogs.boxes.empty());
    if (t.main.lblHint.caption.rfind("Since there are not enough trees", 0) != 0) continue;
    ++shown;
    ASSERT_GE(t.main.BlinkLast, 1);
    for (int i = 0; i <= t.main.BlinkLast; ++i) EXPECT_EQ(t.main.BlinkKind[i], i % 2 == 0 ? 3 : -2);
    EXPECT_EQ(t.Penalty(), 40);
    EXPECT_EQ(t.Sounds(), std::vector<int>{7});
  }
  EXPECT_GT(shown, 0);
}

// At every state of real ratings the hint proposes as tents exactly the cells the rater's rule
// 5.1, or else 5.2, puts its tents on.
TEST(SupplyHints, ProposeExactlyTheTentsTheRaterPlacesAtTheStatesOfRealRatings) {
  HintTable t;
  int compared = 0;
  const auto compare = [&](Main& main, const test::Targets& targets, int n) {
    t.main.Try_Supply_Hints();
    auto written = test::Try_Step(main, targets, Rate_Tree_Supply_Row);
    if (written.empty()) written = test::Try_Step(main, targets, Rate_Tree_Supply_Column);
    std::vector<int> tents, proposed;
    for (const test::Written& w : written)
      if (w.code == Tent) tents.push_back(w.cell);
    for (int i = 0; i <= t.main.BlinkLast; ++i)
      if (t.main.BlinkKind[i] == -2) proposed.push_back(t.main.BlinkCell[i]);
    std::sort(proposed.begin(), proposed.end());
    EXPECT_EQ(proposed, tents) << test::Board_Text(n, main.CellState);
    if (!tents.empty()) ++compared;
  };
  test::At_Rating_States(t, {{8, 300}, {12, 300}, {18, 100}}, compare);
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace ldv
