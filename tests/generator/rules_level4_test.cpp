// The slack-one lines and the boxed tree pairs of level 4 as the rater applies them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "fakes/board_fixture.h"
#include "fakes/rating_states.h"
#include "rule_board.h"

namespace ldv {
namespace {

using test::BoardCase;
using test::Check;
using test::Transposed;
using test::Transposed_Cells;
using test::WorkBoard;

// Runs the row rule on the board and its column twin on the mirrored board: the twin must do
// the mirror image of what the row rule does.
void Check_Twins(const BoardCase& c, RaterStep rowStep, RaterStep columnStep) {
  Check(rowStep, c);
  Check(columnStep, {c.what + " (column)", Transposed(c.board), Transposed_Cells(c.after)});
}

const std::vector<std::string> Open8 = {"........ 0", "........ 0", "........ 0", "........ 0",
                                        "........ 0", "........ 0", "........ 0", "........ 0"};

// An 8 x 8 board, open everywhere, with the given rows put in: (row, "cells clue").
std::vector<std::string> Board8(const std::vector<std::pair<int, std::string>>& rows) {
  std::vector<std::string> lines{"00000000"};
  lines.insert(lines.end(), Open8.begin(), Open8.end());
  for (const auto& [r, text] : rows) lines[static_cast<std::size_t>(r) + 1] = text;
  return lines;
}

// The cells of an 8 x 8 board as Board8 gives them, with the given rows changed: (row, cells).
std::vector<std::string> After8(const std::vector<std::pair<int, std::string>>& rows) {
  std::vector<std::string> lines(8, "........");
  for (const auto& [r, text] : rows) lines[static_cast<std::size_t>(r)] = text;
  return lines;
}

TEST(SlackOneLine, GrassesBesideTheMiddleOfEveryMarkedPairOfTheFirstLineThatHasOne) {
  const BoardCase cases[] = {
      // The worked examples: row 3 of an 8 x 8 board, the other rows asking for no tent.
      {"runs of 3, 1 and 2 missing 3: marks 0, 2 and 4 give two pairs, both handled",
       Board8({{3, "...g.g.. 3"}}), After8({{2, ".g.g...."}, {3, "...g.g.."}, {4, ".g.g...."}})},
      {"one run of 5 missing 2: marks 0, 2 and 4", Board8({{3, ".....gTg 2"}}),
       After8({{2, ".g.g...."}, {3, ".....gTg"}, {4, ".g.g...."}})},
      {"runs of 2 and 4 missing 2 mark nothing", Board8({{3, "..g....T 2"}}), {}},
      {"runs of 3 and 3 missing 4 have no slack (packing's case)", Board8({{3, "...g...g 4"}}), {}},
      // The edges of the rule.
      {"slack only in even runs marks nothing", Board8({{3, "..g..g.. 2"}}), {}},
      {"row 0 grasses only in row 1", Board8({{0, "...g.... 3"}}),
       After8({{0, "...g...."}, {1, ".g......"}})},
      {"row N - 1 grasses only in row N - 2", Board8({{7, "...g.... 3"}}),
       After8({{6, ".g......"}, {7, "...g...."}})},
      {"a run of one cell in the last column is marked", Board8({{3, "ggggg.g. 1"}}),
       After8({{2, "......g."}, {3, "ggggg.g."}, {4, "......g."}})},
      {"two odd runs parted by one closed cell form a pair", Board8({{3, "gg.T.ggg 1"}}),
       After8({{2, "...g...."}, {3, "gg.T.ggg"}, {4, "...g...."}})},
      {"a decided cell stays, the open one beside the same pair is grassed",
       Board8({{2, ".T...... 0"}, {3, "...g.... 3"}}),
       After8({{2, ".T......"}, {3, "...g...."}, {4, ".g......"}})},
      {"a row whose cells are all decided passes on; the rule ends after the next row",
       Board8({{0, "gggggggg 0"},
               {1, "...g.... 3"},
               {2, "gggggggg 0"},
               {4, "...g.... 3"},
               {6, "...g.... 3"}}),
       After8({{0, "gggggggg"},
               {1, "...g...."},
               {2, "gggggggg"},
               {3, ".g......"},
               {4, "...g...."},
               {5, ".g......"},
               {6, "...g...."}})},
  };
  for (const BoardCase& c : cases) Check_Twins(c, Rate_Slack_One_Row, Rate_Slack_One_Column);
}

// ---- Tree pairs -------------------------------------------------------------------------------

struct PairCase {
  const char* what;
  std::vector<std::string> board;
  int state;                               // -1: no pair settles anything
  std::vector<std::pair<int, int>> trees;  // (row, column)
  std::vector<std::pair<int, int>> cells;  // grass for state 0, tents for 6 and 7
};

std::vector<std::pair<int, int>> Row_Columns(const RuleBoard& board,
                                             const std::vector<int>& cells) {
  std::vector<std::pair<int, int>> out;
  for (int k : cells) out.emplace_back(board.Row_Of(k), board.Column_Of(k));
  return out;
}

std::vector<std::pair<int, int>> Swapped(std::vector<std::pair<int, int>> cells) {
  for (auto& [r, c] : cells) std::swap(r, c);
  return cells;
}

void Check_Pair(const PairCase& c, const std::vector<std::string>& lines, LineKind kind,
                const std::vector<std::pair<int, int>>& trees,
                const std::vector<std::pair<int, int>>& cells) {
  const test::BoardFixture f = test::Parse_Board(lines);
  const RuleBoard board(f.cells, f.n, f.rowClues, f.colClues);
  const auto pair = Tree_Pair_Line(board, kind);
  const char* twin = kind == LineKind::Row ? "" : " (column)";
  if (c.state < 0) {
    EXPECT_FALSE(pair) << c.what << twin;
    return;
  }
  ASSERT_TRUE(pair) << c.what << twin;
  EXPECT_EQ(pair->state, c.state) << c.what << twin;
  EXPECT_EQ(pair->line.kind, kind) << c.what << twin;
  EXPECT_EQ(Row_Columns(board, {pair->firstTree, pair->secondTree}), trees) << c.what << twin;
  EXPECT_EQ(Row_Columns(board, c.state == 0 ? pair->grass : pair->tents), cells) << c.what << twin;
  EXPECT_TRUE(c.state == 0 ? pair->tents.empty() : pair->grass.empty()) << c.what << twin;
}

// The scan along a row, its states and the decision of step B, each case on a 6 x 6 (or 8 x 8)
// board with the pair in row 2 unless said otherwise; every case also runs mirrored, on the
// columns.
TEST(TreePairLine, FindsBoxedPairsAndSettlesThemByTheirFlanks) {
  const PairCase cases[] = {
      {"step A: the four cells two rows away, below the pair first",
       {"000000", "g..ggg 0", "g..ggg 0", "gTTggg 0", "g..ggg 0", "g..ggg 0", "gggggg 0"},
       0,
       {{2, 1}, {2, 2}},
       {{4, 1}, {4, 2}, {0, 1}, {0, 2}}},
      {"step A in row 1 looks only two rows down",
       {"000000", "g..ggg 0", "gTTggg 0", "g..ggg 0", "g..ggg 0", "gggggg 0", "gggggg 0"},
       0,
       {{1, 1}, {1, 2}},
       {{3, 1}, {3, 2}}},
      {"step A in row N - 2 looks only two rows up",
       {"000000", "gggggg 0", "gggggg 0", "g..ggg 0", "g..ggg 0", "gTTggg 0", "g..ggg 0"},
       0,
       {{4, 1}, {4, 2}},
       {{2, 1}, {2, 2}}},
      {"one open rising flank cell: its tent",
       {"000000", "gggggg 0", "g..ggg 0", "gTTggg 0", "...ggg 0", "gggggg 0", "gggggg 0"},
       6,
       {{2, 1}, {2, 2}},
       {{3, 0}}},
      {"one open falling flank cell: its tent",
       {"000000", "gggggg 0", "g..ggg 0", "gTTggg 0", "g..ggg 0", "ggg.gg 0", "gggggg 0"},
       6,
       {{2, 1}, {2, 2}},
       {{4, 3}}},
      {"two open rising cells, no falling one: the falling placement",
       {"000000", "gggggg 0", "g...gg 0", "gTTggg 0", "...ggg 0", "gggggg 0", "gggggg 0"},
       7,
       {{2, 1}, {2, 2}},
       {{1, 1}, {3, 2}}},
      {"two open falling cells, no rising one: the rising placement",
       {"000000", ".ggggg 0", "g..ggg 0", "gTTggg 0", "g...gg 0", "gggggg 0", "gggggg 0"},
       7,
       {{2, 1}, {2, 2}},
       {{3, 1}, {1, 2}}},
      {"no open flank cell at all: the falling placement",
       {"000000", "gggggg 0", "g..ggg 0", "gTTggg 0", "g..ggg 0", "gggggg 0", "gggggg 0"},
       7,
       {{2, 1}, {2, 2}},
       {{1, 1}, {3, 2}}},
      {"both flank groups open: nothing",
       {"000000", "gggggg 0", "...ggg 0", "gTTggg 0", "...ggg 0", "gggggg 0", "gggggg 0"},
       -1,
       {},
       {}},
      {"both flank groups open, and the grass that closed the pair opens a later one",
       {"00000000", "gggggggg 0", "...g..gg 0", "gTTgTTgg 0", "...g...g 0", "gggggggg 0",
        "gggggggg 0", "gggggggg 0", "gggggggg 0"},
       6,
       {{2, 4}, {2, 5}},
       {{3, 6}}},
      {"a pair at column 0 has no left flank, and nothing wraps from the row above",
       {"000000", "gggg.. 0", "...... 0", "TTggg. 0", "..gg.. 0", "gggg.. 0", "gggg.. 0"},
       6,
       {{2, 0}, {2, 1}},
       {{1, 2}}},
      {"a pair ending at column N - 1 has no right flank, and nothing wraps to the next row",
       {"000000", "..gggg 0", "...... 0", "..ggTT 0", "g..g.. 0", "..gggg 0", "..gggg 0"},
       6,
       {{2, 4}, {2, 5}},
       {{1, 3}}},
      {"a pair closed by grass in the last column",
       {"000000", "ggg..g 0", "ggg..g 0", "gggTTg 0", "ggg..g 0", "ggg..g 0", "gggggg 0"},
       0,
       {{2, 3}, {2, 4}},
       {{4, 3}, {4, 4}, {0, 3}, {0, 4}}},
      {"one open-across tree closed by grass in the last column is no pair",
       {"000000", "gggg.g 0", "gggg.g 0", "ggggTg 0", "gggg.g 0", "gggg.g 0", "gggggg 0"},
       -1,
       {},
       {}},
      {"three open-across trees ending a row are no pair, and the next row starts afresh",
       {"000000", "gggggg 0", "ggg... 0", "gggTTT 0", "g.g... 0", "gggg.. 0", "gggggg 0"},
       -1,
       {},
       {}},
      {"three open-across trees between boxes are no pair",
       {"000000", "g...gg 0", "g...gg 0", "gTTTgg 0", "g...gg 0", "g...gg 0", "gggggg 0"},
       -1,
       {},
       {}},
      {"trees after an open cell are not boxed in",
       {"000000", "...ggg 0", "...ggg 0", ".TTggg 0", "...ggg 0", "...ggg 0", "gggggg 0"},
       -1,
       {},
       {}},
      {"a tree with grass below it is not open across",
       {"000000", "g..ggg 0", "g..ggg 0", "gTTggg 0", "g.gggg 0", "g..ggg 0", "gggggg 0"},
       -1,
       {},
       {}},
      {"a tent beside the pair is no box",
       {"000000", "g..ggg 0", "g..ggg 0", "gTT^gg 0", "g..ggg 0", "g..ggg 0", "gggggg 0"},
       -1,
       {},
       {}},
  };
  for (const PairCase& c : cases) {
    Check_Pair(c, c.board, LineKind::Row, c.trees, c.cells);
    Check_Pair(c, Transposed(c.board), LineKind::Column, Swapped(c.trees), Swapped(c.cells));
  }
}

// The worked example of the rule on an 8 x 8 board: first the grass two rows away, then, with
// that grass in place, the one open rising cell, and on a board where that cell is grass too
// (which has two solutions, so only the automaton is checked on it) the falling placement.
TEST(TreePairRow, SettlesTheWorkedExampleInTwoRounds) {
  const BoardCase cases[] = {
      {"step A grasses four cells and ends the rule before step B",
       {"00000000", "gggggggg 0", "g..ggggg 0", "g..ggggg 0", "gTTggggg 0", "...ggggg 0",
        "T..ggggg 0", "gggggggg 0", "gggggggg 0"},
       {"gggggggg", "gggggggg", "g..ggggg", "gTTggggg", "...ggggg", "Tggggggg", "gggggggg",
        "gggggggg"}},
      {"step B: the one open rising cell gets the tent, with grass around it",
       {"00000000", "gggggggg 0", "gggggggg 0", "g..ggggg 0", "gTTggggg 0", "...ggggg 0",
        "Tggggggg 0", "gggggggg 0", "gggggggg 0"},
       {"gggggggg", "gggggggg", "g..ggggg", "gTTggggg", "^g.ggggg", "Tggggggg", "gggggggg",
        "gggggggg"}},
      {"step B with no open flank cell: the falling placement, with grass around it",
       {"00000000", "gggggggg 0", "gggggggg 0", "g..ggggg 0", "gTTggggg 0", "g..ggggg 0",
        "Tggggggg 0", "gggggggg 0", "gggggggg 0"},
       {"gggggggg", "gggggggg", "g^gggggg", "gTTggggg", "gg^ggggg", "Tggggggg", "gggggggg",
        "gggggggg"}},
  };
  for (const BoardCase& c : cases) Check_Twins(c, Rate_Tree_Pair_Row, Rate_Tree_Pair_Column);
}

// ---- In a rating --------------------------------------------------------------------------------

// A generated puzzle whose rating needs slack lines, clusters or tree pairs but no rule above
// them rates 4; each round adds its level times 1 / (2 N), the product rounded to single
// precision before it is added, and the rating ends on the solution.
TEST(RatePuzzle, APuzzleThatNeedsTheseRulesOfLevelFourRatesFour) {
  const std::vector<std::string> ours = {"4.1", "4.2", "4.3", "4.4", "4.5"};
  test::FakePlatform fake;
  Global global;
  Main main(global, fake.platform);
  std::vector<std::string> used;
  for (const test::CandidateBoard& b : test::Unique_Candidates(10, 300)) {
    test::Put_Puzzle(main, b);
    const test::Targets targets = test::Targets_Of(main);
    std::vector<int> levels;
    used.clear();
    const int walked = test::Walk_Rating(main, [&](Rating&) {
      for (const RuleEntry& rule : Rule_Catalogue()) {
        if (test::Try_Step(main, targets, rule.rate).empty()) continue;
        levels.push_back(rule.level);
        used.emplace_back(rule.id);
        return;
      }
    });
    const bool needsOurs = std::any_of(used.begin(), used.end(), [&](const std::string& id) {
      return std::find(ours.begin(), ours.end(), id) != ours.end();
    });
    const bool needsHigher = std::any_of(used.begin(), used.end(), [&](const std::string& id) {
      return id == "4.6" || id[0] == '5';
    });
    if (walked != 4 || !needsOurs || needsHigher) continue;

    EXPECT_EQ(main.Rate_Puzzle(), 4);
    const float unit = static_cast<float>(1.0 / 20.0);
    float expected = 0.0f;
    for (int level : levels) expected = expected + static_cast<float>(level) * unit;
    EXPECT_EQ(main.Difficulty, expected);
    for (int k = 0; k < b.n * b.n; ++k)
      ASSERT_EQ(main.CellState[k], main.G.PuzzleRec.Solution[k]) << "cell " << k;
    return;
  }
  FAIL() << "no rating of the puzzles tried needed these rules alone at level 4";
}

}  // namespace
}  // namespace ldv
