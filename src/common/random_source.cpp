// The random numbers of the game and its tools: xoshiro256**, seeded through splitmix64.
#include "common/random_source.h"

namespace ldv {

namespace {

std::uint64_t Rotate_Left(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void XoshiroRandom::Seed(std::uint64_t seed) {
  // Splitmix64 spreads the seed over the four words; it never gives four zeros, the one state
  // xoshiro cannot leave.
  for (std::uint64_t& word : state_) {
    seed += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    word = z ^ (z >> 31);
  }
}

double XoshiroRandom::Next() {
  std::array<std::uint64_t, 4>& s = state_;
  const std::uint64_t result = Rotate_Left(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotate_Left(s[3], 45);
  // 53 bits fit a signed number, whose conversion is one instruction.
  return static_cast<double>(static_cast<std::int64_t>(result >> 11)) * (1.0 / 9007199254740992.0);
}

}  // namespace ldv
