// The hints of the slack-one lines and of the boxed tree pairs: their blink entries, penalties,
// sounds and messages, and their agreement with the rater at the states of real ratings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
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

// The checks compare these captions with lblHint.caption for equality, so their wording, odd spots
// included, has to match the program's text character for character.
const std::string SlackRow =
    "All possible placements in the row points out that all fields with a blinking tent make "
    "it impossible for the blinking fields in the near by rows to contain tents, and must be "
    "grass! Click HERE to continue...";
const std::string SlackColumn =
    "All possible placements in the column points out that all fields with a blinking tent make "
    "it impossible for the blinking fields in the near by columns to contain tents, and must be "
    "grass! Click HERE to continue...";
// The three pair captions differ by how many tent cells the hint blinks: this one for none, the
// next for one, the last for two.
const std::string PairGrass =
    "All possibilities for both blinking trees to place their tents, results in grass for the "
    "blinking open field(s)! Click HERE to continue...";
const std::string PairOneTent =
    "The blinking open field must contain a tent to avoid two solutions for the blinking trees! "
    "Click HERE to continue...";
const std::string PairTwoTents =
    "The blinking open fields must contain a tent to avoid two solutions for the blinking "
    "trees! Click HERE to continue...";

// A board fixture mirrored over its diagonal, clues going with their lines.
std::vector<std::string> Transposed(const std::vector<std::string>& lines) {
  // Board_Text gives each row n characters and a separator, so cell (r, c) stands at r * (n + 1) +
  // c. With n = 6, cell (2, 1) is character 15 and ends up in row 1, column 2 of the result.
  const test::BoardFixture f = test::Parse_Board(lines);
  const std::string text = test::Board_Text(f.n, f.cells);
  std::string clues;
  // The header line has one digit per column, so this only works for clues up to 9; a clue of 10
  // would take two places and shift the ones after it.
  for (int clue : f.rowClues) clues += std::to_string(clue);
  std::vector<std::string> out{clues};
  for (int c = 0; c < f.n; ++c) {
    std::string row;
    for (int r = 0; r < f.n; ++r) row += text[static_cast<std::size_t>(r * (f.n + 1) + c)];
    out.push_back(row + " " + std::to_string(f.colClues[static_cast<std::size_t>(c)]));
  }
  return out;
}

using Spots = std::vector<std::tuple<int, int, int>>;  // (row, column, kind) in list order

// The order of the spots is kept, so the column form has to list its cells in the same order as
// the row form. With n = 6 the spot (2, 0) is cell 12 in the row form and cell 2 in the mirrored
// one.
Entries Entries_Of(int n, const Spots& spots, bool mirrored) {
  Entries out;
  for (const auto& [r, c, kind] : spots) out.emplace_back(mirrored ? c * n + r : r * n + c, kind);
  return out;
}

using HintStep = bool (*)(Main&, const RuleBoard&, LineKind);

// Board and entries are written for the row form only; Check_Hint derives the column form from
// them.
struct HintCase {
  const char* what;
  std::vector<std::string> board;
  Spots entries;  // empty: the hint finds nothing
};

// Runs the row form of a hint on the board and the column form on the mirrored board: the
// same entries mirrored, with the penalty, sound and message of the form.
void Check_Hint(const HintCase& c, HintStep step, int penalty, int sound,
                const std::string& rowMessage, const std::string& columnMessage) {
  // Each direction gets a table of its own, so the penalty, the sounds and the blink list start
  // empty and the exact comparisons below hold.
  for (const bool column : {false, true}) {
    HintTable t;
    t.Play(column ? Transposed(c.board) : c.board);
    // The step is called directly and not through Give_Hint, so these small boards need not rule
    // out the hints of lower levels, which could answer first.
    const bool found =
        step(t.main, Player_Board(t.main), column ? LineKind::Column : LineKind::Row);
    const std::string what = std::string(c.what) + (column ? " (column)" : "");
    EXPECT_EQ(found, !c.entries.empty()) << what;
    EXPECT_EQ(t.Blink_Entries(), Entries_Of(t.main.PuzzleSize, c.entries, column)) << what;
    // A hint that finds nothing must also leave no trace: no penalty, no sound, and the hint still
    // idle. The message arguments are not looked at in this case.
    if (c.entries.empty()) {
      EXPECT_EQ(t.Penalty(), 0) << what;
      EXPECT_TRUE(t.Sounds().empty()) << what;
      EXPECT_TRUE(t.main.HintIdle) << what;
      continue;
    }
    EXPECT_EQ(t.Penalty(), penalty) << what;
    EXPECT_EQ(t.Sounds(), std::vector<int>{sound}) << what;
    EXPECT_EQ(t.main.lblHint.caption, column ? columnMessage : rowMessage) << what;
    EXPECT_FALSE(t.main.HintIdle) << what;
    EXPECT_TRUE(t.main.Timer2.enabled) << what;
  }
}

TEST(SlackHint, BlinksEachGrassCellWithTheTwoMarkedCellsOfItsPair) {
  // In the first case row 2 has a run of three open cells, which could hold two tents, and a clue
  // of 1. Wherever that tent goes in columns 0 to 2, it touches (1, 1) and (3, 1), so both are
  // grass; the marks are the run's outer cells, 0 and 2. The run of five with clue 2 gives two
  // such pairs, 0 with 2 and 2 with 4. A run of two open cells has no middle cell of this sort,
  // hence the empty case.
  const HintCase cases[] = {
      {"both cells beside the pair open: grass above, tent, tent, grass below, tent, tent",
       {"000000", "gggggg 0", "...ggg 0", "...ggg 1", "...ggg 0", "gggggg 0", "gggggg 0"},
       {{1, 1, -1}, {2, 0, -2}, {2, 2, -2}, {3, 1, -1}, {2, 0, -2}, {2, 2, -2}}},
      {"a pair in row 0 blinks only row 1",
       {"000000", "...ggg 1", "...ggg 0", "gggggg 0", "gggggg 0", "gggggg 0", "gggggg 0"},
       {{1, 1, -1}, {0, 0, -2}, {0, 2, -2}}},
      {"a pair in row N - 1 blinks only row N - 2",
       {"000000", "gggggg 0", "gggggg 0", "gggggg 0", "gggggg 0", "...ggg 0", "...ggg 1"},
       {{4, 1, -1}, {5, 0, -2}, {5, 2, -2}}},
      {"overlapping pairs append their shared mark once per pair and grass cell",
       {"000000", "gggggg 0", ".....g 0", ".....g 2", ".....g 0", "gggggg 0", "gggggg 0"},
       {{1, 1, -1},
        {2, 0, -2},
        {2, 2, -2},
        {3, 1, -1},
        {2, 0, -2},
        {2, 2, -2},
        {1, 3, -1},
        {2, 2, -2},
        {2, 4, -2},
        {3, 3, -1},
        {2, 2, -2},
        {2, 4, -2}}},
      {"a row whose pairs have nothing open beside them passes on to the next row",
       {"000000", "gggggg 0", "...ggg 1", "gggggg 0", "...ggg 0", "...ggg 1", "gggggg 0"},
       {{3, 1, -1}, {4, 0, -2}, {4, 2, -2}}},
      {"slack only in an even run: nothing",
       {"000000", "gggggg 0", "..g..g 0", "..g..g 1", "..g..g 0", "gggggg 0", "gggggg 0"},
       {}},
  };
  for (const HintCase& c : cases)
    Check_Hint(c, Try_Slack_Hint, 25, HintSound, SlackRow, SlackColumn);
}

TEST(TreePairHint, BlinksWhatThePairSettlesThenBothTreesWithTheMessageOfTheScanState) {
  // In the state 0 case the two trees can't both have their tent above or both below, since those
  // tents would touch. So one tent is in (1, 1) or (1, 2), and either touches both (0, 1) and (0,
  // 2); the same holds below for row 4. In the state 6 case (1, 1) with (3, 2) and (1, 2) with (3,
  // 1) would both fit unless a tent on (3, 0) rules out (3, 1).
  const struct {
    HintCase hint;
    const std::string& message;
  } cases[] = {
      {{"grass two rows away (state 0)",
        {"000000", "g..ggg 0", "g..ggg 0", "gTTggg 0", "g..ggg 0", "g..ggg 0", "gggggg 0"},
        {{4, 1, -1}, {4, 2, -1}, {0, 1, -1}, {0, 2, -1}, {2, 1, 3}, {2, 2, 3}}},
       PairGrass},
      {{"one open flank cell (state 6)",
        {"000000", "gggggg 0", "g..ggg 0", "gTTggg 0", "...ggg 0", "gggggg 0", "gggggg 0"},
        {{3, 0, -2}, {2, 1, 3}, {2, 2, 3}}},
       PairOneTent},
      {{"no open flank cell at all: the falling placement (state 7)",
        {"000000", "gggggg 0", "g..ggg 0", "gTTggg 0", "g..ggg 0", "gggggg 0", "gggggg 0"},
        {{1, 1, -2}, {3, 2, -2}, {2, 1, 3}, {2, 2, 3}}},
       PairTwoTents},
      {{"both flank groups of the first pair open: the scan goes on to a later pair",
        {"00000000", "gggggggg 0", "...g..gg 0", "gTTgTTgg 0", "...g...g 0", "gggggggg 0",
         "gggggggg 0", "gggggggg 0", "gggggggg 0"},
        {{3, 6, -2}, {2, 4, 3}, {2, 5, 3}}},
       PairOneTent},
      {{"both flank groups open and no later pair: nothing",
        {"000000", "gggggg 0", "...ggg 0", "gTTggg 0", "...ggg 0", "gggggg 0", "gggggg 0"},
        {}},
       PairGrass},
  };
  // The same caption is expected for both directions, because the pair messages name neither row
  // nor column. For the case without entries the caption given is never compared.
  for (const auto& c : cases)
    Check_Hint(c.hint, Try_Tree_Pair_Hint, 40, ErrorSound, c.message, c.message);
}

// ---- At the states of real ratings ------------------------------------------------------------

struct FormOfRule {
  const char* id;
  // This pointer is run on the work board and also compared with the entries of Rule_Catalogue, so
  // it has to be the very function listed there, or the rule is never recognised as the first to
  // act.
  RaterStep rate;
  HintStep hint;
  // The rater has a separate step for rows and for columns, while the hint is one function told
  // its direction by this field; it must match the direction of rate.
  LineKind kind;
};

const FormOfRule Forms[] = {
    {"4.1", Rate_Slack_One_Row, Try_Slack_Hint, LineKind::Row},
    {"4.2", Rate_Slack_One_Column, Try_Slack_Hint, LineKind::Column},
    {"4.4", Rate_Tree_Pair_Row, Try_Tree_Pair_Hint, LineKind::Row},
    {"4.5", Rate_Tree_Pair_Column, Try_Tree_Pair_Hint, LineKind::Column},
};

// The hint function decides which checks apply: slack hints blink marks that are only
// illustrations, pair hints blink proposed tents.
bool Is_Slack(const FormOfRule& form) { return form.hint == Try_Slack_Hint; }

// The cells of the entries of one kind, in index order and without repeats.
std::vector<int> Cells_Of_Kind(const Entries& entries, int kind) {
  // A slack hint can repeat a mark: in the case of the overlapping pairs cell 14 is listed four
  // times, and the marks come down to 12, 14, 16. Sorting has to come first, because std::unique
  // drops only equal neighbours.
  std::vector<int> cells;
  for (const auto& [cell, k] : entries)
    if (k == kind) cells.push_back(cell);
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

// What the hint shows agrees with what the rater writes: the grass of a slack line is the
// rater's grass (its tents only illustrate the placements, on the line itself); a tree pair
// proposes the rater's grass, or its tents without the grass that follows them.
void Expect_Agreement(const FormOfRule& form, const Entries& entries,
                      const std::vector<test::Written>& written, const RuleBoard& board,
                      const std::string& where) {
  // The written cells are not sorted here, so the comparisons below count on the rater's list
  // being in rising cell order within each kind. Any code other than Tent is taken as grass.
  std::vector<int> grass, tents;
  for (const test::Written& w : written) (w.code == Tent ? tents : grass).push_back(w.cell);
  if (!tents.empty()) grass.clear();  // the automatic grass after the tents
  EXPECT_EQ(Cells_Of_Kind(entries, -1), grass) << "rule " << form.id << where;
  if (Is_Slack(form)) {
    // The marks are not compared with the rater's tents; they need only be open and lie on one
    // line. That line is read from entries[1], the first mark, since entries[0] is the grass cell
    // it belongs to.
    for (int k : Cells_Of_Kind(entries, -2)) {
      EXPECT_TRUE(board.Is(k, Open)) << "rule " << form.id << where;
      EXPECT_EQ(form.kind == LineKind::Row ? board.Row_Of(k) : board.Column_Of(k),
                form.kind == LineKind::Row ? board.Row_Of(entries[1].first)
                                           : board.Column_Of(entries[1].first))
          << "rule " << form.id << where;
    }
  } else {
    EXPECT_EQ(Cells_Of_Kind(entries, -2), tents) << "rule " << form.id << where;
  }
}

// At every round state of real ratings each of the four hints, tried on the work board as the
// player's board, proposes exactly the cells that the rule's rater step writes there.
TEST(PatternHints, ProposeWhatTheRaterWritesAtEveryStateOfRealRatings) {
  // Counts the hints compared, so that the test can't pass merely because no state ever offered
  // one.
  int found = 0;
  for (const auto& [n, count] : {std::pair{8, 200}, std::pair{12, 100}, std::pair{18, 30}}) {
    test::FakePlatform fake;
    Global global;
    Main main(global, fake.platform);
    for (const test::CandidateBoard& b : test::Unique_Candidates(n, count)) {
      test::Put_Puzzle(main, b);
      const test::Targets targets = test::Targets_Of(main);
      HintTable t;
      t.Play(Fixture_Lines(b.n, b.cells, b.rowClues, b.colClues));
      test::Walk_Rating(main, [&](Rating&) {
        for (const FormOfRule& form : Forms) {
          // The work board is copied only after this call and is used again for the next form, so
          // the test relies on Try_Step leaving the board as it found it.
          const auto written = test::Try_Step(main, targets, form.rate);
          t.main.CellState = main.CellState;
          // One table serves all states of a puzzle, and -1 marks the blink list as empty; without
          // this reset the entries of an earlier hint could be read as the result of this one.
          t.main.BlinkLast = -1;
          const RuleBoard board = Player_Board(t.main);
          const bool hinted = form.hint(t.main, board, form.kind);
          const Entries entries = t.Blink_Entries();
          // Checked in both directions: the hint must appear where the rater's step writes
          // something and must stay away where it writes nothing.
          EXPECT_EQ(hinted, !written.empty()) << "rule " << form.id;
          if (!hinted) continue;
          ++found;
          Expect_Agreement(form, entries, written, board,
                           " on\n" + test::Board_Text(n, main.CellState));
        }
      });
    }
  }
  EXPECT_GT(found, 0) << "the ratings never reached a state where these rules apply";
}

// On the board of the round in which a rule is the first of the catalogue to act, a hint runs
// the whole chain: no lower level answers, and the rule's own hint is shown with its penalty,
// sound and message.
TEST(PatternHints, AnswerTheHintRequestAtTheRoundInWhichTheirRuleFirstActs) {
  for (const FormOfRule& form : Forms) {
    test::FakePlatform fake;
    Global global;
    Main main(global, fake.platform);
    bool shown = false;
    for (const auto& [n, count] : {std::pair{10, 300}, std::pair{12, 300}, std::pair{18, 200}}) {
      if (shown) break;
      for (const test::CandidateBoard& b : test::Unique_Candidates(n, count)) {
        test::Put_Puzzle(main, b);
        const test::Targets targets = test::Targets_Of(main);
        // An empty board means that the wanted state has not been met yet; once it is filled, the
        // later rounds of the walk are skipped.
        std::vector<std::int16_t> board;
        std::vector<test::Written> written;
        test::Walk_Rating(main, [&](Rating&) {
          if (!board.empty()) return;
          for (const RuleEntry& rule : Rule_Catalogue()) {
            const auto w = test::Try_Step(main, targets, rule.rate);
            if (w.empty()) continue;
            // Whether or not the first rule to act is the wanted one, the round ends after it.
            // Going on to later rules would accept a board on which an earlier rule applies, and
            // its hint could then answer instead.
            if (rule.rate == form.rate) {
              board = main.CellState;
              written = w;
            }
            return;
          }
        });
        if (board.empty()) continue;

        HintTable t;
        // The first argument is the solution, the second the player's board, here the rater's work
        // board at the chosen round.
        t.Play(Fixture_Lines(b.n, b.cells, b.rowClues, b.colClues),
               Fixture_Lines(b.n, board, b.rowClues, b.colClues));
        t.main.Give_Hint();
        const Entries entries = t.Blink_Entries();
        const std::string where = " on\n" + test::Board_Text(b.n, board);
        // An assertion that ends the test, because the checks that follow read entries[1] and
        // entries.back().
        ASSERT_FALSE(entries.empty()) << "rule " << form.id << where;
        Expect_Agreement(form, entries, written, Player_Board(t.main), where);
        if (Is_Slack(form)) {
          EXPECT_EQ(t.Penalty(), 25) << where;
          EXPECT_EQ(t.Sounds(), std::vector<int>{HintSound}) << where;
          EXPECT_EQ(t.main.lblHint.caption, form.kind == LineKind::Row ? SlackRow : SlackColumn)
              << where;
        } else {
          const std::size_t tents = Cells_Of_Kind(entries, -2).size();
          EXPECT_EQ(t.Penalty(), 40) << where;
          EXPECT_EQ(t.Sounds(), std::vector<int>{ErrorSound}) << where;
          EXPECT_EQ(t.main.lblHint.caption, tents == 0   ? PairGrass
                                            : tents == 1 ? PairOneTent
                                                         : PairTwoTents)
              << where;
          // A pair hint lists the settled cells first and its two trees, kind 3, last.
          EXPECT_EQ(entries.back().second, 3) << where;
        }
        // One board per rule is enough: the break leaves this size, and the flag keeps the larger
        // sizes from being tried.
        shown = true;
        break;
      }
    }
    EXPECT_TRUE(shown) << "no rating of the puzzles tried needed rule " << form.id;
  }
}

}  // namespace
}  // namespace ldv
