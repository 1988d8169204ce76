/*
 * Checks where log lines end up once the log is kept in a file: the file itself, the older file
 * set aside next to it, and the terminal. A temporary file stands in for the terminal so that its
 * text can be read back. The log's sink is shared by the whole process, so the fixture resets it
 * after each test.
 */
#include "engine/base/log_file.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream stream{std::string(text)};
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream stream(file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

class LogFileTest : public testing::Test {
 protected:
  ~LogFileTest() override {
    // The sink may still write to `terminal_`, so it has to go before the stream is closed.
    Log::SetSink({});
    std::fclose(terminal_);
  }

  std::vector<std::string> Terminal() const {
    std::rewind(terminal_);
    std::string text;
    // `c` is an int so that EOF stays distinct from a byte of 255.
    for (int c; (c = std::fgetc(terminal_)) != EOF;) text.push_back(static_cast<char>(c));
    return Lines(text);
  }

  Testing::TempFolder folder_;
  std::filesystem::path file_ = folder_.Path() / "log.txt";
  std::FILE* terminal_ = std::tmpfile();
};

TEST_F(LogFileTest, KeepsEveryLineAndShowsOnlyWarningsAndErrors) {
  Log::KeepInFile(file_, terminal_);
  Log::Info("loaded the map");
  Log::Warning("no controller");
  Log::Error("the pack is damaged");

  EXPECT_THAT(Lines(Read(file_)),
              ElementsAre(EndsWith(" loaded the map"), EndsWith(" no controller"),
                          EndsWith(" the pack is damaged")));
  EXPECT_THAT(Terminal(), ElementsAre("no controller", "the pack is damaged"));
}

TEST_F(LogFileTest, KeepsTheRunBeforeAndSetsAsideAFileThatGrowsTooLarge) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // log takes over the file.
  std::ofstream(file_) << "the run before\n";
  constexpr std::uintmax_t kLimit = 200;
  Log::KeepInFile(file_, terminal_, kLimit);
  EXPECT_EQ(Read(Log::OldFile(file_)), "the run before\n");
  EXPECT_EQ(Log::OldFile(file_).filename(), "log.old.txt");

  // Forty lines of at least 19 bytes make 760, more than three files of 200, so the first
  // set-aside file has itself been replaced.
  for (int line = 0; line < 40; ++line) Log::Info(fmt::format("line {:02} of the run", line));
  EXPECT_LE(std::filesystem::file_size(file_), kLimit);
  EXPECT_LE(std::filesystem::file_size(Log::OldFile(file_)), kLimit);
  EXPECT_THAT(Read(file_), HasSubstr("line 39"));
  EXPECT_THAT(Read(Log::OldFile(file_)), testing::Not(HasSubstr("line 00")));
  EXPECT_THAT(Terminal(), IsEmpty());
}

TEST_F(LogFileTest, ShowsEveryLineWhereTheFileCannotBeWritten) {
  const std::filesystem::path nowhere = folder_.Path() / "missing" / "log.txt";
  Log::KeepInFile(nowhere, terminal_);
  Log::Info("loaded the map");
  // With no file to hold them, even information lines go to the terminal, after one that names the
  // path.
  EXPECT_THAT(Terminal(), ElementsAre(HasSubstr(nowhere.string()), "loaded the map"));
}

}  // namespace
}  // namespace Engine
