#include "engine/platform/call_stack.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

namespace Engine {

std::string CallerName(int framesUp) {
  std::array<void*, 64> frames{};
  const int depth = backtrace(frames.data(), frames.size());
  // A sanitizer puts frames of its own on top, so count from where this call returns to.
  int caller = 0;
  while (caller < depth && frames[caller] != __builtin_return_address(0)) ++caller;

  Dl_info symbol{};
  if (framesUp < 0 || framesUp >= depth - caller || !dladdr(frames[caller + framesUp], &symbol) ||
      !symbol.dli_sname) {
    return "";
  }
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr), std::free);
  const std::string signature = readable ? readable.get() : symbol.dli_sname;
  return signature.substr(0, signature.find_first_of("(["));
}

}  // namespace Engine
