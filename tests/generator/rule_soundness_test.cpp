// Every rule of the catalogue, tried at every state of real ratings, writes only what the
// solution holds: a tent where the solution has its tent, grass where it has none.
#include <gtest/gtest.h>

#include <string>

#include "fakes/board_fixture.h"
#include "fakes/fake_platform.h"
#include "fakes/rating_states.h"

namespace ldv {
namespace {

struct SoundnessCase {
  int n;
  int boards;
};

class RuleSoundness : public testing::TestWithParam<SoundnessCase> {};

// Each rule runs on a copy of the board at every round state, not only when the rater's gate
// would let it act, so a rule is checked on many more states than a rating alone shows it.
TEST_P(RuleSoundness, EveryRuleAtEveryStateWritesOnlyTheSolution) {
  const SoundnessCase c = GetParam();
  test::FakePlatform fake;
  Global global;
  Main main(global, fake.platform);
  for (const test::CandidateBoard& b : test::Unique_Candidates(c.n, c.boards)) {
    test::Put_Puzzle(main, b);
    const test::Targets targets = test::Targets_Of(main);
    const auto& solution = main.G.PuzzleRec.Solution;
    test::Walk_Rating(main, [&](Rating&) {
      for (const RuleEntry& rule : Rule_Catalogue()) {
        bool changed = false;
        const auto written = test::Try_Step(main, targets, rule.rate, &changed);
        EXPECT_EQ(changed, !written.empty()) << "rule " << rule.id;
        for (const test::Written& w : written) {
          const bool tent = solution[w.cell] == Tent;
          if (w.code == Tent ? tent : !tent) continue;
          ADD_FAILURE() << "rule " << rule.id << " wrote " << w.code << " on cell " << w.cell
                        << " of\n"
                        << test::Board_Text(c.n, main.CellState) << "solution\n"
                        << test::Board_Text(
                               c.n, std::vector<std::int16_t>(solution.begin(),
                                                              solution.begin() + c.n * c.n));
          return;
        }
      }
    });
  }
}

INSTANTIATE_TEST_SUITE_P(GeneratedPuzzles, RuleSoundness,
                         testing::Values(SoundnessCase{6, 300}, SoundnessCase{8, 300},
                                         SoundnessCase{10, 300}, SoundnessCase{12, 300},
                                         SoundnessCase{18, 120}),
                         [](const testing::TestParamInfo<SoundnessCase>& param) {
                           return "Size" + std::to_string(param.param.n);
                         });

// The walk the properties run on is the rating itself: the same result as Rate_Puzzle.
TEST(RatingWalk, EndsWithTheResultOfTheRater) {
  test::FakePlatform fake;
  Global global;
  Main main(global, fake.platform);
  for (const test::CandidateBoard& b : test::Unique_Candidates(10, 60)) {
    test::Put_Puzzle(main, b);
    const int walked = test::Walk_Rating(main, [](Rating&) {});
    const auto walkedBoard = main.CellState;
    EXPECT_EQ(walked, main.Rate_Puzzle());
    EXPECT_EQ(walkedBoard, main.CellState);
  }
}

}  // namespace
}  // namespace ldv
