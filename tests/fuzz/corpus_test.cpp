/*
 * Replays stored inputs through the fuzz targets as ordinary tests, one folder for each target.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "fuzz/fuzz_targets.h"

namespace Fuzz {
namespace {

/// Inputs named "bad-..." must be refused, and all others accepted.
void Replay(const char* folder, bool (*target)(std::string_view)) {
  const auto corpus = std::filesystem::path(DROV_TEST_DATA) / "../fuzz/corpus" / folder;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    const std::string name = entry.path().filename();
    // An expectation rather than an assertion, so one wrong file is named and the others still
    // run. An exception that leaves the target fails the test too.
    EXPECT_EQ(target(Engine::ReadWholeFile(entry)), !name.starts_with("bad-")) << name;
  }
}

TEST(FuzzCorpus, Save) { Replay("save", Save); }
TEST(FuzzCorpus, Map) { Replay("map", Map); }
TEST(FuzzCorpus, Localization) { Replay("localization", Localization); }

}  // namespace
}  // namespace Fuzz
