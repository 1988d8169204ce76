/*
 * Runs the room's land mines and turrets as groups, while each element carries out its own step.
 * Mines first count down through UpdateMineTurn; CheckMinesActivation then lights the armed ones
 * and starts one shared timer that keeps onMineExplosion_ set for fuse and fire together. Turrets
 * calculate first and run afterwards, with turretsReady_ blocking a second run. Both registries
 * hold handles that can be null or inactive, so the loops test an entry before using it.
 */
#include <algorithm>

#include "core/pools/pool_dictionary.h"
#include "core/scenes/shortcuts.h"
#include "core/tiled/element_codes.h"
#include "map/camera/letterbox_manager.h"
#include "map/level/map_controller.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hazards/land_mine_behaviour.h"
#include "turn/hazards/turret_behaviour.h"

namespace Drov::inline Map {
namespace {

// An exploded mine stays registered until the room is cleared, so a pooled one that is spawned
// again may already be listed. A second entry would count it twice and step its countdown twice in
// a turn.
template <class T>
void AddOnce(InteractionsManager::Registry<T>& registry, T* element) {
  if (std::find(registry.begin(), registry.end(), element) == registry.end()) {
    registry.emplace_back(element);
  }
}

bool IsInPlay(const BaseEntity* entity) { return entity && entity->IsActive(); }

/// From the last to the first. Walks a copy, as a shot may kill a boss, who takes its turrets
/// along.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void ForEachTurret(InteractionsManager::Registry<TurretBehaviour> turrets,
                   void (TurretBehaviour::*operation)()) {
  // The test comes right before each call, so a turret put out of play by an earlier one in the
  // same pass is skipped.
  std::for_each(turrets.rbegin(), turrets.rend(), [operation](const auto& turret) {
    if (IsInPlay(turret)) (turret->*operation)();
  });
}

}  // namespace

void InteractionsManager::AddLandMine(LandMineBehaviour* mine) { AddOnce(landMines_, mine); }

void InteractionsManager::AddFireTilePool(int size) {
  if (!PoolDictionary::GetInstance(PoolMap::FIRE_TILE)) fireTilePool_.Instantiate(Self());
  // Looks the pool up again because the first lookup may have found none before the template was
  // instantiated. A pool that already existed is resized too.
  if (PoolSystem* pool = PoolDictionary::GetInstance(PoolMap::FIRE_TILE)) pool->SetSize(size);
}

int InteractionsManager::ActiveLandMineCount() const {
  return static_cast<int>(std::ranges::count_if(landMines_, IsInPlay));
}

void InteractionsManager::CheckMineCount() const {
  if (ActiveLandMineCount() == 0) OnAllMinesExploded.Raise();
}

void InteractionsManager::UpdateMineTurn() {
  bool counted = false;
  // The mine's call stands to the right of |=, so every mine takes its step even after one has
  // counted, and the sound plays once for all.
  for (LandMineBehaviour* mine : landMines_) counted |= mine && mine->UpdateTurn();
  if (counted) PlayRandomSound(mineUpdateTurnAudio_);
}

bool InteractionsManager::WillActivateMine() const {
  return std::ranges::any_of(landMines_, [](const LandMineBehaviour* mine) {
    return IsInPlay(mine) && mine->WillActivate();
  });
}

void InteractionsManager::CheckMinesActivation() {
  bool activated = false;
  for (LandMineBehaviour* mine : landMines_) activated |= mine && mine->CheckMineActivation();
  if (!activated) return;
  onMineExplosion_ = true;
  LetterboxManager::Instance()->ShowLetterbox();
  PlayRandomSound(mineActivationAudio_);
  // A fuse lit during an earlier explosion restarts the timer. With 2 seconds each for fuse and
  // fire, a second lighting at 3 seconds keeps the flag set until 7; the old routine would have
  // cleared it at 4.
  mineExplosionEvents_.Stop();
  mineExplosionEvents_ = StartRoutine(MineExplosionEvents());
}

Engine::Routine InteractionsManager::MineExplosionEvents() {
  co_await Engine::Seconds(mineActivationDuration_);
  if (!Level().EnteringRoom()) PlayRandomSound(mineExplosionAudio_);
  co_await Engine::Seconds(mineExplosionDuration_);
  onMineExplosion_ = false;
}

LandMineBehaviour* InteractionsManager::SpawnLandMine(GridPosition position, int maxTurn) {
  for (LandMineBehaviour* mine : landMines_) {
    if (IsInPlay(mine) && mine->CurrentPosition() == position) return mine;
  }
  const ObjectRecord record =
      SpawnFromPool(PoolMap::LAND_MINE, ElementsConstants::LAND_MINE, position);
  if (!record) return nullptr;
  auto* mine = ComponentOf<LandMineBehaviour>(*record);
  // Count and limit must be set before Start, which shows their difference on the countdown.
  mine->ResetCounter();
  mine->SetMaxTurn(maxTurn);
  mine->SetFromPool(true);
  mine->Start();
  AddLandMine(mine);
  return mine;
}

void InteractionsManager::AddTurret(TurretBehaviour* turret) { AddOnce(turrets_, turret); }

void InteractionsManager::RemoveTurret(const TurretBehaviour* turret) {
  std::erase(turrets_, turret);
}

void InteractionsManager::CalcTurretsPhase() {
  ForEachTurret(turrets_, &TurretBehaviour::CalcPhase);
}

void InteractionsManager::RunTurretsPhase() {
  if (turretsReady_) return;
  // Set before the turrets act, so a call made during their run returns at once.
  turretsReady_ = true;
  ForEachTurret(turrets_, &TurretBehaviour::RunPhase);
}

Engine::Object* InteractionsManager::SpawnTurret(GridPosition position, int phase) {
  const ObjectRecord record = SpawnFromPool(PoolMap::TURRET, ElementsConstants::TURRET, position);
  if (!record) return nullptr;
  auto* turret = ComponentOf<TurretBehaviour>(*record);
  turret->Assemble(phase);
  AddTurret(turret);
  return record->instance;
}

void InteractionsManager::ClearHazards() {
  // A stopped routine can no longer clear the flag, so that is done here.
  mineExplosionEvents_.Stop();
  onMineExplosion_ = false;
  // Those that have exploded are no longer on the grid, which destroys the others.
  for (const LandMineBehaviour* mine : landMines_) {
    if (mine && !mine->FromPool()) mine->Self()->Destroy();
  }
  landMines_.clear();
  turrets_.clear();
}

}  // namespace Drov::inline Map
