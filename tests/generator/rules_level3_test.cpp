// The rules of level 3 that grass one cell between two trees, as the rater applies them: two
// trees at a right angle with closed far cells, and the last tent of a row or a column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rule_board.h"

namespace ldv {
namespace {

using test::BoardCase;
using test::Check;
using test::Transposed;
using test::Transposed_Cells;
using test::WorkBoard;

// Cells are numbered row by row, so on these 6 x 6 boards cell (r, c) is 6r + c. In the first case
// cell 7 lies below tree 1 and left of tree 8; tree 1 has nothing above it and cell 9 beyond tree
// 8 is grass, so 7 turns to grass. The wrap cases guard the index arithmetic: beyond tree 17 comes
// 18, an open cell of the next row that must not count. In the last case 8 is settled while 13 and
// 27 stay open. An empty third member means the board must stay as it was.
const std::vector<BoardCase> CornerPairCases = {
    {"the worked example: the tree above has no far cell, the right one's is grass",
     {"000000",  //
      "gT.ggg 0", "..Tggg 0", "gg.ggg 0", "gggggg 0", "gggggg 0", "gggggg 0"},
     {"gT.ggg", ".gTggg", "gg.ggg", "gggggg", "gggggg", "gggggg"}},
    {"the worked example with the right tree's far cell open: no pair proves anything",
     {"000000",  //
      "gT.ggg 0", "..T.gg 0", "gg.ggg 0", "gggggg 0", "gggggg 0", "gggggg 0"},
     {}},
    {"a far cell holding a tent leaves the cell alone",
     {"000000",  //
      "gT.ggg 0", "..T^gg 0", "gg.ggg 0", "gggggg 0", "gggggg 0", "gggggg 0"},
     {}},
    {"cells in the first and last rows and columns are never examined",
     {"000000",  //
      "g.Tggg 0", "gTgggg 0", "gggggT 0", "TgggT. 0", ".TgTgg 0", "ggg.Tg 0"},
     {}},
    {"beside the last column the right tree has no far cell; the first cell of the next row "
     "is not one",
     {"000000",  //
      "gggggg 0", "ggggTg 0", "gggg.T 0", ".ggggg 0", "gggggg 0", "gggggg 0"},
     {"gggggg", "ggggTg", "gggggT", ".ggggg", "gggggg", "gggggg"}},
    {"beside the first column the left tree has no far cell; the last cell of the row above is "
     "not one",
     {"000000",  //
      "gggggg 0", "gggggg 0", "ggggg. 0", "T.gggg 0", "gTgggg 0", "gggggg 0"},
     {"gggggg", "gggggg", "ggggg.", "Tggggg", "gTgggg", "gggggg"}},
    {"of two such cells only the first in index order becomes grass",
     {"000000",  //
      "gggggg 0", "gT.ggg 0", "g.Tggg 0", "gggTgg 0", "ggT.gg 0", "gggggg 0"},
     {"gggggg", "gTgggg", "g.Tggg", "gggTgg", "ggT.gg", "gggggg"}},
};

// This goes through the rater's step and so compares boards only; which trees justified the grass
// is left to the next test.
TEST(CornerPairGrass, GrassesAnInnerCellBetweenTwoTreesWhoseFarCellsAreClosed) {
  for (const BoardCase& c : CornerPairCases) Check(Rate_Corner_Pair_Grass, c);
}

// The gap is cell 14 throughout, with 8 above, 15 right, 20 below and 13 left. The order is
// clockwise and not by index: the last pair closes the circle, so left comes before up, 13 before
// 8.
TEST(CornerPairGrass, NamesTheTreesInThePairsOrderUpRightDownLeft) {
  const struct {
    std::vector<std::string> board;
    FieldOfTwoTrees found;
  } cases[] = {
      {{"000000", "gggggg 0", "ggTggg 0", "gg.Tgg 0", "gggggg 0", "gggggg 0", "gggggg 0"},
       {14, 8, 15}},  // up, right
      {{"000000", "gggggg 0", "gggggg 0", "gg.Tgg 0", "ggTggg 0", "gggggg 0", "gggggg 0"},
       {14, 15, 20}},  // right, down
      {{"000000", "gggggg 0", "gggggg 0", "gT.ggg 0", "ggTggg 0", "gggggg 0", "gggggg 0"},
       {14, 20, 13}},  // down, left
      {{"000000", "gggggg 0", "ggTggg 0", "gT.ggg 0", "gggggg 0", "gggggg 0", "gggggg 0"},
       {14, 13, 8}},  // left, up
  };
  // The side length 6 is fixed here, so a board of another size cannot simply be added to the
  // table. The assertion ends the whole test at the first board without a find, because the lines
  // after it dereference the result.
  for (const auto& c : cases) {
    WorkBoard work(c.board);
    const RuleBoard board(work.main.CellState, 6, work.fixture.rowClues, work.fixture.colClues);
    const auto found = Corner_Pair_Grass(board);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->field, c.found.field);
    EXPECT_EQ(found->treeA, c.found.treeA);
    EXPECT_EQ(found->treeB, c.found.treeB);
  }
}

// A row qualifies when its clue exceeds its tents by exactly one. In the first case the clue is 2
// with one tent placed, and cell 15 lies between trees 14 and 16. A tent on 15 would fill the row
// and touch every cell above and below both trees, leaving one tree without a tent. A tent already
// beside a tree may be that tree's own, which breaks the argument, so those cases expect no
// change.
const std::vector<BoardCase> LastTentRowCases = {
    {"the worked example: the gap becomes grass although the right tree's far cell is open",
     {"000000",  //
      "gggggg 0", "gggggg 0", "^gT.T. 2", "gggggg 0", "gggggg 0", "gggggg 0"},
     {"gggggg", "gggggg", "^gTgT.", "gggggg", "gggggg", "gggggg"}},
    {"a row that holds all its tents is not examined",
     {"000000",  //
      "gggggg 0", "gggggg 0", "^gT.T^ 2", "gggggg 0", "gggggg 0", "gggggg 0"},
     {}},
    {"a row that misses two tents is not examined",
     {"000000",  //
      "gggggg 0", "gggggg 0", "ggT.T. 2", "gggggg 0", "gggggg 0", "gggggg 0"},
     {}},
    {"a tent on a tree's far cell leaves the gap alone",
     {"000000",  //
      "gggggg 0", "gggggg 0", "gT.T^g 2", "gggggg 0", "gggggg 0", "gggggg 0"},
     {}},
    {"a tent above the left tree leaves the gap alone",
     {"000000",  //
      "gggggg 0", "gg^ggg 1", "ggT.T. 1", "gggggg 0", "gggggg 0", "gggggg 0"},
     {}},
    {"a tent below the right tree leaves the gap alone",
     {"000000",  //
      "gggggg 0", "gggggg 0", "ggT.T. 1", "gggg^g 1", "gggggg 0", "gggggg 0"},
     {}},
    {"at the first column the left tree has no far cell; a tent at the end of the row above "
     "is not one",
     {"000000",  //
      "gggggg 0", "ggggg^ 1", "T.Tggg 1", "gggggg 0", "gggggg 0", "gggggg 0"},
     {"gggggg", "ggggg^", "TgTggg", "gggggg", "gggggg", "gggggg"}},
    {"at the last column the right tree has no far cell; a tent at the start of the next row "
     "is not one",
     {"000000",  //
      "gggggg 0", "gggggg 0", "gggT.T 1", "^ggggg 1", "gggggg 0", "gggggg 0"},
     {"gggggg", "gggggg", "gggTgT", "^ggggg", "gggggg", "gggggg"}},
    {"of two rows with a gap, the upper one is settled first",
     {"000000",  //
      "gggggg 0", "T.Tggg 1", "gggggg 0", "gggggg 0", "ggT.T. 1", "gggggg 0"},
     {"gggggg", "TgTggg", "gggggg", "gggggg", "ggT.T.", "gggggg"}},
};

// The column clues are all 0, even above a placed tent, so these boards are not whole puzzles and
// the outcome rests on the row clues.
TEST(LastTentRow, GrassesTheGapBetweenTwoTreesOfARowMissingOneTent) {
  for (const BoardCase& c : LastTentRowCases) Check(Rate_Last_Tent_Row, c);
}

// Every case of the row rule, mirrored at the diagonal, is a case of the column rule on the
// mirrored cells; and the row rule finds nothing on the mirrored board.
TEST(LastTentColumn, IsTheRowRuleOnTheMirroredBoard) {
  // Mirroring swaps the two sets of clues along with the cells: gap 15 at (2, 3) becomes 20 at (3,
  // 2). An empty result is passed on as it is, since it stands for no change.
  for (const BoardCase& c : LastTentRowCases) {
    const BoardCase mirrored{c.what, Transposed(c.board),
                             c.after.empty() ? c.after : Transposed_Cells(c.after)};
    // Both checks start from the same mirrored board. The second holds because its row clues are
    // the old column clues, all 0, so no row misses a tent; a case with other column clues could
    // upset it.
    Check(Rate_Last_Tent_Column, mirrored);
    Check(Rate_Last_Tent_Row, BoardCase{c.what, mirrored.board, {}});
  }
}

}  // namespace
}  // namespace ldv
