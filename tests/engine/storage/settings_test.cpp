/*
 * Writes settings to a temporary folder and reads them back after closing and reopening the store,
 * which is static and shared by all tests. Besides plain round trips it covers files that can't be
 * parsed, which are set aside under a new name, and a save that fails halfway, which must leave
 * the old file as it was.
 */
#include "engine/storage/settings.h"

#include <csignal>
#include <numeric>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/storage/files.h"
#include "support/logged_lines.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StoredSettings : public testing::Test {
 protected:
  void SetUp() override { Settings::Open(folder.Path()); }
  // Closing also writes unsaved values, so the tests need no Save before it.
  void Restart() {
    Settings::Close();
    Settings::Open(folder.Path());
  }

  Testing::TempFolder folder;
  Testing::LoggedLines log;
  // Built from folder, so it must be declared after it.
  const std::filesystem::path file = folder.Path() / Settings::kFileName;
};

TEST_F(StoredSettings, SurviveARestartWhateverTheirBytes) {
  std::string everyByte(256, '\0');
  std::iota(everyByte.begin(), everyByte.end(), '\0');
  // Key and value hold all 256 byte values. The text added to the value looks like an escape and
  // like the line that ends a file, and must be taken for neither.
  Settings::SetString(everyByte, everyByte + "%41\nend\n");
  Settings::SetString("", "");
  // The smallest int, written as a subtraction because 2147483648 does not fit an int literal.
  Settings::SetInt("Count", -2147483647 - 1);
  Settings::SetFloat("Volume", 0.1f * 3);
  Settings::SetInt("Gone", 1);
  Restart();
  // Deleted only after a restart, so the entry has to vanish from the file and not just from
  // memory.
  Settings::Delete("Gone");
  Restart();

  EXPECT_EQ(Settings::GetString(everyByte), everyByte + "%41\nend\n");
  EXPECT_TRUE(Settings::Has(""));
  EXPECT_EQ(Settings::GetInt("Count"), -2147483647 - 1);
  EXPECT_EQ(Settings::GetFloat("Volume"), 0.1f * 3);
  // Asking for a float as an int gives the fallback.
  EXPECT_EQ(Settings::GetInt("Volume", 7), 7);
  EXPECT_FALSE(Settings::Has("Gone"));
  EXPECT_THAT(log.errors, ElementsAre());
}

// The texts are empty, lack the end line, have a stray character after a number, cut an escape
// short, or go on after the end.
TEST_F(StoredSettings, SetEachUnreadableFileAsideAndCarryOn) {
  const std::string broken[] = {"", "int A 1\n", "int A 1x\nend\n", "text A %4\nend\n",
                                "end\nint A 1\n"};
  for (const std::string& text : broken) {
    ReplaceFile(file, text);
    log.errors.clear();
    Settings::Open(folder.Path());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr(file))) << text;
    EXPECT_FALSE(Settings::Has("A"));
    Settings::SetInt("B", 2);
    Restart();
    EXPECT_EQ(Settings::GetInt("B"), 2);
  }
  // The files set aside are numbered from 1 in the order they were met, and each keeps its exact
  // contents.
  int number = 0;
  for (const std::string& text : broken) {
    EXPECT_EQ(ReadWholeFile(file.string() + ".unreadable-" + std::to_string(++number)), text);
  }
}

TEST_F(StoredSettings, KeepTheOldFileWhenTheDiskFillsAndTryAgainLater) {
  Settings::SetString("Name", "old");
  Settings::Save();
  const std::string before = ReadWholeFile(file);

  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops to 100 bytes; the hard limit stays, so the usual one can be restored
  // below.
  const rlimit tiny{100, usual.rlim_max};
  // Going over the limit raises a signal that would end the process; ignored, it lets the write
  // fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  Settings::SetString("Name", std::string(1000, 'n'));
  setrlimit(RLIMIT_FSIZE, &tiny);
  EXPECT_THAT(Settings::Save, testing::ThrowsMessage<std::runtime_error>(HasSubstr(file)));
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(ReadWholeFile(file), before);

  Restart();
  // The failed save did not lose the new value: it stayed in memory and was written on closing.
  EXPECT_EQ(Settings::GetString("Name"), std::string(1000, 'n'));
}

}  // namespace
}  // namespace Engine
