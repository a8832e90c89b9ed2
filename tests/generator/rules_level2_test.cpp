// The rules of level 2 as the rater applies them to its work board, and a puzzle that needs
// them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "rule_board.h"

namespace ldv {
namespace {

using test::Check;
using test::StepCase;
using test::Text;
using test::Transposed;
using test::Transposed_Cells;
using test::WorkBoard;

// ---- Corner_Diagonal ----------------------------------------------------------------------------

// A 6 x 6 board of grass with one tree, the given cells open.
std::vector<std::string> Grass_Board(int tree, const std::vector<int>& open) {
  std::vector<std::string> lines{"000000"};
  for (int r = 0; r < 6; ++r) {
    std::string row = "gggggg";
    // An index splits into row k / 6 and column k % 6, so 14 is row 2, column 2. The tree is
    // written after the open cells and wins if both name the same cell.
    for (int k : open)
      if (k / 6 == r) row[static_cast<std::size_t>(k % 6)] = '.';
    if (tree / 6 == r) row[static_cast<std::size_t>(tree % 6)] = 'T';
    lines.push_back(row + " 0");
  }
  return lines;
}

// The tree's tent has to stand on one of the two open sides, and the cell between them touches
// both, so it cannot hold a tent itself. For the tree at 14 with sides 8 and 15 open, that is cell
// 9.
TEST(CornerDiagonal, GrassesTheCellBetweenTwoOpenSidesAtARightAngleWhereverTheTreeStands) {
  // Up, right, down, left as steps in rows and columns.
  constexpr std::array<std::array<int, 2>, 4> sides{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
  // The middle of the board and the four corners, where a wrapped neighbour would show.
  for (int tree : {14, 0, 5, 30, 35, 17}) {
    const int r = tree / 6, c = tree % 6;
    for (int a = 0; a < 4; ++a) {
      const int b = (a + 1) % 4;  // the side after a, a right angle away
      const int ra = r + sides[a][0], ca = c + sides[a][1];
      const int rb = r + sides[b][0], cb = c + sides[b][1];
      const int rd = ra + sides[b][0], cd = ca + sides[b][1];
      // Pairs that leave the board are skipped: the tree at 14 keeps four, each corner tree one
      // and the tree at 17 two, so ten boards are tried. The diagonal needs no test, as it takes
      // its row from one side and its column from the other.
      if (ra < 0 || ra > 5 || ca < 0 || ca > 5 || rb < 0 || rb > 5 || cb < 0 || cb > 5) continue;
      const int diagonal = rd * 6 + cd;
      WorkBoard work(Grass_Board(tree, {ra * 6 + ca, rb * 6 + cb, diagonal}));
      // Taken before After runs, because the step changes the board in place.
      std::string expected = work.Board();
      // A row takes 7 characters in the text, six cells and a line end, so cell 9 in row 1, column
      // 3 is character 10.
      expected[static_cast<std::size_t>(rd * 7 + cd)] = 'g';
      EXPECT_EQ(work.After(Rate_Corner_Diagonal), expected)
          << "tree " << tree << ", sides " << a << " and " << b;
      EXPECT_TRUE(work.changed);
    }
  }
}

TEST(CornerDiagonal, LeavesTreesAloneUnlessTheirOnlyTwoOpenSidesMeetAtARightAngle) {
  // A tent beside the tree may already be its own, and with a third open side the tent may stand
  // away from the diagonal; both leave the diagonal undecided. In the fourth board the tree has
  // index 11: plain index steps would take 12 for its right side and 6 for the diagonal, both
  // open, and would wrongly grass the start of row 1.
  const StepCase cases[] = {
      {"the two open sides are opposite",
       Rate_Corner_Diagonal,
       {"000000",    //
        "gggggg 0",  //
        "gg.ggg 0",  //
        "ggTg.g 0",  //
        "gg.ggg 0",  //
        "gggggg 0",  //
        "gggggg 0"},
       {}},
      {"a tent beside the tree, not yet grassed around",
       Rate_Corner_Diagonal,
       {"000000",    //
        "gggggg 0",  //
        "gg..gg 0",  //
        "g^T.gg 0",  //
        "gggggg 0",  //
        "gggggg 0",  //
        "gggggg 0"},
       {}},
      {"three open sides",
       Rate_Corner_Diagonal,
       {"000000",    //
        "gggggg 0",  //
        "gg..gg 0",  //
        "g.T.gg 0",  //
        "gggggg 0",  //
        "gggggg 0",  //
        "gggggg 0"},
       {}},
      {"a tree at the end of a row has no right side in the next row",
       Rate_Corner_Diagonal,
       {"000000",    //
        "ggggg. 0",  //
        ".ggggT 0",  //
        ".ggggg 0",  //
        "gggggg 0",  //
        "gggggg 0",  //
        "gggggg 0"},
       {}},
      {"a tree whose diagonal is decided is passed over for the next tree",
       Rate_Corner_Diagonal,
       {"000000",    //
        "g.gggg 0",  //
        ".Tgggg 0",  //
        "gggggg 0",  //
        "gggT.g 0",  //
        "ggg... 0",  //
        "gggggg 0"},
       {"g.gggg",  //
        ".Tgggg",  //
        "gggggg",  //
        "gggT.g",  //
        "ggg.g.",  //
        "gggggg"}},
  };
  for (const StepCase& c : cases) Check(c);
}

// ---- Tree_Gap_Row and Tree_Gap_Column -----------------------------------------------------------

// The rows of the worked examples stand in row 1, with no tent above or below the trees.
const std::vector<StepCase> TreeGapCases = {
    {"worked example: both far cells are grass",
     Rate_Tree_Gap_Row,
     {"000000",    //
      "gggggg 0",  //
      "gT.Tg. 0",  //
      "gggggg 0",  //
      "gggggg 0",  //
      "gggggg 0",  //
      "gggggg 0"},
     {"gggggg",  //
      "gTgTg.",  //
      "gggggg",  //
      "gggggg",  //
      "gggggg",  //
      "gggggg"}},
    {"worked example: the right tree's far cell is open, so the left tree may take the gap",
     Rate_Tree_Gap_Row,
     {"000000",    //
      "gggggg 0",  //
      "gT.T.. 0",  //
      "gggggg 0",  //
      "gggggg 0",  //
      "gggggg 0",  //
      "gggggg 0"},
     {}},
    {"worked example: at column 1 the left tree has no far cell",
     Rate_Tree_Gap_Row,
     {"000000",    //
      "gggggg 0",  //
      "T.Tg.. 0",  //
      "gggggg 0",  //
      "gggggg 0",  //
      "gggggg 0",  //
      "gggggg 0"},
     {"gggggg",  //
      "TgTg..",  //
      "gggggg",  //
      "gggggg",  //
      "gggggg",  //
      "gggggg"}},
    {"at column 1 the open last cell of the row above is no far cell",
     Rate_Tree_Gap_Row,
     {"000000",    //
      "ggggg. 0",  //
      "T.Tggg 0",  //
      "gggggg 0",  //
      "gggggg 0",  //
      "gggggg 0",  //
      "gggggg 0"},
     {"ggggg.",  //
      "TgTggg",  //
      "gggggg",  //
      "gggggg",  //
      "gggggg",  //
      "gggggg"}},
    {"at column N - 2 the open first cell of the next row is no far cell",
     Rate_Tree_Gap_Row,
     {"000000",    //
      "gggggg 0",  //
      "gggT.T 0",  //
      ".ggggg 0",  //
      "gggggg 0",  //
      "gggggg 0",  //
      "gggggg 0"},
     {"gggggg",  //
      "gggTgT",  //
      ".ggggg",  //
      "gggggg",  //
      "gggggg",  //
      "gggggg"}},
    {"a far cell holding a tent",
     Rate_Tree_Gap_Row,
     {"000000",    //
      "gggggg 0",  //
      "^T.Tgg 0",  //
      "gggggg 0",  //
      "gggggg 0",  //
      "gggggg 0",  //
      "gggggg 0"},
     {}},
    {"a tent above the left tree, not yet grassed around",
     Rate_Tree_Gap_Row,
     {"000000",    //
      "g^gggg 0",  //
      "gT.Tgg 0",  //
      "gggggg 0",  //
      "gggggg 0",  //
      "gggggg 0",  //
      "gggggg 0"},
     {}},
    {"a tent below the right tree, not yet grassed around",
     Rate_Tree_Gap_Row,
     {"000000",    //
      "gggggg 0",  //
      "gT.Tgg 0",  //
      "ggg^gg 0",  //
      "gggggg 0",  //
      "gggggg 0",  //
      "gggggg 0"},
     {}},
    {"a gap in the first and one in the last row: the first row comes first",
     Rate_Tree_Gap_Row,
     {"000000",    //
      "ggT.Tg 0",  //
      "gggggg 0",  //
      "gggggg 0",  //
      "gggggg 0",  //
      "gggggg 0",  //
      "gT.Tgg 0"},
     {"ggTgTg",  //
      "gggggg",  //
      "gggggg",  //
      "gggggg",  //
      "gggggg",  //
      "gT.Tgg"}},
    {"columns are searched one by one, each top down",
     Rate_Tree_Gap_Column,
     {"00000000",    //
      "gggTgggg 0",  //
      "ggg.gggg 0",  //
      "gggTgggg 0",  //
      "gggggggg 0",  //
      "Tggggggg 0",  //
      ".ggggggg 0",  //
      "Tggggggg 0",  //
      "gggggggg 0"},
     {"gggTgggg",  //
      "ggg.gggg",  //
      "gggTgggg",  //
      "gggggggg",  //
      "Tggggggg",  //
      "gggggggg",  //
      "Tggggggg",  //
      "gggggggg"}},
};

// A tent in the gap at column c serves one tree and touches the cells above and below both, so the
// other tree is left with its far cell, c - 2 or c + 2. If neither far cell can take a tent, one
// tree would go without, and the gap is grass. One open far cell is enough to stop this. A tent
// already beside either tree also stops it, since that tree may be served.
TEST(TreeGap, GrassesTheOpenCellBetweenTwoTreesThatNeitherCanSpare) {
  // The column board tells the search order: its gap at row 1, column 3 comes first by index, but
  // column 0 is searched first, so the gap at row 5 is the one filled.
  for (const StepCase& c : TreeGapCases) Check(c);
}

// ---- Forced_Trees_Row and Forced_Trees_Column ---------------------------------------------------

// An 8 x 8 board of grass with the given rows in place, each with its clue.
std::vector<std::string> Rows_Board(const std::vector<std::pair<int, std::string>>& rows) {
  std::vector<std::string> lines{"00000000"};
  for (int r = 0; r < 8; ++r) lines.push_back("gggggggg 0");
  for (const auto& [r, row] : rows) lines[static_cast<std::size_t>(r + 1)] = row;
  return lines;
}

std::vector<std::string> Cells(const std::vector<std::string>& lines) {
  std::vector<std::string> cells;
  // Starting at 1 drops the column clues, and the cut at 8 characters drops the row's clue. This
  // needs rows written without blanks between the cells.
  for (std::size_t i = 1; i < lines.size(); ++i) cells.push_back(lines[i].substr(0, 8));
  return cells;
}

// The rows of the worked examples stand in row 3, with grass above and below the tree.
const std::vector<StepCase> ForcedTreesCases = {
    {"worked example: one forced tree fills a clue of 1, so columns 5 and 6 are grass",
     Rate_Forced_Trees_Row, Rows_Board({{3, "g.T.g..g 1"}}),
     Cells(Rows_Board({{3, "g.T.gggg 1"}}))},
    {"worked example: one forced tree against a clue of 2",
     Rate_Forced_Trees_Row,
     Rows_Board({{3, "g.T.g..g 2"}}),
     {}},
    {"worked example: a tent and a forced tree fill the clue but nothing else is open",
     Rate_Forced_Trees_Row,
     Rows_Board({{3, "^g.T.ggg 2"}}),
     {}},
    {"a row whose condition holds with nothing marked is passed over for the next row",
     Rate_Forced_Trees_Row, Rows_Board({{3, "^g.T.ggg 2"}, {6, "g.T.g..g 1"}}),
     Cells(Rows_Board({{3, "^g.T.ggg 2"}, {6, "g.T.gggg 1"}}))},
    {"two forced trees two cells apart share the cell between them and count two tents",
     Rate_Forced_Trees_Row, Rows_Board({{4, "..T.T... 2"}}),
     Cells(Rows_Board({{4, "g.T.T.gg 2"}}))},
    {"an open cell across the line frees the tree",
     Rate_Forced_Trees_Row,
     Rows_Board({{2, "gg.ggggg 0"}, {3, "g.T.g..g 1"}}),
     {}},
    {"a row that already holds its tents is left to the complete-row rule",
     Rate_Forced_Trees_Row,
     Rows_Board({{3, "^g.ggg.g 1"}}),
     {}},
    {"trees at either end of a row are never forced by the open cells of the rows beside",
     Rate_Forced_Trees_Row,
     Rows_Board({{2, "ggggggg. 0"}, {3, "T.g.gggg 1"}, {5, "gggg.g.T 1"}, {6, ".ggggggg 0"}}),
     {}},
    {"a forced tree in the first row", Rate_Forced_Trees_Row, Rows_Board({{0, "gg.T..g. 1"}}),
     Cells(Rows_Board({{0, "gg.T.ggg 1"}}))},
    {"a forced tree in the last row", Rate_Forced_Trees_Row, Rows_Board({{7, "g.T.g..g 1"}}),
     Cells(Rows_Board({{7, "g.T.gggg 1"}}))},
};

// In the boards that change, a forced tree has both its cells in the line open and the cells
// across the line closed, so its tent falls in the line. Once tents and forced trees add up to the
// clue, open cells not beside a forced tree are grass. In "..T.T..." with clue 2 the trees at 2
// and 4 keep 1, 3 and 5 open, and 0, 6 and 7 become grass.
TEST(ForcedTrees, GrassTheRestOfALineWhoseForcedTreesAndTentsFillItsClue) {
  for (const StepCase& c : ForcedTreesCases) Check(c);
}

TEST(ForcedTrees, ReadTheCluesOfTheRecordNotTheCountLabels) {
  // One forced tree against the record's clue of 2 leaves a tent unplaced, so nothing follows.
  // Read from the label, the clue would be 1 and columns 5 and 6 would turn to grass.
  WorkBoard work(Rows_Board({{3, "g.T.g..g 2"}}));
  work.main.RowCnt[3].caption = "1";  // the label's clue would let the rule act
  const std::string before = work.Board();
  EXPECT_EQ(work.After(Rate_Forced_Trees_Row), before);
  EXPECT_FALSE(work.changed);
}

// ---- Mirrors ------------------------------------------------------------------------------------

RaterStep Twin(RaterStep step) {
  if (step == Rate_Tree_Gap_Row) return Rate_Tree_Gap_Column;
  if (step == Rate_Tree_Gap_Column) return Rate_Tree_Gap_Row;
  if (step == Rate_Forced_Trees_Row) return Rate_Forced_Trees_Column;
  // This return takes whatever was not matched above, so Twin holds for the four line rules alone.
  // Another rule in the tables needs its own line here first.
  return Rate_Forced_Trees_Row;
}

// A rule and its twin have to agree when the board is flipped, the order of search included: the
// first matching row becomes the first matching column. This gives both directions the edge cases
// that the tables spell out for one.
TEST(LineTwins, DecideTheMirroredCellsOnTheTransposedBoard) {
  std::vector<StepCase> cases = TreeGapCases;
  cases.insert(cases.end(), ForcedTreesCases.begin(), ForcedTreesCases.end());
  for (const StepCase& c : cases) {
    // An empty result has to stay empty, because Check_Step reads it as no change.
    Check({c.what + ", mirrored", Twin(c.step), Transposed(c.board),
           c.after.empty() ? std::vector<std::string>{} : Transposed_Cells(c.after)});
  }
}

// ---- In a rating --------------------------------------------------------------------------------

// Level 1 alone gets stuck on this puzzle after one round; two corner diagonals open the way.
TEST(RatePuzzle, APuzzleThatNeedsTheCornerDiagonalRatesTwo) {
  // These lines are the solved puzzle, not a half-filled work board: Rate_Puzzle starts from its
  // own board and has to arrive at these cells.
  WorkBoard work({"211121",    //
                  "^Tgg^T 2",  //
                  "Tg^Tgg 1",  //
                  "^ggT^g 2",  //
                  "gggggT 0",  //
                  "gTg^g^ 2",  //
                  "g^gTgg 1"});
  // The result is 2 although the last ten rounds are of level 1, so later easy rounds do not lower
  // it.
  EXPECT_EQ(work.main.Rate_Puzzle(), 2);
  // One round of level 1, two of level 2, then ten of level 1.
  const float stepUnit = static_cast<float>(1.0 / 12.0);
  // A round adds its level times 1 / 12, here 15 / 12 or about 1.25 in all. The sum is built by
  // the same additions in the same order, because single precision rounds after each one and the
  // comparison below is exact.
  float difficulty = 0.0f;
  for (int level : {1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})
    difficulty = difficulty + static_cast<float>(level) * stepUnit;
  EXPECT_EQ(work.main.Difficulty, difficulty);
  EXPECT_EQ(work.Board(), Text({"^Tgg^T", "Tg^Tgg", "^ggT^g", "gggggT", "gTg^g^", "g^gTgg"}));
}

}  // namespace
}  // namespace ldv
