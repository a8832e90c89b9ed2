// The rules of level 5 as the rater applies them: running sums of trees and clues over the rows
// (and over the columns) force the tents of a line's trees across into the neighbouring line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes/rating_states.h"
#include "rule_board.h"

namespace ldv {
namespace {

using test::BoardCase;
using test::Check;
using test::Transposed;
using test::Transposed_Cells;
using test::WorkBoard;

// Rows 0 to 3 hold 1, 2, 0 and 1 trees with clues 2, 0, 2 and 1: the balance after each row is
// -1, +1, -1. Only after row 2 does it equal the trees it is compared with (row 3's one tree).
const std::vector<BoardCase> Cases = {
    {"the worked example: a deficit after row 2 puts the tent of row 3's tree above it",
     {"1 1 1 1 1 0",    //
      "g T g g g g 2",  //
      "g g g T g T 0",  //
      "g . . . g g 2",  //
      "g g T g . g 1",  //
      "g g g g T g 0",  //
      "g g g g g g 0"},
     {"g T g g g g",  //
      "g g g T g T",  //
      "g g ^ g g g",  //
      "g g T g . g",  //
      "g g g g T g",  //
      "g g g g g g"}},
    {"the same with that tent in place already: nothing at row 2, the scan goes on to row 3",
     {"1 1 1 1 1 0",    //
      "g T g g g g 2",  //
      "g g g T g T 0",  //
      "g g ^ g g g 2",  //
      "g g T g . g 1",  //
      "g g g g T g 0",  //
      "g g g g g g 0"},
     {"g T g g g g",  //
      "g g g T g T",  //
      "g g ^ g g g",  //
      "g g T g ^ g",  //
      "g g g g T g",  //
      "g g g g g g"}},
    {"a surplus is compared with the trees of the same row: both trees put their tents below, "
     "in one go, with the grass around them",
     {"1 0 0 0 1 0",    //
      "T g g g T g 0",  //
      ". . g . . . 2",  //
      "g g g g g g 0",  //
      "g g g g g g 0",  //
      "g g g g g g 0",  //
      "g g g g g g 0"},
     {"T g g g T g",  //
      "^ g g g ^ g",  //
      "g g g g g g",  //
      "g g g g g g",  //
      "g g g g g g",  //
      "g g g g g g"}},
    {"a deficit is never compared with the trees of the same row",
     {"1 1 0 0 0 0",    //
      ". T . . g g 2",  //
      ". T . T . g 0",  //
      "g g g g g g 0",  //
      "g g g g g g 0",  //
      "g g g g g g 0",  //
      "g g g g g g 0"},
     {}},
    {"a surplus is never compared with the trees of the next row",
     {"1 1 0 0 0 0",    //
      ". T . T . g 1",  //
      ". . T . g g 1",  //
      "g g g g g g 0",  //
      "g g g g g g 0",  //
      "g g g g g g 0",  //
      "g g g g g g 0"},
     {}},
    {"a qualifying row whose trees have nothing open beside them across the row places nothing",
     {"1 0 0 0 0 0",    //
      "T g g g g g 0",  //
      "g g g g g g 1",  //
      "g g g g g g 0",  //
      "g g g g g g 0",  //
      "g g g g g g 0",  //
      "g g g g g g 0"},
     {}},
    {"the balance left after the last row is not tested, though it equals that row's trees",
     {"0 0 0 0 0 0",    //
      "g g g g g g 0",  //
      "g g g g g g 0",  //
      "g g g g g g 0",  //
      "g g g g g g 0",  //
      ". g g g g g 0",  //
      "g g g g g T 0"},
     {}},
};

TEST(TreeSupplyRow, ComparesADeficitWithTheNextRowAndASurplusWithTheSameRow) {
  for (const BoardCase& c : Cases) Check(Rate_Tree_Supply_Row, c);
}

// The column rule is the row rule turned a quarter: on the transposed board it writes the
// transposed cells.
TEST(TreeSupplyColumn, OnTheTransposedBoardWritesWhatTheRowRuleWrites) {
  for (const BoardCase& c : Cases)
    Check(Rate_Tree_Supply_Column, {c.what, Transposed(c.board), Transposed_Cells(c.after)});
}

// A tree in the last column has no right neighbour: the cell after it in index order is the
// first of the next row, which the column rule never reaches, not even with a surplus left
// after the last column.
TEST(TreeSupplyColumn, NeverTestsTheLastColumnAndNeverWrapsIntoTheNextRow) {
  WorkBoard work({"0 0 0 0 0 0",    //
                  "g g g g g T 0",  //
                  ". g g g g g 0",  //
                  "g g g g g g 0",  //
                  "g g g g g g 0",  //
                  "g g g g g g 0",  //
                  "g g g g g g 0"});
  const std::string before = work.Board();
  EXPECT_EQ(work.After(Rate_Tree_Supply_Column), before);
  EXPECT_FALSE(work.changed);
}

TEST(TreeSupply, RowsFindTheirLineWithTheTreesAndTentCellsInOrder) {
  const test::BoardFixture f = test::Parse_Board(Cases[2].board);
  const RuleBoard board(f.cells, f.n, f.rowClues, f.colClues);
  const auto supply = Tree_Supply(board, LineKind::Row);
  ASSERT_TRUE(supply.has_value());
  EXPECT_EQ(supply->after, 0);
  EXPECT_FALSE(supply->deficit);
  ASSERT_EQ(supply->Pairs().size(), 2u);
  EXPECT_EQ(supply->Pairs()[0].tree, 0);
  EXPECT_EQ(supply->Pairs()[0].field, 6);
  EXPECT_EQ(supply->Pairs()[1].tree, 4);
  EXPECT_EQ(supply->Pairs()[1].field, 10);
}

// A rating that needs the wing in one of its rounds is of level 4 at least, and one that needs
// a rule of level 5 is of level 5, whatever the other rounds used; unless it gets stuck.
TEST(RatingLevel, IsRaisedByTheWingToFourAndByTheSupplyOfTreesToFive) {
  test::FakePlatform fake;
  Global global;
  Main main(global, fake.platform);
  int needed = 0;
  for (const test::CandidateBoard& b : test::Unique_Candidates(18, 40)) {
    test::Put_Puzzle(main, b);
    const test::Targets targets = test::Targets_Of(main);
    int highest = 1;  // the level of the highest of the rules checked that a round needed
    const int level = test::Walk_Rating(main, [&](Rating&) {
      for (const RuleEntry& rule : Rule_Catalogue()) {
        if (test::Try_Step(main, targets, rule.rate).empty()) continue;
        const std::string id = rule.id;
        if (id == "4.6") highest = std::max(highest, 4);
        if (id == "5.1" || id == "5.2") highest = 5;
        return;
      }
    });
    if (highest == 1 || level == -1) continue;
    ++needed;
    EXPECT_GE(level, highest);
    EXPECT_EQ(level, main.Rate_Puzzle());
  }
  EXPECT_GT(needed, 0);
}

}  // namespace
}  // namespace ldv
