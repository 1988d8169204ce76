// What picking something up, or reaching a checkpoint, does to the room and the save.

#include "core/save/game_save.h"
#include "core/save/save_load_manager.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "map/checkpoints/checkpoint_element.h"
#include "map/level/map_controller.h"
#include "map/minimap/minimap_manager.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/screens/director/director_map.h"
#include "turn/collectibles/collectible_behaviour.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"
#include "turn/skills/skills_manager.h"

namespace Drov::inline Map {

void InteractionsManager::AddKey() {
  itemManager_.AddKey();
  Hud().AddKey();
}

void InteractionsManager::AddSword() {
  itemManager_.AddSword();
  // The new maximum is stored before the hero is looked up, so it holds even when there is no hero
  // yet. SetLives then reads that same value and fills the hero up to it.
  GameGlobalVariables::maxHealth = GameGlobalVariables::defaultMaxHealth;
  if (Hero()) Hero()->SetLives(GameGlobalVariables::maxHealth);
}

// Tops the count up to 55: from 52 it adds three, and from 55 or more it adds none. The loop ends
// only because AddElement raises ElementCount.
void InteractionsManager::AddMaxZevezis() {
  constexpr int kZevezisInTheGame = 55;
  while (itemManager_.ElementCount() < kZevezisInTheGame) itemManager_.AddElement();
}

void InteractionsManager::InteractWithCollectible(const ObjectProperties& obj) {
  auto* collectible = ComponentOf<CollectibleBehaviour>(obj);
  if (!collectible) return;
  // Only OnPick depends on Picked(). The item, the minimap and the doors below are handled either
  // way.
  if (!collectible->Picked()) collectible->OnPick();
  itemManager_.AddItem(obj);
  MinimapManager::ChangeElementState(obj.position, ElementState::Collected);
  OpenDoorsOfPickup(obj);
}

void InteractionsManager::AddCheckpoint(CheckpointElement* checkpoint) {
  // Register a checkpoint once. ResetOtherCheckpoints toggles per entry, so a duplicate would be
  // toggled twice.
  checkpoints_.emplace_back(checkpoint);
}

// Needs a living hero object, and an obj that carries a CheckpointElement.
void InteractionsManager::InteractWithCheckpoint(const ObjectProperties& obj,
                                                 const CheckpointStateSerializable& newCheckpoint) {
  Hero()->SetLives(GameGlobalVariables::maxHealth);
  // The result tells a fresh activation from a mere pass. Healing, resetting the others and saving
  // happen in both cases.
  if (ComponentOf<CheckpointElement>(obj)->SetCheckpointState(CheckpointState::Active)) {
    PlaySound(checkpointActivationAudio_);
    ShowFlash(DirectorMap::Params::CHECKPOINT_ACTIVATE);
    MinimapManager::ChangeElementState(obj.position, ElementState::Collected);
  } else {
    ShowFlash(DirectorMap::Params::CHECKPOINT_PASS);
    PlaySound(checkpointPassingAudio_);
  }
  ResetOtherCheckpoints(obj.instance, newCheckpoint);

  UpdateMissionStats();
  SaveCurrentRoom();
  SkillsManager::Instance()->ResetCooldown();
  Level().UpdateSaveGame();
  // Writing comes last, so that what the calls above have put into the current game is part of
  // what gets saved.
  SaveLoadManager::Instance()->Save(GameSave::CurrentGame());
}

void InteractionsManager::ResetOtherCheckpoints(const Engine::Object* reached,
                                                const CheckpointStateSerializable& newCheckpoint) {
  // The list comes first: it reports only the checkpoints that it puts out itself.
  for (const auto& other : Level().Checkpoints().ResetAll(newCheckpoint)) {
    MinimapManager::ChangeElementState(other.RoomNumber, {other.XPos, other.YPos},
                                       ElementState::Active);
  }
  for (CheckpointElement* checkpoint : checkpoints_) {
    // Entries can be null and are skipped. The reached checkpoint is recognised by its engine
    // object, so it keeps the state it was just given.
    if (checkpoint && checkpoint->Self() != reached) checkpoint->ToggleState();
  }
}

}  // namespace Drov::inline Map
