// The random numbers of one attempt of the generator at 18 x 18: a fresh seed, 10000 draws that
// shuffle the 324 cells in 5000 swaps, and some 600 direction draws, through the interface the
// generator uses. The game's source against the one it had before: a 32-bit Mersenne twister
// seeded through a seed sequence, two draws per number.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <utility>

#include "common/random_source.h"

namespace ldv {
namespace {

class TwisterRandom : public RandomSource {
 public:
  void Seed(std::uint64_t seed) override {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed),
                           static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(sequence);
  }
  double Next() override {
    const std::uint64_t high = engine_() >> 5, low = engine_() >> 6;
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
  }

 private:
  std::mt19937 engine_;
};

constexpr int Cells = 324;
int Cell_Of(double draw) { return static_cast<int>(draw * Cells); }

template <class Source>
void BM_AttemptDraws(benchmark::State& state) {
  Source source;
  RandomSource& random = source;
  std::array<std::int16_t, Cells> order{};
  std::uint64_t seed = 1;
  for (auto _ : state) {
    random.Seed(seed++);
    for (int s = 0; s < 5000; ++s) {
      const int a = Cell_Of(random.Next());
      std::swap(order[a], order[Cell_Of(random.Next())]);
    }
    int directions = 0;
    for (int i = 0; i < 600; ++i) directions += static_cast<int>(4 * random.Next());
    benchmark::DoNotOptimize(order);
    benchmark::DoNotOptimize(directions);
  }
}
BENCHMARK(BM_AttemptDraws<TwisterRandom>)->Name("AttemptDraws/TwisterWithSeedSequence");
BENCHMARK(BM_AttemptDraws<XoshiroRandom>)->Name("AttemptDraws/Xoshiro");

}  // namespace
}  // namespace ldv
