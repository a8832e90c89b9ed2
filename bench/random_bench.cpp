// The random numbers of one attempt of the generator at 18 x 18: a fresh seed, the 10000 draws
// of the shuffle and some 600 direction draws, through the interface the generator uses. The
// game's source against the one it had before: a 32-bit Mersenne twister seeded through a seed
// sequence, two draws per number.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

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

constexpr int DrawsPerAttempt = 10000 + 600;

template <class Source>
void BM_AttemptDraws(benchmark::State& state) {
  Source source;
  RandomSource& random = source;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    random.Seed(seed++);
    double sum = 0;
    for (int i = 0; i < DrawsPerAttempt; ++i) sum += random.Next();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_AttemptDraws<TwisterRandom>)->Name("AttemptDraws/TwisterWithSeedSequence");
BENCHMARK(BM_AttemptDraws<XoshiroRandom>)->Name("AttemptDraws/Xoshiro");

}  // namespace
}  // namespace ldv
