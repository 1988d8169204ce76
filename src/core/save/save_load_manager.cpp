/*
 * Ties the current game and the play time counter to the save slot, which queues and stores the
 * requests.
 */
#include "core/save/save_load_manager.h"

#include "core/save/play_time_manager.h"

namespace Drov::inline SaveLoad {

void SaveLoadManager::Save(GameSave& saveData, SaveCallback onComplete) {
  // Without a counter the save keeps the play time it has.
  if (const auto* counter = PlayTimeManager::Instance()) saveData.PlayTime = counter->PlayTime();
  slot_.Save(&saveData, std::move(onComplete));
}

void SaveLoadManager::NewLevelData(SaveCallback onComplete, std::string_view map) {
  GameSave& game = GameSave::CurrentGame();
  // A fresh object brings new shared records, so those that a level still holds are not touched.
  game.LevelData = {};
  if (!map.empty()) game.Map = map;
  Save(game, std::move(onComplete));
}

void SaveLoadManager::DeleteSave(SaveCallback callback) {
  GameSave::SetCurrentGame({});
  // Otherwise the next `Save` would write the old game's time into the new one.
  if (auto* counter = PlayTimeManager::Instance()) counter->Reset();
  slot_.Save(&GameSave::CurrentGame(), std::move(callback));
}

bool SaveLoadManager::IsSaving() { return Instance() && Instance()->slot_.IsBusy(); }

void SaveLoadManager::Resave() {
  // Serves when there is no manager; the flush below empties its queue before it goes out of
  // scope.
  Zor::SaveLoadSystem::SaveLoad spare;
  auto& slot = Instance() ? Instance()->slot_ : spare;
  slot.Load([&](const GameSave& save) { slot.Save(&save, {}); });
  slot.GetSaveLoad().Flush();
}

void SaveLoadManager::OnDestroy() {
  Singleton::OnDestroy();
  // The queue goes away with `slot_`, so what is still pending has to be stored here.
  slot_.GetSaveLoad().Flush();
}

}  // namespace Drov::inline SaveLoad
