// The current room's art and music.

#include <fmt/format.h>

#include "core/assets/asset_bundle_manager.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "core/utils/level_layer_arranger.h"
#include "enemies/bosses/frame/boss_behaviour.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "map/camera/camera_controller.h"
#include "map/level/map_controller.h"
#include "map/rooms/room_manager.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/sound/sound_map_manager.h"

namespace Drov::inline Map {

Engine::Template MapController::LoadAsset(const std::string& path) {
  return AssetBundleManager::LoadAsset(AssetBundleManager::BundleCurrentMap, path);
}

/// `roomNumber` counts from 1.
std::string MapController::RoomName(int roomNumber) const {
  // Pads the number to two digits: on map "03", room 7 becomes "0307" and room 12 "0312".
  return fmt::format("{}{:02}", currentMap_, roomNumber);
}

RoomManager* MapController::CurrentRoomScript() const {
  // Null while no level is loaded, as on the world map; LoadResources treats that like a level
  // without settings.
  const Engine::Object* contents = currentPrefabLevel_ ? currentPrefabLevel_->Child(0) : nullptr;
  return contents ? contents->Get<RoomManager>() : nullptr;
}

Sound::SoundMapManager* MapController::SoundMapManager() const {
  return soundMap_ ? soundMap_->Get<Sound::SoundMapManager>() : nullptr;
}

void MapController::LoadResources() {
  // `currentRoom_` counts from 0, hence the 1. The name has to be set before LoadAudioMap, which
  // looks the room up by it.
  roomLevel_ = RoomName(currentRoom_ + 1);
  // Clears the pointer before the old level goes. On the world map nothing replaces it, so
  // CurrentRoomScript then finds null and not a destroyed level.
  if (Engine::Object* previous = std::exchange(currentPrefabLevel_, nullptr)) previous->Destroy();
  if (!OnWorldMap()) {
    LoadAudioMap();
    currentPrefabLevel_ = LoadAsset(fmt::format("rooms/{}/{}/Level", currentMap_, roomLevel_))
                              .Instantiate(levelObjectsTransform_, Engine::Vec2{});
  }

  const RoomManager* room = CurrentRoomScript();
  if (backgroundSprite_) backgroundSprite_->SetActive(room != nullptr);
  if (!room) {
    // A room without settings still needs the camera put back, here without an offset; on the
    // world map the camera is left alone.
    if (!OnWorldMap()) CameraController::Instance()->ResetCameraToRoomPosition(0, 0);
    return ShowDialog();
  }
  room->StartRoom();
  room->Self()->Add<LevelLayerArranger>();
  if (backgroundSprite_) {
    backgroundSprite_->Get<Engine::SpriteRenderer>()->SetSprite(room->BackgroundSprite());
  }
}

/// Without a table, or an entry in it, the previous room's music goes on.
void MapController::LoadAudioMap() {
  const Engine::Template table = LoadAsset(fmt::format("rooms/{:0>2}/SoundMap", currentMap_));
  if (!table) return;
  // The old table goes only once its successor is known to have loaded, so a map without one keeps
  // both the table and the audio.
  if (soundMap_) soundMap_->Destroy();
  soundMap_ = table.Instantiate(levelObjectsTransform_);
  currentAudioRoom_ = SoundMapManager()->GetAudio(roomLevel_).value_or(currentAudioRoom_);
}

void MapController::PlayThemeSound() {
  const auto* boss = Engine::World::Find<BossBehaviour>();
  // A boss that is present but not yet active holds back the ambience as well as the theme.
  if (OnWorldMap() || (boss && !boss->IsActive())) return;
  SoundManager& sound = *SoundManager::Instance();
  const SoundClip& loop = currentAudioRoom_.LoopAudio;
  const bool loopIsPlaying = loop.Sfx == sound.GetTheme();
  // The intro plays on a restart, or when the loop differs from the current theme. Walking into a
  // room with the same loop therefore only adjusts the volume, and the music doesn't begin again.
  if (currentAudioRoom_.IntroAudio.Sfx && (GameGlobalVariables::restarted || !loopIsPlaying)) {
    sound.ChangeMusic(currentAudioRoom_);
  } else if (loopIsPlaying) {
    sound.ChangeThemeVolume(loop);
  } else {
    sound.PlayTheme(loop, true, false);
  }
  PlayEnvironmentalSound();
}

void MapController::PlayEnvironmentalSound() {
  SoundManager& sound = *SoundManager::Instance();
  const SoundClip& ambience = currentAudioRoom_.EnvironmentAudio;
  if (ambience.Sfx == sound.GetEnvionmental()) {
    sound.ChangeEnvironmetalVolume(ambience);
  } else {
    sound.PlayEnvironmetal(ambience, false, 1, true);
  }
}

}  // namespace Drov::inline Map
