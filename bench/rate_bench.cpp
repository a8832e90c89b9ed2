// How long one rating takes on boards of 12 x 12 and 18 x 18.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "board/main_window.h"
#include "fakes/board_fixture.h"
#include "fakes/fake_platform.h"

namespace ldv {
namespace {

// A saturated layout of tree-and-tent pairs from a fixed seed, as a pack record: tents that
// never touch, each with its tree beside it, until no further pair fits; grass elsewhere.
PuzzleRecord Layout(int n, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::int16_t> cells(static_cast<std::size_t>(n * n), 0);
  std::vector<bool> blocked(cells.size(), false);  // a tent here would touch another
  std::vector<int> order(cells.size());
  for (int k = 0; k < n * n; ++k) order[static_cast<std::size_t>(k)] = k;
  std::shuffle(order.begin(), order.end(), random);
  for (int k : order) {
    if (cells[k] != 0 || blocked[k]) continue;
    const int r = k / n, c = k % n;
    std::vector<int> trees;
    if (r > 0 && cells[k - n] == 0) trees.push_back(k - n);
    if (c < n - 1 && cells[k + 1] == 0) trees.push_back(k + 1);
    if (r < n - 1 && cells[k + n] == 0) trees.push_back(k + n);
    if (c > 0 && cells[k - 1] == 0) trees.push_back(k - 1);
    if (trees.empty()) continue;
    cells[k] = 2;
    cells[trees[random() % trees.size()]] = 3;
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc)
        if (r + dr >= 0 && r + dr < n && c + dc >= 0 && c + dc < n)
          blocked[(r + dr) * n + c + dc] = true;
  }
  for (auto& cell : cells)
    if (cell == 0) cell = 1;

  test::BoardFixture f;
  f.n = n;
  f.cells = cells;
  f.tentDir = test::Pair_Tents(n, cells);
  f.rowClues.assign(static_cast<std::size_t>(n), 0);
  f.colClues.assign(static_cast<std::size_t>(n), 0);
  for (int k = 0; k < n * n; ++k)
    if (cells[k] == 2) {
      ++f.rowClues[k / n];
      ++f.colClues[k % n];
    }
  return test::Record_Of(f);
}

struct Window {
  explicit Window(int n) {
    main.PuzzleSize = static_cast<std::int16_t>(n);
    main.Layout_Board();
  }
  test::FakePlatform fake;
  Global global;
  Main main{global, fake.platform};
};

// The first layout from seed 1 on that the rules of the catalogue solve: a rating that runs
// through all its rounds.
std::uint32_t First_Solved_Seed(Window& w, int n) {
  for (std::uint32_t seed = 1;; ++seed) {
    w.global.PuzzleRec = Layout(n, seed);
    if (w.main.Rate_Puzzle() > 0) return seed;
  }
}

void BM_RateSolvedPuzzle(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Window w(n);
  const std::uint32_t seed = First_Solved_Seed(w, n);
  w.global.PuzzleRec = Layout(n, seed);
  int level = 0;
  for (auto _ : state) {
    level = w.main.Rate_Puzzle();
    benchmark::DoNotOptimize(level);
  }
  state.counters["seed"] = seed;
  state.counters["level"] = level;
  state.counters["difficulty"] = w.main.Difficulty;
}
BENCHMARK(BM_RateSolvedPuzzle)->Arg(12)->Arg(18);

// Ratings of sixteen layouts in turn, solved or stuck, as the generator meets them.
void BM_RateAnyLayout(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Window w(n);
  std::vector<PuzzleRecord> records;
  for (std::uint32_t seed = 1; seed <= 16; ++seed) records.push_back(Layout(n, seed));
  std::size_t i = 0;
  int solved = 0;
  for (auto _ : state) {
    w.global.PuzzleRec = records[i++ % records.size()];
    const int level = w.main.Rate_Puzzle();
    if (level > 0) ++solved;
    benchmark::DoNotOptimize(level);
  }
  state.counters["solved"] = benchmark::Counter(solved, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RateAnyLayout)->Arg(12)->Arg(18);
// The same with ten ratings of each layout exactly, so that instruction counts taken under
// callgrind compare from one build to the next.
BENCHMARK(BM_RateAnyLayout)->Name("BM_RateAnyLayoutFixed")->Arg(12)->Arg(18)->Iterations(160);

}  // namespace
}  // namespace ldv
