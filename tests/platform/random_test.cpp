/*
 * Tests ClassicRandom with a clock the test controls, so that seeding from the time can be
 * replayed. One test walks the whole cycle from a fixed seed; the other two compare sequences
 * collected by draws to tell when the clock matters. Every reading moves the clock on, so the
 * order of readings decides which second a seeding sees.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace rl {
namespace {

// A clock that moves on a second at every reading.
class SteppingClock : public Clock {
 public:
  explicit SteppingClock(double start) : now_(start) {}
  // Hands out the time before the step: a clock started at 3600 gives 3600, then 3601.
  double timer() override {
    const double t = now_;
    now_ += 1.0;
    return t;
  }

 private:
  double now_;
};

std::vector<float> draws(Random& r, int n) {
  std::vector<float> out;
  for (int i = 0; i < n; ++i) {
    out.push_back(r.rnd());
  }
  return out;
}

TEST(ClassicRandom, EveryValueOfTheCycleOnceAndAlwaysBelowOne) {
  SteppingClock clock(0);
  ClassicRandom r(clock, 26u);
  constexpr std::uint32_t kCycle = 1u << 24;
  std::vector<bool> seen(kCycle, false);
  const std::uint32_t start = r.state();
  for (std::uint32_t i = 0; i < kCycle; ++i) {
    const float v = r.rnd();
    ASSERT_GE(v, 0.0f) << "draw " << i;
    ASSERT_LT(v, 1.0f) << "draw " << i;
    // Scaling by 2^24 is exact in a float, and the bound checked just above keeps the index inside
    // seen. With kCycle slots and no repeat in kCycle draws, every slot has been hit.
    const auto k = static_cast<std::uint32_t>(v * 16777216.0f);
    ASSERT_FALSE(seen[k]) << "value " << v << " came twice within one cycle, at draw " << i;
    seen[k] = true;
  }
  EXPECT_EQ(r.state(), start);
}

TEST(ClassicRandom, AFixedSeedReplaysAndIgnoresTheClock) {
  SteppingClock clock_a(100.5);
  SteppingClock clock_b(40000.25);
  ClassicRandom a(clock_a, 7u);
  ClassicRandom b(clock_b, 7u);
  std::vector<float> with_reseeds;
  for (int i = 0; i < 20; ++i) {
    // If this restarted the fixed seed, every draw would equal the first and differ from b's
    // unbroken run.
    a.reseed_from_clock();
    with_reseeds.push_back(a.rnd());
  }
  EXPECT_EQ(with_reseeds, draws(b, 20));

  SteppingClock clock_c(100.5);
  ClassicRandom other_seed(clock_c, 8u);
  ClassicRandom again(clock_c, 7u);
  EXPECT_NE(draws(other_seed, 20), draws(again, 20));
}

TEST(ClassicRandom, WithoutASeedEachReseedFollowsTheClock) {
  SteppingClock clock_a(3600.0);
  SteppingClock clock_b(3600.0);
  ClassicRandom a(clock_a, std::nullopt);  // seeded at 3600
  ClassicRandom b(clock_b, std::nullopt);
  const std::vector<float> first = draws(a, 10);
  EXPECT_EQ(first, draws(b, 10));
  a.reseed_from_clock();  // 3601
  const std::vector<float> after_reseed = draws(a, 10);
  SteppingClock clock_c(3601.0);
  ClassicRandom fresh(clock_c, std::nullopt);
  EXPECT_EQ(after_reseed, draws(fresh, 10));
  // Another second is another game: the sequence does not start over.
  EXPECT_NE(after_reseed, first);
}

}  // namespace
}  // namespace rl
