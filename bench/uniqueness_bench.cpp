// The uniqueness search alone, the game's against the plain rebuilding one, on the same
// generated boards per size. Each iteration searches the whole set of boards of one size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "board/main_window.h"
#include "fakes/fake_platform.h"
#include "generator/literal_uniqueness.h"
#include "generator/uniqueness_boards.h"

namespace ldv {
namespace {

// A window on the fake surroundings of the tests; the search only hands over to their event
// loop, which counts the hand-overs, that is the search steps.
struct Bench {
  test::FakePlatform fake;
  Global global;
  Main main{global, fake.platform};
};

constexpr int BoardsPerSize = 40;

// The same boards for both searches: the first of the seeds the comparison tests use.
const std::vector<test::CandidateBoard>& Boards(int n) {
  static std::map<int, std::vector<test::CandidateBoard>> boards;
  auto& set = boards[n];
  if (set.empty())
    for (int j = 0; j < BoardsPerSize; ++j)
      set.push_back(test::Make_Candidate(n, 1000003ull * static_cast<std::uint64_t>(n) + j));
  return set;
}

template <bool (*Search)(Main&)>
void Search_Boards(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto& boards = Boards(n);
  Bench bench;
  test::Put_Candidate(bench.main, boards.front());
  std::vector<std::vector<std::string>> captions;  // per board the row clues, then the columns
  for (const auto& board : boards) {
    auto& texts = captions.emplace_back();
    for (int i = 0; i < n; ++i) texts.push_back(std::to_string(board.rowClues[i]));
    for (int i = 0; i < n; ++i) texts.push_back(std::to_string(board.colClues[i]));
  }
  int unique = 0;
  for (auto _ : state) {
    unique = 0;
    for (std::size_t b = 0; b < boards.size(); ++b) {
      bench.main.CellState = boards[b].cells;  // the search leaves its base board there
      for (int i = 0; i < n; ++i) {
        bench.main.RowCnt[i].caption = captions[b][i];
        bench.main.ColCnt[i].caption = captions[b][n + i];
      }
      unique += Search(bench.main);
    }
    benchmark::DoNotOptimize(unique);
  }
  state.counters["boards"] = static_cast<double>(boards.size());
  state.counters["unique"] = unique;
  state.counters["steps/board"] = benchmark::Counter(
      static_cast<double>(bench.fake.events.handOvers) / static_cast<double>(boards.size()),
      benchmark::Counter::kAvgIterations);
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(bench.fake.events.handOvers),
                                                 benchmark::Counter::kIsRate);
}

bool Ours(Main& m) { return m.CheckUniqueSolution(); }
bool Literal(Main& m) { return test::Literal_Check_Unique_Solution(m); }

BENCHMARK(Search_Boards<Literal>)
    ->Name("Uniqueness/Literal")
    ->Arg(6)
    ->Arg(12)
    ->Arg(18)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Search_Boards<Ours>)
    ->Name("Uniqueness/Ours")
    ->Arg(6)
    ->Arg(12)
    ->Arg(18)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ldv
