/*
 * Builds log lines from a prefix, a level label and the text; the logger without a type argument
 * takes its prefix from the calling function's name.
 */
#include "core/framework/zor_log.h"

#include <utility>

#include "engine/platform/call_stack.h"

namespace Zor::LogSystem {
namespace {

using Engine::Log::Level;

/// Removes the last part of "A::B::C" and returns it.
std::string PopName(std::string& qualified) {
  const std::size_t separator = qualified.rfind("::");
  // An unqualified name is returned whole and leaves the string empty, which `GetPrefix` reads as
  // having no class.
  if (separator == std::string::npos) return std::exchange(qualified, "");
  std::string last = qualified.substr(separator + 2);
  qualified.resize(separator);
  return last;
}

}  // namespace

void Detail::Write(Level level, std::string_view prefix, std::string_view text) {
  // Indexed by the level's numeric value, so the order must match the enumerators; `Info` is
  // printed as DEBUG.
  constexpr std::string_view kLabels[] = {"DEBUG", "WARNING", "ERROR"};
  Engine::Log::Write(level,
                     fmt::format("{} - [{}] - {}", prefix, kLabels[static_cast<int>(level)], text));
}

std::string ZorLog<>::GetPrefix(int stackFrameIndex) {
  if (stackFrameIndex <= 0) return "";
  std::string caller = Engine::CallerName(stackFrameIndex);
  // Popped in its own statement because the class can only be taken once the method is gone:
  // "A::B::C" gives "[B.C]", and a plain "C" gives "[UNKNOWN.C]".
  const std::string method = PopName(caller);
  return fmt::format("[{}.{}]", caller.empty() ? "UNKNOWN" : PopName(caller), method);
}

void ZorLog<>::Debug(std::string_view text, int stackFrameIndex) {
  Detail::Write(Level::Info, GetPrefix(stackFrameIndex), text);
}

void ZorLog<>::Warning(std::string_view text, int stackFrameIndex) {
  Detail::Write(Level::Warning, GetPrefix(stackFrameIndex), text);
}

void ZorLog<>::Error(std::string_view text, int stackFrameIndex) {
  Detail::Write(Level::Error, GetPrefix(stackFrameIndex), text);
}

}  // namespace Zor::LogSystem
