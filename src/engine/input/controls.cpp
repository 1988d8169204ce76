/*
 * Turns a key's text name into a `Key` by finding its position in a list kept in enum order.
 */
#include "engine/input/controls.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {
namespace {

// clang-format off
constexpr auto kKeyNames = std::to_array<std::string_view>({
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Return", "Escape", "Backspace", "Tab", "Space", "PageUp", "PageDown",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow"});
// clang-format on
static_assert(kKeyNames.size() == static_cast<size_t>(Key::Count));

// Taking unsigned char keeps bytes above 127 from reaching std::tolower as negative values.
bool SameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  for (size_t i = 0; i < kKeyNames.size(); ++i) {
    // Lengths must match too, so "F1" does not match "F10". "f2" is found at 37, after 26 letters,
    // 10 digits and F1, which is `Key::F2`.
    if (std::ranges::equal(kKeyNames[i], name, SameLetter)) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace Engine
