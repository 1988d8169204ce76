/*
 * Opens asset packs directly: a missing file gives null, a readable one its entries, and a
 * truncated one an error that names it.
 */
#include "engine/storage/pack.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

using Packs = Testing::EngineTest;

TEST_F(Packs, EntriesAreSeenWhileOpenAndATruncatedFileIsNamed) {
  const std::filesystem::path source = DROV_PACKS "/other";
  EXPECT_EQ(Pack::Open(source / "missing"), nullptr);
  EXPECT_TRUE(Pack::Open(source)->Read("localization"));
  // The pack was open only within the line above, so its entries are gone again.
  EXPECT_FALSE(Assets::Contains("localization"));

  // The process id keeps test runs at the same time from sharing the copy.
  const std::filesystem::path cut = testing::TempDir() + "cut-pack-" + std::to_string(getpid());
  std::filesystem::copy_file(source, cut);
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
  EXPECT_EQ(ErrorOf([&] { Pack::Open(cut); }),
            cut.string() + ": the asset pack is damaged or unreadable");
  std::filesystem::remove(cut);
}

}  // namespace
}  // namespace Engine
