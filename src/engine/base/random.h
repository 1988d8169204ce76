#pragma once

#include <cstdint>

namespace Engine {

/// A small generator that gives the same numbers for the same seed on every platform.
class Random {
 public:
  explicit constexpr Random(std::uint64_t seed = 0) : state_(seed) {}

  /// The game's shared stream, seeded by the runtime.
  static Random& Shared() {
    static Random shared;
    return shared;
  }

  std::uint32_t Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
  }
  /// From 0 up to, but not including, 1.
  float Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }
  float Range(float low, float high) { return low + (high - low) * Value(); }
  /// From 0 up to, but not including, `count`.
  int Index(std::uint64_t count) { return static_cast<int>((Next() * count) >> 32); }

 private:
  std::uint64_t state_;
};

}  // namespace Engine
