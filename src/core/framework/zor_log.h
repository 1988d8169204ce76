#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/base/log.h"

namespace Zor::LogSystem {

namespace Detail {
void Write(Engine::Log::Level level, std::string_view prefix, std::string_view text);

/// Cut out of the compiler's "... [with T = Outer::Name]", which works for an incomplete `T`.
template <class T>
constexpr auto SimpleName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_suffix(1);
  return name.substr(name.find_last_of(": ") + 1);
}
}  // namespace Detail

/// The logger of the class `T`, which owns it as `static constexpr ZorLog<T> Log{};`.
/// Any thread may log.
template <class T = void>
class ZorLog {
  using Level = Engine::Log::Level;

 public:
  static constexpr std::string_view ClassName() { return Detail::SimpleName<T>(); }

  void Debug(std::string_view text) const { Detail::Write(Level::Info, ClassName(), text); }
  void Warning(std::string_view text) const { Detail::Write(Level::Warning, ClassName(), text); }
  void Error(std::string_view text) const { Detail::Write(Level::Error, ClassName(), text); }

  template <class First, class... Rest>
  void Debug(std::string_view format, const First& first, const Rest&... rest) const {
    Debug(fmt::format(fmt::runtime(format), first, rest...));
  }
  template <class First, class... Rest>
  void Warning(std::string_view format, const First& first, const Rest&... rest) const {
    Warning(fmt::format(fmt::runtime(format), first, rest...));
  }
  template <class First, class... Rest>
  void Error(std::string_view format, const First& first, const Rest&... rest) const {
    Error(fmt::format(fmt::runtime(format), first, rest...));
  }
};

/// The static logger, `ZorLog<>`. A text followed by one `int` names a stack frame; any other
/// arguments are formatted into the text.
template <>
class ZorLog<void> {
 public:
  static constexpr int StackIndex = 0;

  /// "[Class.Method]" of that frame of the call stack; empty for an index of 0 or less.
  static std::string GetPrefix(int stackFrameIndex);

  static void Debug(std::string_view text, int stackFrameIndex = StackIndex);
  static void Warning(std::string_view text, int stackFrameIndex = StackIndex);
  static void Error(std::string_view text, int stackFrameIndex = StackIndex);

  template <class... Args>
  static void Debug(std::string_view format, const Args&... args) {
    Debug(fmt::format(fmt::runtime(format), args...), StackIndex);
  }
  template <class... Args>
  static void Warning(std::string_view format, const Args&... args) {
    Warning(fmt::format(fmt::runtime(format), args...), StackIndex);
  }
  template <class... Args>
  static void Error(std::string_view format, const Args&... args) {
    Error(fmt::format(fmt::runtime(format), args...), StackIndex);
  }
};

}  // namespace Zor::LogSystem

using Zor::LogSystem::ZorLog;
