/*
 * Kills a process with `SIGKILL` while it saves again and again, and checks that the settings file
 * then holds one complete save. The child reports each finished save through a pipe; the parent
 * kills it after a random delay, reads the last number and decodes what is on disk.
 */
#include <csignal>
#include <random>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/save/codec/save_codec.h"
#include "core/save/save_samples.h"
#include "core/save/slot/save_load.h"
#include "engine/runtime.h"
#include "engine/storage/settings.h"
#include "support/logged_lines.h"
#include "support/temp_folder.h"

namespace Drov {
namespace {

using Slot = Zor::SaveLoadSystem::SaveLoad;

/// Counts up in `LevelData.Room`, writing each number to the pipe once its save is complete.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, GameSave save, int pipe) {
  Engine::Runtime runtime({.dataFolder = folder});
  Slot slot;
  // A reference into the save itself, so each round writes a save that differs from the last by
  // its number.
  for (int& number = ++save.LevelData.Room;; ++number) {
    slot.Save(&save, {});
    runtime.Step();
    slot.RunUpdate();
    if (write(pipe, &number, sizeof number) < 0) _exit(1);
  }
}

/// Returns the number of the last save that the process saw complete.
int KillWhileSaving(const std::filesystem::path& folder, const GameSave& save, int microseconds) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("No pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("No process");
  if (child == 0) {
    close(ends[0]);
    SaveUntilKilled(folder, save, ends[1]);
  }
  // Without this the parent would hold the pipe open itself, and reading to its end would never
  // finish.
  close(ends[1]);

  int completed = 0;
  const auto hearOfASave = [&] { return read(ends[0], &completed, sizeof completed) > 0; };
  // Waits for the first complete save, so the kill falls among the saves and not into the start of
  // the process.
  EXPECT_TRUE(hearOfASave());
  usleep(microseconds);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  while (hearOfASave()) continue;
  close(ends[0]);
  return completed;
}

TEST(KilledWhileSaving, LeavesTheOldSaveOrTheNewOne) {
  const Testing::TempFolder folder;
  const Testing::LoggedLines log;
  GameSave save = SaveCodec::Decode(Testing::SaveSample("every-record.b64"));
  std::mt19937 random;
  for (int round = 0; round < 200; ++round) {
    const int completed = KillWhileSaving(folder.Path(), save, static_cast<int>(random() % 10000));

    Engine::Settings::Open(folder.Path());
    ASSERT_EQ(log.errors, std::vector<std::string>());
    const GameSave found = SaveCodec::Decode(Engine::Settings::GetString(Slot::SaveDataKey));
    // The child may have finished a save without having reported it. After hearing of 41, the disk
    // may hold 41 or 42; any other number fails the comparison below.
    save.LevelData.Room = found.LevelData.Room == completed ? completed : completed + 1;
    ASSERT_EQ(Testing::ToJson(found), Testing::ToJson(save));
  }
}

}  // namespace
}  // namespace Drov
