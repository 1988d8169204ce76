#pragma once

#include <string_view>

#include "core/framework/singleton.h"
#include "core/save/slot/save_load.h"

namespace Drov::inline SaveLoad {

/// Where the game saves and loads. What is pending when its scene or the game ends is stored then.
class SaveLoadManager : public Singleton<SaveLoadManager> {
 public:
  using SaveCallback = Zor::SaveLoadSystem::SaveCallback;
  using LoadCallback = Zor::SaveLoadSystem::LoadCallback;

  /// Writes the play time into the save and takes it as it is now.
  void Save(GameSave& saveData, SaveCallback onComplete = {});
  /// Gives the newest save that was asked for, inside the call. It shares nothing with any other.
  void Load(const LoadCallback& onComplete) { slot_.Load(onComplete); }
  /// Saves the current game with a fresh level record; an empty `map` keeps the game's own.
  void NewLevelData(SaveCallback onComplete = {}, std::string_view map = {});
  /// Replaces the current game and the stored one with a new game.
  void DeleteSave(SaveCallback callback = {});
  void RunUpdate() { slot_.RunUpdate(); }

  /// These two need no scene.
  static bool IsSaving();
  /// Reads the save and stores it again unchanged, all inside the call.
  static void Resave();

  void Update() override { RunUpdate(); }
  void OnDestroy() override;

 private:
  Zor::SaveLoadSystem::SaveLoad slot_;
};

}  // namespace Drov::inline SaveLoad
