/*
 * Gives a scene its world map behaviour: grid size, map code, camera, hero speed and sound. Setup
 * hands the grid and the map code to the level code, and Awake finds and enables the camera's
 * follower. The rest waits for OnPlayerSpawn, since the listener, the camera and the move time all
 * need the hero.
 */
#include "map/world/world_map_properties.h"

#include "core/save/game_save.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "core/scenes/stage_controller.h"
#include "core/settings/game_global_variables.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "map/camera/camera_controller.h"
#include "map/level/map_controller.h"
#include "presentation/sound/sound_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Map {
namespace {

using Globals = GameGlobalVariables;

Engine::Camera& MainCamera() { return *GameManager::Instance()->MainCamera(); }

/// Then the clip that opens the road starts the theme.
bool BackFromFirstVictory() {
  const GameSave& save = GameSave::CurrentGame();
  const MissionStats* stats = save.GetMission(save.Map);
  // All three must hold: the saved map is won, mapCompleted is not set, and the player is
  // returning to the map. A map without a record gives false, so the theme starts at once.
  return stats && stats->completed && !Globals::mapCompleted && Globals::returnToMap;
}

}  // namespace

void WorldMapProperties::Describe(Engine::Fields<WorldMapProperties>& fields) {
  using Self = WorldMapProperties;
  fields.Add("cameraSize", &Self::cameraSize_)
      .Add("lerpVelocity", &Self::lerpVelocity_)
      .Add("playerMoveTime", &Self::playerMoveTime_)
      .Add("worldmapTheme", &Self::worldmapTheme_)
      .Add("tmx", &Self::tmx_)
      .Add("rows", &Self::rows_)
      .Add("columns", &Self::columns_)
      .Add("soundAmbienceParent", &Self::soundAmbienceParent_)
      .Add("cullingHack", &Self::cullingHack_);
}

void WorldMapProperties::Awake() {
  cameraFollow_ = MainCamera().Self()->Get<CameraPlayerFollow>();
  if (cameraFollow_) cameraFollow_->SetEnabled(true);
}

void WorldMapProperties::OnEnable() {
  MapController::OnPlayerSpawn.Subscribe(this, &WorldMapProperties::OnPlayerSpawn);
}

void WorldMapProperties::OnDisable() { MapController::OnPlayerSpawn.Unsubscribe(this); }

void WorldMapProperties::Setup() const {
  MapController::rows = rows_;
  MapController::columns = columns_;
  GameManager::Instance()->StageController()->Map = tmx_;
}

void WorldMapProperties::OnPlayerSpawn() {
  // While the intro animation plays, neither the ambience nor the theme is started here.
  if (!Globals::playingIntroAnim) {
    PlayWorldmapAmbience();
    if (!BackFromFirstVictory()) PlayWorldMapTheme(true);
  }
  UpdateProperties();

  // The listener becomes a child of the hero at offset zero, so sounds are heard from where the
  // hero stands.
  Engine::Object* ears = SoundManager::Instance()->AudioListener()->Self();
  ears->SetParent(Hero()->Self());
  ears->SetLocalPosition({});

  // The hero is moved first because the next line copies its position to the camera. Without a
  // last blip the hero stays where it spawned.
  if (const auto node = Level().LastBlipPosition()) Hero()->Reposition(*node);
  MainCamera().Self()->SetPosition(Hero()->Self()->Position());
  if (cullingHack_) cullingHack_->SetActive(true);
}

void WorldMapProperties::UpdateProperties() {
  // Without a follower on the main camera none of these settings is applied, the hero's move time
  // and the camera size included.
  if (!cameraFollow_) return;
  cameraFollow_->SetVelocity(lerpVelocity_);
  Hero()->SetMoveTime(playerMoveTime_);
  // ShrineAnimation::ResetCamera returns to this size when the last camera area asks for the
  // default.
  CameraController::Instance()->DefaultSize = cameraSize_;
  MainCamera().SetOrthographicSize(cameraSize_);
}

void WorldMapProperties::PlayWorldMapTheme(bool fade) const {
  SoundManager::Instance()->PlayTheme(worldmapTheme_, true, fade);
}

void WorldMapProperties::PlayWorldmapAmbience() const { soundAmbienceParent_->SetActive(true); }

}  // namespace Drov::inline Map
