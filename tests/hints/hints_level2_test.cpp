// The hints of level 2: each rule found on the player's board with its blinking cells, its
// penalty, its sound and its message; the line twins on a mirrored board; and the hint in
// agreement with the rater at the states of real ratings.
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
using test::Fixture_Lines;
using test::HintTable;
using test::Lines;

const std::string CornerDiagonalMessage =
    "All possible tent placements for the blinking Tree, points out that the blinking open field "
    "must be grass! Click HERE to continue...";
const std::string TreeGapMessage =
    "None of the two blanking trees can have the blinking open field to place his tent without "
    "leaving the other tree any possibility to place his tent, therefore this field must be "
    "grass! Click HERE to continue...";
const std::string ForcedRowMessage =
    "All possible tent placements for the blinking Tree(s) in that row, points out that any "
    "blinking open field must be grass! Click HERE to continue...";
const std::string ForcedColumnMessage =
    "All possible tent placements for the blinking Tree(s) in that column, points out that any "
    "blinking open field must be grass! Click HERE to continue...";

int At(int row, int column) { return row * 6 + column; }

struct HintCase {
  const char* what;
  std::string board;  // a state of a real rating of a 6 x 6 puzzle, where no rule of level 1
                      // applies
  Entries entries;
  std::string message;
};

const std::vector<HintCase> Cases = {
    {"2.1: the tree at the end of row 0 has its open sides left and below",
     R"(
       211121
       .T...T 2
       T..T.. 1
       .g.T.. 2
       gggggT 0
       .T..g. 2
       g..T.g 1)",
     {{At(0, 5), 3}, {At(1, 4), -1}},
     CornerDiagonalMessage},
    {"2.1: the same tree, its diagonal now grass, is passed over for a later tree",
     R"(
       211121
       .T...T 2
       T..Tg. 1
       .g.T.. 2
       gggggT 0
       .T..g. 2
       g..T.g 1)",
     {{At(1, 3), 3}, {At(0, 2), -1}},
     CornerDiagonalMessage},
    {"2.2: at column 1 the left tree has no far cell",
     R"(
       111212
       gg..T. 1
       g.T... 2
       .g...T 1
       T.TT.. 1
       .g...T 2
       gg.T.. 1)",
     {{At(3, 1), -1}, {At(3, 0), 3}, {At(3, 2), 3}},
     TreeGapMessage},
    {"2.2: both far cells are trees",
     R"(
       121212
       ..g..g 2
       TT.TT. 1
       ...T.g 2
       ggg... 1
       g..TTT 1
       .Tg... 2)",
     {{At(1, 2), -1}, {At(1, 1), 3}, {At(1, 3), 3}},
     TreeGapMessage},
    {"2.3: the gap below the tree at the top of column 1",
     R"(
       212111
       .T..T. 2
       g.T..g 1
       .T.gg. 2
       TggggT 0
       .g.g.. 1
       g.T.T. 2)",
     {{At(1, 1), -1}, {At(0, 1), 3}, {At(2, 1), 3}},
     TreeGapMessage},
    {"2.4: one forced tree in row 0",
     R"(
       211121
       .T..T. 1
       .T.g.g 2
       ...T.g 1
       T...g. 2
       ..Tg.T 1
       gg.T.g 1)",
     {{At(0, 1), 3}, {At(0, 3), -1}, {At(0, 5), -1}},
     ForcedRowMessage},
    {"2.4: two forced trees two apart in the last row, no tent and clue 2",
     R"(
       121121
       g^T..g 2
       gTggTg 0
       g.gg.g 1
       g.g.T. 2
       .T.g.T 1
       .T.T.. 2)",
     {{At(5, 1), 3}, {At(5, 3), 3}, {At(5, 5), -1}},
     ForcedRowMessage},
    {"2.5: column 5, after row 5 whose forced tree does not fill its clue",
     R"(
       212121
       .T.TT. 2
       ..g..g 1
       T..T.g 1
       ..g... 2
       .T..TT 1
       .T.g.. 2)",
     {{At(4, 5), 3}, {At(0, 5), -1}},
     ForcedColumnMessage},
};

void Expect_Found(HintTable& t, const Entries& entries, const std::string& message,
                  const std::string& what) {
  EXPECT_TRUE(t.fake.dialogs.boxes.empty()) << what;
  EXPECT_EQ(t.Blink_Entries(), entries) << what;
  EXPECT_EQ(t.Penalty(), 15) << what;
  EXPECT_EQ(t.Sounds(), std::vector<int>{HintSound}) << what;
  EXPECT_EQ(t.main.lblHint.caption, message) << what;
  EXPECT_FALSE(t.main.HintIdle) << what;
  EXPECT_TRUE(t.main.Timer2.enabled) << what;
  EXPECT_FALSE(t.main.cmdHint.enabled) << what;
  EXPECT_FALSE(t.main.cmdPause.enabled) << what;
}

TEST(TreeHints, EachRuleBlinksItsTreesAndItsGrassWithItsPenaltySoundAndMessage) {
  for (const HintCase& c : Cases) {
    HintTable t;
    t.Play(Lines(c.board));
    const auto board = t.main.CellState;
    const auto pictures = t.Pictures();

    t.main.Give_Hint();

    Expect_Found(t, c.entries, c.message, c.what);
    EXPECT_EQ(t.main.CellState, board) << c.what << ": a hint never changes the board";
    EXPECT_EQ(t.Pictures(), pictures) << c.what << ": nothing blinks before the first tick";
  }
}

// The row of forced trees that fails is walked before the column that succeeds; the hint starts
// the column from an empty list.
TEST(TreeHints, ShowNothingOfALineWhoseForcedTreesDoNotFillItsClue) {
  HintTable t;
  t.Play(Lines(Cases.back().board));
  const RuleBoard board = Player_Board(t.main);
  EXPECT_FALSE(Forced_Trees(board, LineKind::Row).has_value());
  t.main.Give_Hint();
  const Entries entries = t.Blink_Entries();
  EXPECT_EQ(std::count(entries.begin(), entries.end(), std::pair{At(5, 1), 3}), 0)
      << "the forced tree of row 5, whose clue is 2, does not blink";
}

TEST(TreeHints, ReadTheCluesFromTheCountLabels) {
  HintTable t;
  t.Play(Lines(Cases[5].board));
  t.global.PuzzleRec.RowCounts[0] = 2;  // the record's clue is not read
  t.main.Give_Hint();
  EXPECT_EQ(t.Blink_Entries(), Cases[5].entries);

  HintTable other;
  other.Play(Lines(Cases[5].board));
  other.main.RowCnt[0].caption = "2";  // row 0's forced tree no longer fills the clue
  const RuleBoard board = Player_Board(other.main);
  EXPECT_FALSE(Forced_Trees(board, LineKind::Row).has_value());
}

// ---- Mirrors ------------------------------------------------------------------------------------

// A board text flipped over its main diagonal: rows become columns, with their clues.
std::string Transposed(const std::string& text) {
  const test::BoardFixture f = test::Parse_Board(Lines(text));
  std::string out;
  for (int clue : f.rowClues) out += std::to_string(clue);
  out += '\n';
  for (int c = 0; c < f.n; ++c) {
    for (int r = 0; r < f.n; ++r) out += ".g^T"[f.cells[static_cast<std::size_t>(r * f.n + c)]];
    out += " " + std::to_string(f.colClues[static_cast<std::size_t>(c)]) + "\n";
  }
  return out;
}

// Every line rule's board, transposed, shows the twin rule on the mirrored cells: the gap
// between a left and a right tree becomes one between an upper and a lower tree, and the forced
// trees of a row become those of a column.
TEST(TreeHints, ShowTheTwinOfALineRuleOnTheTransposedBoard) {
  for (const HintCase& c : Cases) {
    if (c.message == CornerDiagonalMessage) continue;
    const std::string& twin = c.message == ForcedRowMessage      ? ForcedColumnMessage
                              : c.message == ForcedColumnMessage ? ForcedRowMessage
                                                                 : c.message;
    Entries mirrored;
    for (auto [k, kind] : c.entries) mirrored.emplace_back(At(k % 6, k / 6), kind);

    HintTable t;
    t.Play(Lines(Transposed(c.board)));
    t.main.Give_Hint();
    Expect_Found(t, mirrored, twin, std::string(c.what) + ", mirrored");
  }
}

// ---- Agreement with the rater -------------------------------------------------------------------

struct AgreementCase {
  int n;
  int boards;
};

class TreeHintsAgreement : public testing::TestWithParam<AgreementCase> {};

const std::string& Message_Of(const std::string& id) {
  if (id == "2.1") return CornerDiagonalMessage;
  if (id == "2.2" || id == "2.3") return TreeGapMessage;
  return id == "2.4" ? ForcedRowMessage : ForcedColumnMessage;
}

// At every round state of real ratings the work board becomes the player's board, with the clues
// in the count labels. The hint of level 2 then proposes as grass exactly the cells that the
// rater's first rule of level 2 writes, with that rule's message; where no rule of level 2
// acts, none of their finders finds anything on the player's board and the hint of level 2
// shows just what the next level shows. Where the rater's round would use a rule of level 2,
// a hint request shows the same through the whole chain.
TEST_P(TreeHintsAgreement, TheHintProposesTheCellsTheRaterWrites) {
  const AgreementCase c = GetParam();
  test::FakePlatform fake;
  Global global;
  Main main(global, fake.platform);
  HintTable t;  // one table for every state: each starts a new game on it
  int found = 0;
  for (const test::CandidateBoard& b : test::Unique_Candidates(c.n, c.boards)) {
    test::Put_Puzzle(main, b);
    const test::Targets targets = test::Targets_Of(main);
    const std::vector<std::string> solution =
        Fixture_Lines(c.n, b.cells, targets.rows, targets.columns);
    test::Walk_Rating(main, [&](Rating&) {
      bool levelOneActs = false;
      const RuleEntry* acting = nullptr;
      std::vector<test::Written> written;
      for (const RuleEntry& rule : Rule_Catalogue()) {
        if (rule.level > 2) break;
        bool changed = false;
        auto cells = test::Try_Step(main, targets, rule.rate, &changed);
        if (!changed) continue;
        if (rule.level == 1) {
          levelOneActs = true;
          continue;
        }
        acting = &rule;
        written = std::move(cells);
        break;
      }

      const std::vector<std::string> player =
          Fixture_Lines(c.n, main.CellState, targets.rows, targets.columns);
      t.Play(solution, player);
      if (acting == nullptr) {
        const RuleBoard board = Player_Board(t.main);
        EXPECT_FALSE(Corner_Diagonal(board).has_value());
        for (LineKind kind : {LineKind::Row, LineKind::Column}) {
          EXPECT_FALSE(Tree_Gap(board, kind).has_value());
          EXPECT_FALSE(Forced_Trees(board, kind).has_value());
        }
        // The next level's hint, or the end of the chain, is all that shows.
        t.main.Try_Tree_Hints();
        const Entries shown = t.Blink_Entries();
        const std::string caption = t.main.lblHint.caption;
        const int penalty = t.Penalty();
        t.Play(solution, player);
        t.main.BlinkLast = -1;
        t.main.Try_Pair_Hints();
        EXPECT_EQ(shown, t.Blink_Entries());
        EXPECT_EQ(caption, t.main.lblHint.caption);
        EXPECT_EQ(penalty, t.Penalty());
        return;
      }
      ++found;
      std::vector<int> expected;
      for (const test::Written& w : written) expected.push_back(w.cell);
      const auto proposed = [&] {
        std::vector<int> cells;
        for (auto [k, kind] : t.Blink_Entries())
          if (kind < 0) cells.push_back(k);
        std::sort(cells.begin(), cells.end());
        return cells;
      };

      t.main.Try_Tree_Hints();
      ASSERT_EQ(proposed(), expected) << "rule " << acting->id << " on\n"
                                      << test::Board_Text(c.n, main.CellState);
      ASSERT_EQ(t.main.lblHint.caption, Message_Of(acting->id)) << "rule " << acting->id;

      if (levelOneActs) return;
      t.main.Close_Hint();
      t.Mark();
      t.main.Give_Hint();
      ASSERT_EQ(proposed(), expected) << "rule " << acting->id << " through the chain";
      ASSERT_EQ(t.main.lblHint.caption, Message_Of(acting->id));
      ASSERT_EQ(t.Penalty(), 15);
    });
  }
  EXPECT_GT(found, 0) << "no state of these ratings has a rule of level 2 to show";
}

INSTANTIATE_TEST_SUITE_P(GeneratedPuzzles, TreeHintsAgreement,
                         testing::Values(AgreementCase{6, 600}, AgreementCase{8, 400},
                                         AgreementCase{12, 200}, AgreementCase{18, 40}),
                         [](const testing::TestParamInfo<AgreementCase>& param) {
                           return "Size" + std::to_string(param.param.n);
                         });

}  // namespace
}  // namespace ldv
