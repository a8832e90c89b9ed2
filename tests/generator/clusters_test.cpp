// The cluster rule: what whole clusters of trees and tents settle, on worked boards, at every
// state of real ratings against the rule done the long way, and what a rating leaves in the
// blink list.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fakes/board_fixture.h"
#include "fakes/fake_platform.h"
#include "fakes/rating_states.h"
#include "generator/literal_clusters.h"
#include "generator/rules.h"
#include "rule_board.h"

namespace ldv {
namespace {

using test::WorkBoard;

struct ClusterCase {
  const char* name;
  std::vector<std::string> before;  // clues do not matter to this rule
  std::vector<std::string> after;
};

const std::vector<ClusterCase> Cases = {
    {"AnOpenClusterPutsItsOneTentOnItsOneCandidate",
     {"000000", "ggggg. 0", ".T^Tg. 0", "ggggg. 0", "gggggg 0", "gggggg 0", "gggggg 0"},
     {"000000", "ggggg. 0", "^T^Tg. 0", "ggggg. 0", "gggggg 0", "gggggg 0", "gggggg 0"}},
    {"AClosedClusterGrassesACandidateNoOtherTreeCanClaim",
     {"000000", "...... 0", "gggggg 0", ".T^T^g 0", "gggggg 0", "gggggg 0", "gggggg 0"},
     {"000000", "...... 0", "gggggg 0", "gT^T^g 0", "gggggg 0", "gggggg 0", "gggggg 0"}},
    {"AClosedClusterLeavesACandidateBesideATreeOfALaterCluster",
     {"000000", "...... 0", "gggggg 0", ".T^T^g 0", "Tggggg 0", "gggggg 0", "gggggg 0"},
     {"000000", "...... 0", "gggggg 0", ".T^T^g 0", "Tggggg 0", "gggggg 0", "gggggg 0"}},
    {"AClosedClusterLeavesACandidateBesideATreeOfAnEarlierCluster",
     {"000000", "...... 0", "Tggggg 0", ".T^T^g 0", "gggggg 0", "gggggg 0", "gggggg 0"},
     {"000000", "...... 0", "Tggggg 0", ".T^T^g 0", "gggggg 0", "gggggg 0", "gggggg 0"}},
    {"ALoneTreeHasNoCandidate",
     {"000000", "gggggg 0", "gg.ggg 0", "g.T.gg 0", "gg.ggg 0", "gggggg 0", "gggggg 0"},
     {"000000", "gggggg 0", "gg.ggg 0", "g.T.gg 0", "gg.ggg 0", "gggggg 0", "gggggg 0"}},
    // The first cluster has two candidates for one tent; the second takes one of them again.
    {"ACellTakenByAnEarlierClusterCountsForALaterOneAsWell",
     {"00000000", "gg^T.ggg 0", "ggTggggg 0", "gg.T^ggg 0", "g.ggTggg 0", "gggggggg 0",
      "gggggggg 0", "gggggggg 0", "gggggggg 0"},
     {"00000000", "gg^T.ggg 0", "ggTggggg 0", "gg^T^ggg 0", "ggggTggg 0", "gggggggg 0",
      "gggggggg 0", "gggggggg 0", "gggggggg 0"}},
    // The open cell lies behind one tree seen from above and behind another seen from the
    // left: one candidate for the one missing tent.
    {"ACellBehindTwoTreesOfOneClusterIsOneCandidate",
     {"000000", "^T^ggg 0", "TgTggg 0", "^T.ggg 0", "gggggg 0", "gggggg 0", "gggggg 0"},
     {"000000", "^T^ggg 0", "TgTggg 0", "^T^ggg 0", "gggggg 0", "gggggg 0", "gggggg 0"}},
    // Both clusters would conclude; the one holding the lowest-index member does, although
    // the other one's candidate comes first in index order.
    {"OnlyTheFirstClusterThatConcludesDoesSo",
     {"000000", "gTgTgg 0", "g^g^T. 0", "gTgggg 0", "g.gggg 0", "g.gggg 0", "gggggg 0"},
     {"000000", "gTgTgg 0", "g^g^T. 0", "gTgggg 0", "g^gggg 0", "gggggg 0", "gggggg 0"}},
    {"GrassFromAClosedClusterIsNotFollowedByGrassAroundTents",
     {"000000", "gggggg 0", "ggggg. 0", ".T^T^g 0", "gggggg 0", "gggggg 0", "gggggg 0"},
     {"000000", "gggggg 0", "ggggg. 0", "gT^T^g 0", "gggggg 0", "gggggg 0", "gggggg 0"}},
    // Behind a tree at the board's edge, seen from its tent, there is no cell: the last cell
    // of the row above or the first of the row below is not behind it.
    {"NoCandidateWrapsPastTheLeftEdge",
     {"000000", "gggggg 0", "ggggg. 0", "T^gggg 0", "gTgggg 0", "gggggg 0", "gggggg 0"},
     {"000000", "gggggg 0", "ggggg. 0", "T^gggg 0", "gTgggg 0", "gggggg 0", "gggggg 0"}},
    {"NoCandidateWrapsPastTheRightEdge",
     {"000000", "gggggg 0", "ggggTg 0", "gggg^T 0", ".ggggg 0", "gggggg 0", "gggggg 0"},
     {"000000", "gggggg 0", "ggggTg 0", "gggg^T 0", ".ggggg 0", "gggggg 0", "gggggg 0"}},
    {"ACandidateInTheCornerOfTheBoardIsTaken",
     {"000000", "gggggg 0", "gggggg 0", "gggggg 0", "gggggg 0", "gggTgg 0", "ggg^T. 0"},
     {"000000", "gggggg 0", "gggggg 0", "gggggg 0", "gggggg 0", "gggTgg 0", "ggg^T^ 0"}},
};

class ClusterBoards : public testing::TestWithParam<ClusterCase> {};

TEST_P(ClusterBoards, SettleWhatTheirFirstConcludingClusterSettles) {
  const ClusterCase& c = GetParam();
  WorkBoard w(c.before);
  const std::string before = w.Board();
  const std::string after = w.After(Rate_Tent_Tree_Cluster);
  EXPECT_EQ(after, test::Board_Text(w.main.PuzzleSize, test::Parse_Board(c.after).cells));
  EXPECT_EQ(w.changed, after != before);
  // The rule done the long way agrees with the worked board.
  const test::BoardFixture f = test::Parse_Board(c.before);
  EXPECT_EQ(test::Board_Text(f.n, test::Literal_Tent_Tree_Cluster(f.cells, f.n).board), after);
}

INSTANTIATE_TEST_SUITE_P(Worked, ClusterBoards, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<ClusterCase>& param) {
                           return std::string(param.param.name);
                         });

// The finder's conclusion against the rule done the long way, on one board.
void Expect_Same_As_Literal(const std::vector<std::int16_t>& cells, int n) {
  const test::LiteralClusterRun literal = test::Literal_Tent_Tree_Cluster(cells, n);
  const std::vector<int> clues(static_cast<std::size_t>(n), 0);
  const auto found = Tent_Tree_Cluster(RuleBoard(cells, n, clues, clues));
  ASSERT_EQ(found.has_value(), literal.changed) << test::Board_Text(n, cells);
  if (!found) return;
  EXPECT_EQ(found->verdict == ClusterVerdict::AllTents, literal.tents)
      << test::Board_Text(n, cells);
  EXPECT_EQ(found->cells, literal.cells) << test::Board_Text(n, cells);
}

struct StateSize {
  int n;
  int boards;
};

class ClusterAtRatingStates : public testing::TestWithParam<StateSize> {};

// At every state of real ratings the rater's step writes cell for cell what the passes write,
// automatic grass included, and the finder gives the passes' candidate list.
TEST_P(ClusterAtRatingStates, WritesWhatTheWholeBoardPassesWrite) {
  const StateSize size = GetParam();
  test::FakePlatform fake;
  Global global;
  Main main(global, fake.platform);
  int concluded = 0;
  for (const test::CandidateBoard& b : test::Unique_Candidates(size.n, size.boards)) {
    test::Put_Puzzle(main, b);
    const test::Targets targets = test::Targets_Of(main);
    test::Walk_Rating(main, [&](Rating&) {
      const std::vector<std::int16_t> before(main.CellState.begin(),
                                             main.CellState.begin() + b.n * b.n);
      const test::LiteralClusterRun literal = test::Literal_Tent_Tree_Cluster(before, b.n);
      std::vector<std::int16_t> expected = before;
      bool changed = false;
      for (const test::Written& w : test::Try_Step(main, targets, Rate_Tent_Tree_Cluster, &changed))
        expected[w.cell] = w.code;
      EXPECT_EQ(expected, literal.board) << test::Board_Text(b.n, before);
      EXPECT_EQ(changed, literal.changed);
      Expect_Same_As_Literal(before, b.n);
      if (literal.changed) ++concluded;
    });
  }
  EXPECT_GT(concluded, 0) << "no state of these ratings shows a cluster concluding";
}

INSTANTIATE_TEST_SUITE_P(GeneratedPuzzles, ClusterAtRatingStates,
                         testing::Values(StateSize{6, 300}, StateSize{8, 300}, StateSize{10, 200},
                                         StateSize{12, 150}, StateSize{18, 40}),
                         [](const testing::TestParamInfo<StateSize>& param) {
                           return "Size" + std::to_string(param.param.n);
                         });

// Boards no rating reaches: random codes make clusters with more tents than trees, candidates
// beside each other, tents touching and long chains, where the two ways could part.
TEST(ClusterOnScrambledBoards, FindsWhatTheWholeBoardPassesFind) {
  std::mt19937 random(4321);
  for (int n : {6, 7, 12, 18}) {
    for (int round = 0; round < 400; ++round) {
      std::vector<std::int16_t> cells(static_cast<std::size_t>(n * n));
      // Open cells often enough to leave candidates, trees and tents often enough to link.
      std::discrete_distribution<int> code({35, 15, 22, 28});
      for (auto& cell : cells) cell = static_cast<std::int16_t>(code(random));
      Expect_Same_As_Literal(cells, n);
    }
  }
}

// Whether the cluster rule ran in some round of the current record's rating: no rule before
// it in the catalogue changed the board at the state before that round.
bool Cluster_Rule_Runs(Main& main) {
  const test::Targets targets = test::Targets_Of(main);
  bool runs = false;
  test::Walk_Rating(main, [&](Rating&) {
    for (const RuleEntry& rule : Rule_Catalogue()) {
      if (rule.rate == Rate_Tent_Tree_Cluster) runs = true;
      if (runs || !test::Try_Step(main, targets, rule.rate).empty()) break;
    }
  });
  return runs;
}

// A rating in which the cluster rule ran leaves the blink list empty, as a hint request finds
// it; one in which it never ran leaves the list as it was. The entries themselves stay, with as
// many kinds as cells.
TEST(ClusterRating, EmptiesTheBlinkListOnlyWhenTheRuleRan) {
  test::FakePlatform fake;
  Global global;
  Main main(global, fake.platform);
  bool seen[2] = {false, false};
  for (const test::CandidateBoard& b : test::Unique_Candidates(8, 300)) {
    test::Put_Puzzle(main, b);
    const bool runs = Cluster_Rule_Runs(main);
    if (seen[runs]) continue;
    seen[runs] = true;
    main.BlinkCell = {3, 4, 5};
    main.BlinkKind = {-1, -1, -1};
    main.BlinkLast = 2;
    main.Rate_Puzzle();
    EXPECT_EQ(main.BlinkLast, runs ? -1 : 2);
    EXPECT_EQ(main.BlinkCell, (std::vector<std::int32_t>{3, 4, 5}));
    EXPECT_EQ(main.BlinkKind, (std::vector<std::int32_t>{-1, -1, -1}));
  }
  EXPECT_TRUE(seen[0] && seen[1]);
}

}  // namespace
}  // namespace ldv
