#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/math.h"

namespace Drov {

/// A cell of the grid. One world unit is one cell; y grows upwards.
struct GridPosition {
  int x = 0;
  int y = 0;

  static const GridPosition zero, left, right, up, down;

  constexpr GridPosition() = default;
  constexpr GridPosition(int column, int row) : x(column), y(row) {}
  /// Rounds halves to the even neighbour.
  GridPosition(float worldX, float worldY)
      : x(Engine::RoundToInt(worldX)), y(Engine::RoundToInt(worldY)) {}
  explicit GridPosition(Engine::Vec2 point) : GridPosition(point.x, point.y) {}

  /// The sign of the way from one cell to another, on each axis.
  static constexpr GridPosition GetDirection(GridPosition from, GridPosition to) {
    return {(to.x > from.x) - (to.x < from.x), (to.y > from.y) - (to.y < from.y)};
  }

  constexpr Engine::Vec2 ToVector() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  constexpr int GetHashCode() const {
    return static_cast<int>(static_cast<std::uint32_t>(x) * 397u) ^ y;
  }

  constexpr bool operator==(const GridPosition&) const = default;
  constexpr GridPosition operator+(GridPosition other) const { return {x + other.x, y + other.y}; }
  constexpr GridPosition operator-(GridPosition other) const { return {x - other.x, y - other.y}; }
  /// These two test both coordinates. They are no ordering: neither may hold.
  constexpr bool operator>=(GridPosition other) const { return x >= other.x && y >= other.y; }
  constexpr bool operator<=(GridPosition other) const { return x <= other.x && y <= other.y; }
};

inline constexpr GridPosition GridPosition::zero{0, 0};
inline constexpr GridPosition GridPosition::left{-1, 0};
inline constexpr GridPosition GridPosition::right{1, 0};
inline constexpr GridPosition GridPosition::up{0, 1};
inline constexpr GridPosition GridPosition::down{0, -1};

}  // namespace Drov

template <>
struct std::hash<Drov::GridPosition> {
  std::size_t operator()(Drov::GridPosition cell) const { return cell.GetHashCode(); }
};
