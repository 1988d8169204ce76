#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose enumerators can be named in data and listed at run time:
///
///     ENGINE_ENUM(Facing, Left, Right = 10);
///
/// Values must be plain decimal numbers. Inside a class, use `ENGINE_MEMBER_ENUM`.
#define ENGINE_ENUM(Name, ...) ENGINE_DETAIL_ENUM(inline, Name, __VA_ARGS__)
#define ENGINE_MEMBER_ENUM(Name, ...) ENGINE_DETAIL_ENUM(friend, Name, __VA_ARGS__)
#define ENGINE_DETAIL_ENUM(linkage, Name, ...)                               \
  enum class Name;                                                           \
  [[maybe_unused]] linkage constexpr std::string_view EnumeratorList(Name) { \
    return #__VA_ARGS__;                                                     \
  }                                                                          \
  enum class Name { __VA_ARGS__ }

namespace Engine {

template <class E>
concept NamedEnum = requires(E value) {
  EnumeratorList(value);
};

struct Enumerator {
  std::string_view name;
  std::string lowerCaseName;
  int value = 0;
};

namespace Detail {
std::vector<Enumerator> ParseEnumerators(std::string_view list);
const Enumerator& EnumeratorOf(const std::vector<Enumerator>& all, int value);
}  // namespace Detail

/// In declaration order.
template <NamedEnum E>
const std::vector<Enumerator>& Enumerators() {
  static const std::vector<Enumerator> all = Detail::ParseEnumerators(EnumeratorList(E{}));
  return all;
}

/// Empty for a value that has no enumerator.
template <NamedEnum E>
std::string_view EnumName(E value) {
  return Detail::EnumeratorOf(Enumerators<E>(), static_cast<int>(value)).name;
}

template <NamedEnum E>
const std::string& LowerCaseName(E value) {
  return Detail::EnumeratorOf(Enumerators<E>(), static_cast<int>(value)).lowerCaseName;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const Enumerator& enumerator : Enumerators<E>()) {
    if (enumerator.name == name) return static_cast<E>(enumerator.value);
  }
  return std::nullopt;
}

}  // namespace Engine
