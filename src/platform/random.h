#pragma once

#include <cstdint>
#include <deque>
#include <optional>

namespace rl {

// Source of the time of day, read only to seed the random generator.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight, with a fraction.
  virtual double timer() = 0;
};

class SystemClock : public Clock {
 public:
  double timer() override;
};

// Uniform single-precision random values in [0, 1).
class Random {
 public:
  virtual ~Random() = default;
  virtual float rnd() = 0;
  // Reseeds from the clock; a fixed-seed generator ignores it.
  virtual void reseed_from_clock() = 0;
};

// The classic 24-bit linear congruential generator:
// state = (state * 16598013 + 12820163) mod 2^24, value = state / 2^24.
class ClassicRandom : public Random {
 public:
  // Without a seed the generator follows the clock whenever it is told to; with one it is
  // seeded once and clock reseeds change nothing, so a game can be replayed.
  ClassicRandom(Clock& clock, std::optional<std::uint32_t> fixed_seed);
  float rnd() override;
  void reseed_from_clock() override;
  std::uint32_t state() const { return state_; }
  bool seeded() const { return fixed_; }
  // Goes on from a saved state; a seeded game stays seeded.
  void restore(std::uint32_t state, bool seeded);

 private:
  Clock& clock_;
  bool fixed_;
  std::uint32_t state_;
};

// Hands out the values a test names, then goes on with a classic generator of seed 0.
class ScriptedRandom : public Random {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::deque<float> values) : values_(std::move(values)) {}
  void push(float v) { values_.push_back(v); }
  template <typename... T>
  void push(float v, T... rest) {
    push(v);
    push(rest...);
  }
  float rnd() override;
  void reseed_from_clock() override { ++reseeds_; }
  int draws() const { return draws_; }
  int reseeds() const { return reseeds_; }
  size_t remaining() const { return values_.size(); }

 private:
  std::deque<float> values_;
  std::uint32_t fallback_ = 0x50000;
  int draws_ = 0;
  int reseeds_ = 0;
};

}  // namespace rl
