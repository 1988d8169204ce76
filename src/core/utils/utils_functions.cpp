/*
 * Holds stateless helpers for grid cells, number tests and text. The directional steps lead back
 * to two methods: GetLeft calls GetRight and GetDown calls GetUp, each with a negated amount. The
 * clockwise and counterclockwise turns read the same direction array and wrap at its ends.
 */
#include "core/utils/utils_functions.h"

#include <bit>

#include <fmt/format.h>

#include "core/tiled/check_type.h"

namespace Drov::inline Utils {

using Engine::Vec2;

bool UtilsFunctions::IsAlignedInsideRange(GridPosition a, GridPosition b, int range) {
  // Cells (2,3) and (2,5) pass with a range of 2; a diagonal neighbour fails at any range.
  return (a.x == b.x && std::abs(a.y - b.y) <= range) ||
         (a.y == b.y && std::abs(a.x - b.x) <= range);
}

bool UtilsFunctions::IsTileAdjacent(GridPosition a, GridPosition b) {
  return IsAlignedInsideRange(a, b, 1);
}

GridPosition UtilsFunctions::GetNextPositionClockwise(GridPosition pos) {
  const auto found = std::ranges::find(CircularPositions, pos);
  // `find` yields `end()` for an unknown value. That and the last entry both fail the test, so
  // neither is read past the end.
  return found < CircularPositions.end() - 1 ? *(found + 1) : CircularPositions.front();
}

GridPosition UtilsFunctions::GetNextPositionCounterClockwise(GridPosition pos) {
  const auto found = std::ranges::find(CircularPositions, pos);
  // For an unknown value `found` is `end()`, and the entry before it is the last one, the same as
  // for the first direction.
  return found == CircularPositions.begin() ? CircularPositions.back() : *(found - 1);
}

bool UtilsFunctions::replaceableElement(std::string_view element) {
  return CheckType::IsDoorType(element) || CheckType::IsSwitchType(element) ||
         CheckType::IsHeroSpawner(element);
}

Vec2 UtilsFunctions::GetLeft(Vec2 position, float rotation, int blockAmount) {
  return GetRight(position, rotation, -blockAmount);
}

Vec2 UtilsFunctions::GetRight(Vec2 position, float rotation, int blockAmount) {
  // Only the sign counts: at 180 degrees x is -1, so 2 blocks to the right become -2 in x.
  const bool turned = Vec2::FromAngle(rotation).x < 0;
  return position + GridPosition(turned ? -blockAmount : blockAmount, 0).ToVector();
}

Vec2 UtilsFunctions::GetUp(Vec2 position, int blockAmount) {
  return position + GridPosition(0, blockAmount).ToVector();
}

Vec2 UtilsFunctions::GetDown(Vec2 position, int blockAmount) {
  return GetUp(position, -blockAmount);
}

bool UtilsFunctions::V3Equal(Vec2 a, Vec2 b, float tolerancy) {
  // Compares cells, not exact points. Neighbours have a squared distance of 1, so a `tolerancy` of
  // 1 still demands the same cell, and 0 matches nothing.
  const Vec2 difference = (GridPosition(a) - GridPosition(b)).ToVector();
  return Dot(difference, difference) < tolerancy;
}

bool UtilsFunctions::Between(int num, int lower, int upper, bool inclusive) {
  return inclusive ? lower <= num && num <= upper : lower < num && num < upper;
}

// In C++ -3 % 2 is -1, not 1. The bit test for even numbers works for either sign.
bool UtilsFunctions::IsNumberOdd(int number) { return number % 2 == 1; }
bool UtilsFunctions::IsNumberEven(int number) { return (number & 1) == 0; }
// The cast is needed because `has_single_bit` takes only unsigned types. Zero has no bit set and
// gives false.
bool UtilsFunctions::IsPowerOf2(int x) { return std::has_single_bit(static_cast<unsigned>(x)); }
// 5 has a bit width of 3 and gives 8; 8 has 4 and gives 16. From 2^31 on the width is 32, and the
// remainder avoids an undefined shift by 32.
std::uint32_t UtilsFunctions::NextPower2(std::uint32_t x) { return 1u << (std::bit_width(x) % 32); }

std::string UtilsFunctions::FormatTime(float time) {
  const double seconds = time;
  // Each part is floored first, as the format would round 59.7 up to 60. For 3725 the parts are 1,
  // 2 and 5.
  return fmt::format("{:02.0f}h {:02.0f}m {:02.0f}s", std::floor(seconds / 3600),
                     std::floor(std::fmod(seconds, 3600) / 60), std::floor(std::fmod(seconds, 60)));
}

std::string UtilsFunctions::FillString(std::string currentString, std::string_view fillWith,
                                       int finalSize) {
  // An empty filler would never reach the size and loop forever. A longer filler can overshoot:
  // "7" filled with "ab" to 4 becomes "abab7".
  while (!fillWith.empty() && std::ssize(currentString) < finalSize) {
    currentString.insert(0, fillWith);
  }
  return currentString;
}

bool UtilsFunctions::StringStartsWith(std::string_view a, std::string_view b) {
  return a.starts_with(b) || b.starts_with(a);
}

bool UtilsFunctions::StringEndsWith(std::string_view a, std::string_view b) {
  return a.ends_with(b) || b.ends_with(a);
}

}  // namespace Drov::inline Utils
