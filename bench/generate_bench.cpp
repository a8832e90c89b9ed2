// How long New takes: whole generations, from the first placement to the started game, with
// the seeds fixed so every run meets the same boards.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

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

// The same generations with the two judges of a candidate in either order: the search first
// and the rater only for a unique candidate, as the game does (argument 0), or the rater first
// and the search only for a candidate the rater solves (argument 1), so that the order can be
// weighed again when the rules change. The puzzles are the same either way.
void BM_GenerateJudgedInOrder(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool rateFirst = state.range(1) != 0;
  test::FakePlatform fake;
  Global global;
  Main main(global, fake.platform);
  global.DataFolder = fake.dataFolder();
  main.PuzzleSize = static_cast<std::int16_t>(n);
  main.Layout_Board();
  fake.clock.ticks = 1;

  long searches = 0, ratings = 0;
  int level = -1;
  const auto search = [&] {
    ++searches;
    return main.CheckUniqueSolution();
  };
  const auto rate = [&] {
    ++ratings;
    return main.Rate_Puzzle();
  };
  if (rateFirst) {
    // The search's stand-in rates first; the generator's own rating then has its answer.
    main.UniquenessStandIn = [&] { return (level = rate()) != -1 && search(); };
    main.RatingStandIn = [&] { return level; };
  } else {
    main.UniquenessStandIn = search;
    main.RatingStandIn = rate;
  }

  long puzzles = 0;
  for (auto _ : state) {
    main.GameOver = true;
    main.Generate_Puzzle();
    ++puzzles;
    benchmark::DoNotOptimize(main.PuzzleLevel);
  }
  const double p = static_cast<double>(puzzles);
  state.counters["candidates_per_puzzle"] = static_cast<double>(fake.random.seeds.size()) / p;
  state.counters["searches_per_puzzle"] = static_cast<double>(searches) / p;
  state.counters["ratings_per_puzzle"] = static_cast<double>(ratings) / p;
  state.counters["time_per_puzzle"] =
      benchmark::Counter(p, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GenerateJudgedInOrder)
    ->ArgsProduct({benchmark::CreateDenseRange(6, 18, 1), {0, 1}})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

// A dialog box that notes when it was asked, for the time from the press of New to its report.
class TimedDialogs : public test::FakeDialogs {
 public:
  std::chrono::steady_clock::time_point asked;
  MsgAnswer Message_Box(const std::string& text, const std::string& title, MsgIcon icon,
                        MsgButtons buttons) override {
    asked = std::chrono::steady_clock::now();
    return FakeDialogs::Message_Box(text, title, icon, buttons);
  }
};

double Percentile(const std::vector<double>& sorted, double fraction) {
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(at, sorted.size() - 1)];
}

// The spread of the time per puzzle as the player meets it: presses of New on the window, each
// timed from the press to the report, with the game's own random source; the counters give the
// median, the 90th and 99th percentile and the slowest press, in milliseconds.
void BM_PressNew(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int presses = static_cast<int>(state.range(1));
  std::vector<double> ms;
  double candidates = 0;
  for (auto _ : state) {
    test::FakePlatform fake;
    TimedDialogs dialogs;
    Platform platform{dialogs,     fake.settings, fake.folders, fake.screen, fake.clock,
                      fake.random, fake.events,   fake.sound,   fake.browser};
    Global global;
    Main main(global, platform);
    global.DataFolder = fake.dataFolder();
    main.PuzzleSize = static_cast<std::int16_t>(n);
    main.Layout_Board();
    fake.clock.ticks = 1;
    ms.clear();
    for (int i = 0; i < presses; ++i) {
      main.GameOver = true;
      const auto pressed = std::chrono::steady_clock::now();
      main.Generate_Puzzle();
      ms.push_back(std::chrono::duration<double, std::milli>(dialogs.asked - pressed).count());
    }
    candidates = static_cast<double>(fake.clock.ticks - 1) / presses;
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p90_ms"] = Percentile(ms, 0.9);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
  state.counters["max_ms"] = ms.back();
  state.counters["candidates_per_puzzle"] = candidates;
}
BENCHMARK(BM_PressNew)
    ->ArgsProduct({benchmark::CreateDenseRange(6, 18, 1), {1000}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressNew)->Args({18, 100})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ldv
