// How long one run of the cluster rule takes on 18 x 18 boards: the flood fill the rater uses
// against the whole-board passes it replaces, on the states of real ratings where the rater
// comes to the rule.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "board/main_window.h"
#include "fakes/fake_platform.h"
#include "fakes/rating_states.h"
#include "generator/literal_clusters.h"
#include "generator/rules.h"

namespace ldv {
namespace {

constexpr int Side = 18;

struct State {
  std::vector<std::int16_t> cells;
  std::vector<int> rowClues, colClues;
};

// The boards at which the rater tries the cluster rule: every state before a round of the
// ratings of forty generated puzzles with one solution at which no earlier rule changes the
// board.
const std::vector<State>& Rule_States() {
  static const std::vector<State> states = [] {
    std::vector<State> out;
    test::FakePlatform fake;
    Global global;
    Main main(global, fake.platform);
    for (const test::CandidateBoard& b : test::Unique_Candidates(Side, 40)) {
      test::Put_Puzzle(main, b);
      const test::Targets targets = test::Targets_Of(main);
      test::Walk_Rating(main, [&](Rating&) {
        for (const RuleEntry& rule : Rule_Catalogue()) {
          if (rule.rate == Rate_Tent_Tree_Cluster) {
            out.push_back({{main.CellState.begin(), main.CellState.begin() + Side * Side},
                           targets.rows,
                           targets.columns});
            return;
          }
          if (!test::Try_Step(main, targets, rule.rate).empty()) return;
        }
      });
    }
    return out;
  }();
  return states;
}

void BM_ClusterFloodFill(benchmark::State& state) {
  const std::vector<State>& states = Rule_States();
  std::size_t i = 0;
  int concluded = 0;
  for (auto _ : state) {
    const State& s = states[i++ % states.size()];
    const auto found = Tent_Tree_Cluster(RuleBoard(s.cells, Side, s.rowClues, s.colClues));
    if (found) ++concluded;
    benchmark::DoNotOptimize(found);
  }
  state.counters["states"] = static_cast<double>(states.size());
  state.counters["concluded"] = benchmark::Counter(concluded, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClusterFloodFill);

void BM_ClusterWholeBoardPasses(benchmark::State& state) {
  const std::vector<State>& states = Rule_States();
  std::size_t i = 0;
  int concluded = 0;
  for (auto _ : state) {
    const State& s = states[i++ % states.size()];
    const test::LiteralClusterRun run = test::Literal_Tent_Tree_Cluster(s.cells, Side);
    if (run.changed) ++concluded;
    benchmark::DoNotOptimize(run);
  }
  state.counters["states"] = static_cast<double>(states.size());
  state.counters["concluded"] = benchmark::Counter(concluded, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClusterWholeBoardPasses);

}  // namespace
}  // namespace ldv
