// The hint of the clusters of trees and tents: the candidates it blinks, its penalty, sound and
// messages, on worked boards, on boards where a real rating needed the rule, and in agreement
// with the rater at every state of real ratings.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fakes/board_fixture.h"
#include "fakes/rating_states.h"
#include "hint_fixture.h"
#include "hints/hints.h"
#include "rating_boards.h"

namespace ldv {
namespace {

using test::Entries;
using test::Fixture_Lines;
using test::HintTable;

const std::string TentsMessage =
    "All possible placements for a cluster of Trees and Tents points out that the blinking "
    "cell(s) must be a Tent! Click HERE to continue...";
const std::string GrassMessage =
    "All possible placements for a cluster of Trees and Tents points out that the blinking "
    "cell(s) must be grass! Click HERE to continue...";

struct StepCase {
  const char* name;
  std::vector<std::string> board;
  Entries entries;  // none: the step finds nothing
  std::string message;
};

const std::vector<StepCase> StepCases = {
    {"AnOpenClusterBlinksItsCandidateAsATent",
     {"000000", "ggggg. 0", ".T^Tg. 1", "ggggg. 0", "gggggg 0", "gggggg 0", "gggggg 0"},
     {{6, -2}},
     TentsMessage},
    {"AClosedClusterBlinksItsCandidateAsGrass",
     {"000000", "...... 0", "gggggg 0", ".T^T^g 2", "gggggg 0", "gggggg 0", "gggggg 0"},
     {{12, -1}},
     GrassMessage},
    {"AClosedClusterBesideAnOutsideTreeShowsNothing",
     {"000000", "...... 0", "gggggg 0", ".T^T^g 2", "Tggggg 0", "gggggg 0", "gggggg 0"},
     {},
     ""},
    // The first cluster takes two candidates for one tent and concludes nothing; only the
    // second cluster's one candidate blinks.
    {"OnlyTheConcludingClustersCandidatesBlink",
     {"00000000", "gg^T.ggg 1", "ggTggggg 0", "gg.T^ggg 1", "g.ggTggg 0", "gggggggg 0",
      "gggggggg 0", "gggggggg 0", "gggggggg 0"},
     {{18, -2}},
     TentsMessage},
};

class ClusterHintStep : public testing::TestWithParam<StepCase> {};

TEST_P(ClusterHintStep, BlinksTheCandidatesOfTheFirstConcludingCluster) {
  const StepCase& c = GetParam();
  HintTable t;
  t.Play(c.board);
  const auto board = t.main.CellState;
  t.main.BlinkLast = -1;
  const bool found = Try_Cluster_Hint(t.main, Player_Board(t.main));

  EXPECT_EQ(found, !c.entries.empty());
  EXPECT_EQ(t.Blink_Entries(), c.entries);
  EXPECT_EQ(t.main.CellState, board);
  if (found) {
    EXPECT_EQ(t.main.lblHint.caption, c.message);
    EXPECT_EQ(t.Penalty(), 40);
    EXPECT_EQ(t.Sounds(), std::vector<int>{HintSound});
    EXPECT_FALSE(t.main.HintIdle);
    EXPECT_TRUE(t.main.Timer2.enabled);
  } else {
    EXPECT_EQ(t.main.BlinkLast, -1);
    EXPECT_EQ(t.main.lblHint.caption, "RULES");
    EXPECT_EQ(t.Penalty(), 0);
    EXPECT_TRUE(t.Sounds().empty());
    EXPECT_TRUE(t.main.HintIdle);
    EXPECT_FALSE(t.main.Timer2.enabled);
  }
}

INSTANTIATE_TEST_SUITE_P(Worked, ClusterHintStep, testing::ValuesIn(StepCases),
                         [](const testing::TestParamInfo<StepCase>& param) {
                           return std::string(param.param.name);
                         });

// The blink entries the rater's writes call for: its tents as proposed tents, or, when it
// wrote grass alone, its grass as proposed grass. The grass around new tents does not blink.
Entries Entries_Of(const std::vector<test::Written>& written) {
  Entries tents, grass;
  for (const test::Written& w : written)
    (w.code == Tent ? tents : grass).emplace_back(w.cell, w.code == Tent ? -2 : -1);
  return tents.empty() ? grass : tents;
}

// A state of a real rating in which the cluster rule was the first rule to change the board.
struct ClusterRound {
  test::CandidateBoard puzzle;
  std::vector<std::int16_t> board;
  Entries entries;
};

// The first such state, over generated puzzles of the given sizes, whose rater writes give
// tents (or grass).
std::optional<ClusterRound> First_Cluster_Round(bool tents) {
  test::FakePlatform fake;
  Global global;
  Main main(global, fake.platform);
  for (auto [n, count] : {std::pair{8, 300}, {10, 200}, {12, 150}, {18, 40}}) {
    for (const test::CandidateBoard& b : test::Unique_Candidates(n, count)) {
      test::Put_Puzzle(main, b);
      const test::Targets targets = test::Targets_Of(main);
      std::optional<ClusterRound> found;
      test::Walk_Rating(main, [&](Rating&) {
        if (found) return;
        for (const RuleEntry& rule : Rule_Catalogue()) {
          const auto written = test::Try_Step(main, targets, rule.rate);
          if (written.empty()) continue;
          if (rule.rate != Rate_Tent_Tree_Cluster) return;
          const Entries entries = Entries_Of(written);
          if ((entries.front().second == -2) != tents) return;
          found =
              ClusterRound{b, {main.CellState.begin(), main.CellState.begin() + n * n}, entries};
          return;
        }
      });
      if (found) return found;
    }
  }
  return std::nullopt;
}

// On the board of a rating in the round where only the cluster rule moved on, no hint of a
// lower level answers, and Hint shows the cluster's candidates.
TEST(ClusterHint, AnswersOnTheBoardOfARatingThatNeededTheRule) {
  for (bool tents : {true, false}) {
    SCOPED_TRACE(tents ? "tents" : "grass");
    const std::optional<ClusterRound> round = First_Cluster_Round(tents);
    ASSERT_TRUE(round.has_value()) << "no rating of these puzzles needed the rule here";
    const test::CandidateBoard& b = round->puzzle;
    HintTable t;
    t.Play(Fixture_Lines(b.n, b.cells, b.rowClues, b.colClues),
           Fixture_Lines(b.n, round->board, b.rowClues, b.colClues));
    t.main.Give_Hint();
    EXPECT_EQ(t.Blink_Entries(), round->entries) << test::Board_Text(b.n, round->board);
    EXPECT_EQ(t.main.lblHint.caption, tents ? TentsMessage : GrassMessage);
    EXPECT_EQ(t.Penalty(), 40);
    EXPECT_EQ(t.Sounds(), std::vector<int>{HintSound});
    EXPECT_FALSE(t.main.HintIdle);
    EXPECT_TRUE(t.main.Timer2.enabled);
  }
}

struct StateSize {
  int n;
  int boards;
};

class ClusterHintAtRatingStates : public testing::TestWithParam<StateSize> {};

// At every state of real ratings, put on the table as the player's board, the hint's step
// blinks exactly the cells the rater's step settles, and nothing when the rater settles none.
TEST_P(ClusterHintAtRatingStates, ProposesWhatTheRaterWrites) {
  const StateSize size = GetParam();
  test::FakePlatform fake;
  Global global;
  Main main(global, fake.platform);
  HintTable t;
  for (const test::CandidateBoard& b : test::Unique_Candidates(size.n, size.boards)) {
    test::Put_Puzzle(main, b);
    const test::Targets targets = test::Targets_Of(main);
    t.Play(Fixture_Lines(b.n, b.cells, b.rowClues, b.colClues),
           Fixture_Lines(b.n, b.cells, b.rowClues, b.colClues));
    test::Walk_Rating(main, [&](Rating&) {
      const auto written = test::Try_Step(main, targets, Rate_Tent_Tree_Cluster);
      std::copy_n(main.CellState.begin(), b.n * b.n, t.main.CellState.begin());
      t.main.BlinkLast = -1;
      t.main.HintIdle = true;
      t.Mark();
      const bool found = Try_Cluster_Hint(t.main, Player_Board(t.main));
      EXPECT_EQ(found, !written.empty());
      EXPECT_EQ(t.Blink_Entries(), Entries_Of(written)) << test::Board_Text(b.n, main.CellState);
      EXPECT_EQ(t.Penalty(), found ? 40 : 0);
      EXPECT_EQ(t.Sounds().size(), found ? 1u : 0u);
    });
  }
}

INSTANTIATE_TEST_SUITE_P(GeneratedPuzzles, ClusterHintAtRatingStates,
                         testing::Values(StateSize{6, 300}, StateSize{8, 300}, StateSize{10, 200},
                                         StateSize{12, 150}, StateSize{18, 40}),
                         [](const testing::TestParamInfo<StateSize>& param) {
                           return "Size" + std::to_string(param.param.n);
                         });

}  // namespace
}  // namespace ldv
