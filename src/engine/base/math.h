#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The nearest integer; halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

/// Equal but for rounding error.
inline bool Approximately(float a, float b) {
  return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1.0f});
}

/// Not clamped: a `t` outside 0 to 1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}

/// A point or a direction; x grows to the right and y upwards.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

  float Length() const { return std::sqrt(x * x + y * y); }
  /// The zero vector stays zero.
  Vec2 Normalized() const { return *this == Vec2{} ? Vec2{} : *this / Length(); }
  static Vec2 FromAngle(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
  }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }

/// One step of a critically damped spring that reaches `target` in about `smoothTime` seconds.
/// `velocity` carries the motion from one step to the next.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

/// An axis-aligned rectangle; its edges belong to it.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2, center + size / 2};
  }
  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  /// The smallest rectangle around this one and the point.
  constexpr Rect Including(Vec2 point) const {
    return {{std::min(min.x, point.x), std::min(min.y, point.y)},
            {std::max(max.x, point.x), std::max(max.y, point.y)}};
  }
  constexpr Rect Including(const Rect& other) const {
    return Including(other.min).Including(other.max);
  }
  constexpr Rect Expanded(float margin) const {
    return {min - Vec2{margin, margin}, max + Vec2{margin, margin}};
  }
  constexpr bool Contains(Vec2 point) const { return Overlaps({point, point}); }
  constexpr bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
  }
};

/// Maps points of one space into another: the images of the two axes and of the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return origin + Direction(p); }
  /// Applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
  }
  /// A map that flattens space has no inverse; it gives the one that only undoes the move.
  Affine Inverse() const;
  /// The smallest rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const;
};

/// Channels from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace Engine
