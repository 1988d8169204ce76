#include "core/scenes/shortcuts.h"

#include "core/scenes/game_manager.h"
#include "core/scenes/level_manager.h"
#include "map/level/map_controller.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/screens/director/director.h"
#include "presentation/sound/sound_manager.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov {

PlayerController* Hero() {
  const GameManager* game = GameManager::Instance();
  return game && game->LevelManager() ? game->LevelManager()->Player.Get() : nullptr;
}

bool OnWorldMap() {
  const GameManager* game = GameManager::Instance();
  return game && game->IsWorldMap();
}

MapController& Level() { return *MapController::Instance(); }
LevelManager& LevelHolder() { return *GameManager::Instance()->LevelManager(); }
InteractionsManager& Grid() { return *InteractionsManager::Instance(); }
HUDController& Hud() { return *HUDController::Instance(); }

EffectSoundSource* PlaySound(const SoundClip& clip) {
  return SoundManager::Instance()->PlaySound(clip);
}

EffectSoundSource* PlayRandomSound(std::span<const SoundClip> clips) {
  return SoundManager::Instance()->PlayRandomSound(clips);
}

void ShowFlash(std::string_view kind) {
  // The game stops a frame after the pause menu or the map opens; a blow in that frame must not
  // replace it, as nothing else would close it and give the time back.
  const ScreenBehaviour* overlay = Director::Overlay();
  if (overlay &&
      (overlay->Name() == DirectorMap::PAUSE || overlay->Name() == DirectorMap::MINIMAP)) {
    return;
  }
  Director::ShowOverlay(DirectorMap::FLASH_SCREEN, std::string(kind));
}

}  // namespace Drov
