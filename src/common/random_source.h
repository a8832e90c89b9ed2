// The random numbers of the game and its tools: xoshiro256**, seeded through splitmix64.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"

namespace ldv {

// One 64-bit step per draw and a seeding of four words, so a fresh seed at every attempt of
// the generator costs next to nothing. The same seed always gives the same draws.
class XoshiroRandom : public RandomSource {
 public:
  XoshiroRandom() { Seed(0); }
  void Seed(std::uint64_t seed) override;
  // The top 53 bits of one step over 2^53: strictly below 1.
  double Next() override;

 private:
  std::array<std::uint64_t, 4> state_{};
};

}  // namespace ldv
