/*
 * Connects libFuzzer to the one target that DROV_FUZZ_TARGET names at build time, with the log
 * silenced.
 */
#include <cstddef>
#include <cstdint>

#include "engine/base/log.h"
#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetSink([](Engine::Log::Level, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::DROV_FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
  return 0;
}
