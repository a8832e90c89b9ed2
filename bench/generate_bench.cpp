// How long New takes: whole generations, from the first placement to the started game, on
// boards of 6, 10, 12, 14 and 18, with the seeds fixed so every run meets the same boards.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "board/main_window.h"
#include "fakes/fake_platform.h"

namespace ldv {
namespace {

void BM_GeneratePuzzle(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  test::FakePlatform fake;
  Global global;
  Main main(global, fake.platform);
  global.DataFolder = fake.dataFolder();
  main.PuzzleSize = static_cast<std::int16_t>(n);
  main.Layout_Board();
  fake.clock.ticks = 1;  // the seeds follow from the ticks

  long puzzles = 0;
  for (auto _ : state) {
    main.GameOver = true;
    main.Generate_Puzzle();
    ++puzzles;
    benchmark::DoNotOptimize(main.PuzzleLevel);
  }
  // One seed per candidate board; every accepted puzzle was appended to the pack.
  const auto candidates = static_cast<double>(fake.random.seeds.size());
  state.counters["candidates_per_puzzle"] = candidates / static_cast<double>(puzzles);
  state.counters["time_per_puzzle"] = benchmark::Counter(
      static_cast<double>(puzzles), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["hand_overs_per_puzzle"] =
      static_cast<double>(fake.events.handOvers) / static_cast<double>(puzzles);
}
// A fixed number of puzzles per size, so that every run generates the same ones.
BENCHMARK(BM_GeneratePuzzle)->Arg(6)->Iterations(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratePuzzle)->Arg(10)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratePuzzle)->Arg(12)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratePuzzle)->Arg(14)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratePuzzle)->Arg(18)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ldv
