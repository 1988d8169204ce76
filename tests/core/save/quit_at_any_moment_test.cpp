#include <iostream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/save/codec/save_codec.h"
#include "core/save/save_load_manager.h"
#include "core/save/save_samples.h"
#include "core/save/slot/save_load.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/storage/settings_file.h"
#include "engine/time/time.h"
#include "engine/time/workers.h"
#include "replay/driver/script.h"
#include "support/temp_folder.h"

namespace Drov {
namespace {

namespace fs = std::filesystem;
using Slot = Zor::SaveLoadSystem::SaveLoad;

/// The loading, a conversation, two room changes, a checkpoint and the saves that these make.
constexpr char kPlay[] = R"(level 001
tap tap tap tap tap down tap tap right up right tap right tap tap
expect /room 7
right tap down right up left up tap
expect /room 4
)";

/// The newest save the game has asked for, whether it is written yet or not.
std::string NewestSave() {
  std::string json = "none";
  if (SaveLoadManager::Instance()) {
    SaveLoadManager::Instance()->Load([&](const GameSave& save) { json = Testing::ToJson(save); });
  }
  return json;
}

std::string SaveOnDisk(const fs::path& folder) {
  if (!fs::exists(folder / "settings.txt")) return "none";
  const auto values = Engine::SettingsFile::Parse(Engine::ReadWholeFile(folder / "settings.txt"));
  const auto save = values.find(Slot::SaveDataKey);
  if (save == values.end()) return "none";
  return Testing::ToJson(SaveCodec::Decode(std::get<std::string>(save->second)));
}

/// In a copy of the process, the game is left as a closed window leaves it, with the data folder
/// copied at that moment. Gives the copy's folder.
fs::path QuitInACopy(std::optional<Replay::Session>& session, const fs::path& data,
                     const fs::path& copy) {
  Engine::Workers::JoinAll();  // A fork would copy no worker thread.
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("No process");
  if (child == 0) {
    try {
      fs::create_directories(copy);
      if (fs::exists(data)) fs::copy(data, copy, fs::copy_options::recursive);
      Engine::Settings::Open(copy);
      session.reset();
    } catch (const std::exception& error) {
      std::cerr << error.what() << '\n';
      _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "at frame " << Engine::Time::Frame();
  return copy;
}

TEST(QuitAtAnyMoment, KeepsEverySaveThatTheGameAskedFor) {
  constexpr int kEvery = 11;  // Frames; not a divisor of anything the game counts in.
  const Testing::TempFolder folder;
  const fs::path data = folder.Path() / "data";
  std::optional<Replay::Session> session(std::in_place, Replay::Options{.dataFolder = data});
  Replay::Player player(*session, Engine::DeviceKind::Keyboard);

  int quits = 0;
  std::set<std::string> saves;
  session->aroundStep = [&](const std::function<void()>& step) {
    step();
    // A save on its way to the disk is the moment that matters most.
    if (Engine::Time::Frame() % kEvery != 0 && !SaveLoadManager::IsSaving()) return;
    const std::string asked = NewestSave();
    const fs::path copy = QuitInACopy(session, data, folder.Path() / std::to_string(++quits));
    EXPECT_EQ(SaveOnDisk(copy), asked) << "at frame " << Engine::Time::Frame();
    saves.insert(asked);
    fs::remove_all(copy);
  };
  std::istringstream play(kPlay);
  std::ostringstream answers;
  Replay::Script(*session, player, answers).Run(play, "play");
  EXPECT_GT(quits, 100);
  EXPECT_GE(saves.size(), 3u) << "the level's start, and what was done in it";
}

}  // namespace
}  // namespace Drov
