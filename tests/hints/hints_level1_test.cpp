// The hints of level 1: each rule found on the player's board, with its blinking cells, its
// penalty, its sound and its message, and the order in which the rules are tried.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "hint_fixture.h"
#include "hints/hints.h"

namespace ldv {
namespace {

using test::Entries;
using test::HintTable;
using test::Lines;

// One board on which a given rule must be the one that answers. The board text gives the column
// clues in its first line, then six rows, each followed by its row clue.
struct HintCase {
  const char* rule;
  std::string board;  // in every board the rule tried next would find something as well
  // Pairs of cell and kind, the cell being row * 6 + column. Kind -1 proposes grass and -2 a tent,
  // while 2 and 3 blink a tent or tree already on the board. The comparison also checks the order
  // of the pairs.
  Entries entries;
  int penalty;
  int sound;
  std::string message;
};

// Later tests pick boards and messages from this list by index, 4 to 7, so a new case in front of
// those would shift them.
const std::vector<HintCase> Cases = {
    {"1.1 No_Tree_Neighbour",
     R"(
       110000
       T^.ggg 1
       gggggg 0
       gggggg 0
       gggggg 0
       gggggg 0
       gggggg 0)",
     {{2, -1}},
     5,
     8,
     "The blinking field is not next to a tree, it must be grass! Click HERE to continue..."},
    {"1.2 Tent_Surroundings",
     R"(
       010000
       T^gggg 1
       g.Tggg 0
       gggggg 0
       gggggg 0
       gggggg 0
       gggggg 0)",
     {{1, 2}},
     10,
     9,
     "All open fields surrounding the blinking tent must be grass! Click HERE to continue..."},
    {"1.3 Single_Tent_Spot",
     R"(
       000100
       .Tgggg 0
       gggggg 0
       g.T^gg 1
       gggggg 0
       gggggg 0
       gggggg 0)",
     {{1, 3}},
     15,
     7,
     "The blinking tree has only one possible field for a tent! Click HERE to continue..."},
    {"1.4 Served_Tree_Field",
     R"(
       000100
       gggggg 0
       gggggg 0
       g.T^gg 1
       gggggg 0
       gggggg 0
       gggggg 0)",
     {{13, -1}},
     15,
     7,
     "The blinking field is only located next to a tree that already has his tent, so this field "
     "must be grass! Click HERE to continue..."},
    {"1.5 Complete_Row",
     R"(
       000100
       gg.ggg 0
       g.T.gg 1
       gg.ggg 0
       gggggg 0
       gggggg 0
       gggggg 0)",
     {{2, -1}},
     15,
     9,
     "All tents are placed in the row, so all blinking open fields must contain grass! Click HERE "
     "to continue..."},
    {"1.6 Complete_Column",
     R"(
       000100
       gggggg 0
       g.T.gg 1
       gggggg 0
       gggggg 0
       gggggg 0
       gggggg 0)",
     {{7, -1}},
     15,
     9,
     "All tents are placed in the column, so all blinking open fields must contain grass! Click "
     "HERE to continue..."},
    {"1.7 Packing_Row, odd runs",
     R"(
       101101
       gggggg 0
       .T..T. 3
       gggggg 0
       gggggg 0
       gggggg 0
       gggggg 0)",
     {{6, -2}, {11, -2}},
     20,
     7,
     "All possible placements in the row points out that all blinking fields must contain a tent! "
     "Click HERE to continue..."},
    {"1.7 Packing_Row, an even run",
     R"(
       111100
       .gg.gg 1
       T..Tgg 1
       g.gggg 1
       gTgggg 0
       g.gggg 1
       gggggg 0)",
     {{13, -1}, {7, -2}, {8, -2}},
     20,
     7,
     "All possible placements of tents in the row  with the blinking tents points out that all "
     "blinking open fields in the neighbour rows must contain grass! Click HERE to continue..."},
    {"1.8 Packing_Column, odd runs",
     R"(
       030000
       g.gggg 2
       gTgggg 0
       g.gggg 2
       g.gggg 2
       gTgggg 0
       g.gggg 2)",
     {{1, -2}, {31, -2}},
     20,
     7,
     "All possible placements in the column points out that all blinking fields must contain a "
     "tent! Click HERE to continue..."},
    {"1.8 Packing_Column, an even run",
     R"(
       111010
       .Tgggg 2
       g..T.g 1
       g.gggg 2
       .Tgggg 2
       gggggg 0
       gggggg 0)",
     {{8, -1}, {7, -2}, {13, -2}},
     20,
     7,
     "All possible placements of tents in the column with the blinking tents points out that all "
     "blinking open fields in the neighbour columns must contain grass! Click HERE to "
     "continue..."},
};

// Each case runs the whole chain instead of calling its rule directly. As the next rule would also
// find something, a case fails both when an earlier rule answers and when its own rule is skipped.
TEST(SimpleHints, EachRuleBlinksItsCellsWithItsPenaltySoundAndMessageBeforeTheNextRule) {
  for (const HintCase& c : Cases) {
    HintTable t;
    t.Play(Lines(c.board));
    // Copies taken before the request, to compare with the table afterwards.
    const auto board = t.main.CellState;
    const auto pictures = t.Pictures();

    t.main.Give_Hint();

    EXPECT_TRUE(t.fake.dialogs.boxes.empty()) << c.rule;
    EXPECT_EQ(t.Blink_Entries(), c.entries) << c.rule;
    EXPECT_EQ(t.Penalty(), c.penalty) << c.rule;
    EXPECT_EQ(t.Sounds(), std::vector<int>{c.sound}) << c.rule;
    EXPECT_EQ(t.main.lblHint.caption, c.message) << c.rule;
    EXPECT_FALSE(t.main.HintIdle) << c.rule;
    EXPECT_TRUE(t.main.Timer2.enabled) << c.rule;
    EXPECT_FALSE(t.main.cmdHint.enabled) << c.rule;
    EXPECT_FALSE(t.main.cmdPause.enabled) << c.rule;
    EXPECT_EQ(t.main.CellState, board) << c.rule << ": a hint never changes the board";
    EXPECT_EQ(t.Pictures(), pictures) << c.rule << ": nothing blinks before the first tick";
  }
}

TEST(SimpleHints, BlinkEveryCellWithoutATreeBesideItAtOnceForOnePenalty) {
  HintTable t;
  t.Play(Lines(R"(
    000000
    T..... 0
    ...... 0
    ...... 0
    ...... 0
    ...... 0
    ...... 0)"));
  t.main.Give_Hint();
  Entries expected;
  // Cell 0 is the tree, 1 and 6 are its right and lower neighbours. Cell 7 touches the tree only
  // diagonally, which does not count as beside it, so 33 cells are expected, in ascending order.
  for (int k = 0; k < 36; ++k)
    if (k != 0 && k != 1 && k != 6) expected.emplace_back(k, -1);
  EXPECT_EQ(t.Blink_Entries(), expected);
  EXPECT_EQ(t.Penalty(), 5);
}

TEST(SimpleHints, ReadTheCluesFromTheCountLabels) {
  HintTable t;
  t.Play(Lines(Cases[4].board));  // row 0 is complete by its label's clue 0
  t.global.PuzzleRec.RowCounts[0] = 1;
  t.main.Give_Hint();
  EXPECT_EQ(t.Blink_Entries(), (Entries{{2, -1}})) << "the record's clue is not read";

  HintTable other;
  other.Play(Lines(Cases[4].board));
  other.main.RowCnt[0].caption = "1";  // now no row is complete; column 1 is
  // Row 2 has the open cell 14 and clue 0, so it would still be complete and its row hint would
  // come before any column. With both labels at 1, rows 0 and 2 each miss a tent, and column 1,
  // with clue 0 and open cell 7, is the first complete line.
  other.main.RowCnt[2].caption = "1";
  other.main.Give_Hint();
  EXPECT_EQ(other.Blink_Entries(), (Entries{{7, -1}}));
  EXPECT_EQ(other.main.lblHint.caption, Cases[5].message);
}

// The solutions are tents at 7 and 22 or at 10 and 19. Rows 1 and 3 have room for two tents but a
// clue of 1, so packing settles nothing either.
TEST(SimpleHints, GoOnWithTheNextLevelWhenNoRuleOfLevelOneApplies) {
  HintTable t;
  // Each tree may put its tent above or below, the one up where the other goes down: the
  // puzzle has two solutions, and no rule of any level decides between them.
  t.Play(Lines(R"(
    010010
    gggggg 0
    g.gg.g 1
    gTggTg 0
    g.gg.g 1
    gggggg 0
    gggggg 0)"));
  t.main.Give_Hint();
  // BlinkLast is -1 while the blink list is empty.
  EXPECT_EQ(t.main.BlinkLast, -1);
  EXPECT_EQ(t.main.lblHint.caption, NoMoreHints);
  EXPECT_EQ(t.Penalty(), 0);
  EXPECT_TRUE(t.Sounds().empty());
  EXPECT_TRUE(t.main.HintIdle);
}

TEST(SimpleHints, ShowThePackedRowsOddRunsFirstAndItsEvenRunOnceTheyAreSettled) {
  HintTable t;
  // Row 1 misses two tents: one for the single cell at column 0, one for the pair 2-3.
  t.Play(Lines(R"(
    101110
    ggT..g 2
    .T..Tg 2
    gggggg 0
    gggggg 0
    gggggg 0
    gggggg 0)"));
  t.main.Give_Hint();
  // The single cell 6 holds one tent and the pair 8-9 at most one, which just meets the clue of 2,
  // so 6 must be a tent. The pair's conclusion about cell 3 is held back until then.
  EXPECT_EQ(t.Blink_Entries(), (Entries{{6, -2}}));
  EXPECT_EQ(t.main.lblHint.caption, Cases[6].message);
  // A shown hint leaves HintIdle false and the hint button disabled, so it is closed before the
  // next request.
  t.main.Close_Hint();

  // The player puts that tent, which is the tree's own; the pair's open cell across the row
  // is shown as grass.
  t.main.TentDir[7] = 4;
  // No earlier rule answers now: the cells around the tent at 6 are grass or its tree, and cell 8,
  // though beside the served tree 7, is also beside tree 2, which has no tent yet.
  t.main.CellState[6] = 2;
  t.main.Give_Hint();
  EXPECT_TRUE(t.fake.dialogs.boxes.empty());
  // Whichever of 8 and 9 takes the tent, it touches cell 3. Cell 4 touches only 9, so it stays
  // open and does not blink.
  EXPECT_EQ(t.Blink_Entries(), (Entries{{3, -1}, {8, -2}, {9, -2}}));
  EXPECT_EQ(t.main.lblHint.caption, Cases[7].message);
}

// The player's tent at an edge or in a corner is judged by its neighbours on the board only.
TEST(HasOpenNeighbour, LooksOnlyAtTheNeighboursOnTheBoard) {
  // The four corners, then one cell on each edge. Index arithmetic alone would take cell 6 for the
  // right neighbour of 5, although it starts the next row.
  for (int k : {0, 5, 30, 35, 6, 11, 2, 33}) {
    HintTable t;
    t.Play(Lines(R"(
      000000
      ...... 0
      ...... 0
      ...... 0
      ...... 0
      ...... 0
      ...... 0)"));
    const int r = k / 6, c = k % 6;
    std::vector<int> around;
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc)
        if ((dr || dc) && r + dr >= 0 && r + dr < 6 && c + dc >= 0 && c + dc < 6)
          around.push_back((r + dr) * 6 + c + dc);
    // The rest of the board stays open, so a look beyond the true neighbours would give a wrong
    // true here.
    for (int a : around) t.main.CellState[a] = 1;
    EXPECT_FALSE(t.main.Has_Open_Neighbour(k)) << "cell " << k;
    for (int a : around) {
      t.main.CellState[a] = 0;
      EXPECT_TRUE(t.main.Has_Open_Neighbour(k)) << "cell " << k << " beside " << a;
      // Closed again, so that each pass has exactly one open neighbour.
      t.main.CellState[a] = 1;
    }
  }
}

// The tree at 14 has its tent at 15, and the open cell 8 lies above the tree, diagonal to the
// tent. In the 1.4 case the found cell 13 lies straight across from the tent. The finder is called
// directly because in the chain Tent_Surroundings would answer first for cell 8.
TEST(ServedTreeFieldHint, PassesOverAnOpenCellAtARightAngleToTheTent) {
  HintTable t;
  t.Play(Lines(R"(
    000100
    gggggg 0
    gg.ggg 0
    ggT^gg 1
    gggggg 0
    gggggg 0
    gggggg 0)"));
  const RuleBoard player = Player_Board(t.main);
  EXPECT_FALSE(Served_Tree_Field(player).has_value());

  // The same cells and the same clues as on the player's board, so only the way the RuleBoard is
  // built can make the result differ.
  const std::array<int, 6> rows{0, 0, 1, 0, 0, 0}, columns{0, 0, 0, 1, 0, 0};
  const RuleBoard work(t.main.CellState, 6, rows, columns);
  const auto found = Served_Tree_Field(work);
  ASSERT_TRUE(found.has_value()) << "the rater's form has no such test";
  EXPECT_EQ(found->field, 8);
}

}  // namespace
}  // namespace ldv
