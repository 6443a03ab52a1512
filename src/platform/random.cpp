/*
 * Both generators advance a 24-bit state with the same step and scale it to a float; one takes its
 * start from a seed or the clock, the other first empties a queue of given values.
 */
#include "platform/random.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>

namespace rl {

namespace {
constexpr std::uint32_t kMask = 0xFFFFFF;
std::uint32_t step(std::uint32_t s) {
  // Unsigned wraparound at 2^32 does no harm, since 2^24 divides it.
  return (s * 16598013u + 12820163u) & kMask;
}
// A float holds any 24-bit integer exactly, so even 0xFFFFFF gives a value below 1.
float value_of(std::uint32_t s) {
  return static_cast<float>(s) / 16777216.0f;
}
}  // namespace

double SystemClock::timer() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() %
      1000000;
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + micros / 1e6;
}

ClassicRandom::ClassicRandom(Clock& clock, std::optional<std::uint32_t> fixed_seed)
    : clock_(clock), fixed_(fixed_seed.has_value()), state_(0x50000) {
  if (fixed_seed) {
    // The top byte is folded in before the mask drops it: 0x01000000 gives state 1, not 0.
    state_ = (*fixed_seed ^ (*fixed_seed >> 24)) & kMask;
  } else {
    reseed_from_clock();
  }
}

float ClassicRandom::rnd() {
  state_ = step(state_);
  return value_of(state_);
}

void ClassicRandom::restore(std::uint32_t state, bool seeded) {
  state_ = state & kMask;
  fixed_ = seeded;
}

void ClassicRandom::reseed_from_clock() {
  if (fixed_) {
    return;
  }
  // Mix every bit of the timer into the 24-bit state.
  const double t = clock_.timer();
  std::uint64_t bits = 0;
  std::memcpy(&bits, &t, sizeof bits);
  // Multiplying carries only upwards, so high bits are shifted down first to reach the 24 kept.
  bits ^= bits >> 29;
  bits *= 0xBF58476D1CE4E5B9ull;
  bits ^= bits >> 32;
  state_ = static_cast<std::uint32_t>(bits) & kMask;
}

float ScriptedRandom::rnd() {
  ++draws_;
  if (!values_.empty()) {
    const float v = values_.front();
    values_.pop_front();
    return v;
  }
  // Queued values leave this state untouched.
  fallback_ = step(fallback_);
  return value_of(fallback_);
}

}  // namespace rl
