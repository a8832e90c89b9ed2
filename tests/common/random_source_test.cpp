// Tests of the random numbers of the game and its tools.
#include "common/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace ldv {
namespace {

std::vector<double> Draws(XoshiroRandom& random, int count) {
  std::vector<double> draws;
  for (int i = 0; i < count; ++i) draws.push_back(random.Next());
  return draws;
}

TEST(XoshiroRandomSource, GivesTheSameDrawsForTheSameSeedAgainAfterAnyEarlierDraws) {
  XoshiroRandom a, b;
  a.Seed(0x1234'5678'9ABC'DEF0ull);
  const std::vector<double> first = Draws(a, 1000);
  for (double x : first) {
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
  }
  Draws(b, 777);  // a seed starts afresh, whatever came before
  b.Seed(0x1234'5678'9ABC'DEF0ull);
  EXPECT_EQ(Draws(b, 1000), first);
  a.Seed(0x1234'5678'9ABC'DEF0ull);
  EXPECT_EQ(Draws(a, 1000), first);
}

TEST(XoshiroRandomSource, SeedsThatDifferInOneBitGiveUnrelatedDraws) {
  const std::uint64_t seed = 0x1234'5678'9ABC'DEF0ull;
  XoshiroRandom base;
  base.Seed(seed);
  const std::vector<double> reference = Draws(base, 1000);
  for (std::uint64_t flip : {1ull, 1ull << 31, 1ull << 32, 1ull << 63}) {
    SCOPED_TRACE(flip);
    XoshiroRandom other;
    other.Seed(seed ^ flip);
    const std::vector<double> draws = Draws(other, 1000);
    int same = 0;
    for (std::size_t i = 0; i < draws.size(); ++i) same += draws[i] == reference[i];
    EXPECT_EQ(same, 0);
  }
}

TEST(XoshiroRandomSource, SpreadsWholeNumbersEvenlyOverDirectionsAndCells) {
  // The generator turns a draw into Int(count x R): a direction of four, a cell of up to 324.
  XoshiroRandom random;
  random.Seed(99);
  std::array<int, 4> directions{};
  for (int i = 0; i < 40000; ++i) ++directions[static_cast<int>(4 * random.Next())];
  for (int d = 0; d < 4; ++d) {
    EXPECT_GT(directions[d], 9600) << d;
    EXPECT_LT(directions[d], 10400) << d;
  }
  std::array<int, 324> cells{};
  for (int i = 0; i < 32400; ++i) ++cells[static_cast<int>(324 * random.Next())];
  for (int k = 0; k < 324; ++k) {
    EXPECT_GT(cells[k], 50) << k;
    EXPECT_LT(cells[k], 150) << k;
  }
}

}  // namespace
}  // namespace ldv
