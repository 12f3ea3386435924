// One seedable random source: std::mt19937, a draw being its next output
// divided by 2^32, so a seeded run draws the same on every platform.
#pragma once

#include <cstdint>
#include <random>

namespace rt {

class Random {
 public:
  explicit Random(uint32_t seed = 5489u) : gen_(seed) {}
  void seed(uint32_t s) { gen_.seed(s); }
  double next() { return static_cast<double>(gen_()) / 4294967296.0; }  // [0, 1)

 private:
  std::mt19937 gen_;
};

}  // namespace rt
