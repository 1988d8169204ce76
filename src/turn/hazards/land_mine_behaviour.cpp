/*
 * Takes one mine from countdown to fuse, fire and removal. UpdateTurn arms it at the limit,
 * CheckMineActivation lights the fuse, and Explode spreads fire over the bounds stored when it was
 * armed, then sets off mines at the ends of the cross. The active flag drops as soon as it
 * explodes, while the object can stay a little longer to show the blast.
 */
#include "turn/hazards/land_mine_behaviour.h"

#include <algorithm>

#include "core/scenes/shortcuts.h"
#include "core/utils/utils_functions.h"
#include "engine/render/effects/particle_system.h"
#include "map/level/map_controller.h"
#include "presentation/widgets/countdown_controller.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Element {
namespace {

/// In front of the figures of the mine's row.
constexpr int kEffectOrder = 200;

void Show(Engine::Object* part, bool shown, int additionalOrder) {
  if (!part) return;
  part->SetActive(shown);
  UtilsFunctions::FixedChangeOrder(part->Position().y, part, additionalOrder);
}

}  // namespace

void LandMineBehaviour::Describe(Engine::Fields<LandMineBehaviour>& fields) {
  fields.Inherit<Hazard>()
      .Add("timeBetweenGFXWaves", &LandMineBehaviour::timeBetweenGFXWaves_)
      .Add("activationGFX", &LandMineBehaviour::activationGFX_)
      .Add("landMineObject", &LandMineBehaviour::landMineObject_)
      .Add("countdownController", &LandMineBehaviour::countdownController_);
}

void LandMineBehaviour::Start() {
  Hazard::Start();
  Show(landMineObject_, true, 0);
  Show(activationGFX_, false, kEffectOrder);
  Show(explosionGFX_, false, kEffectOrder);
  if (!countdownController_) countdownController_ = Self()->GetInChildren<CountdownController>();
  if (countdownController_) countdownController_->ToggleDigit(maxTurn_ - currentTurn_, true);
}

void LandMineBehaviour::Assemble(bool isActive, int turnCounter) {
  // A negative count starts from 0, and a mine stored as inactive is taken out at once.
  currentTurn_ = std::max(turnCounter, 0);
  if (!isActive) Destroy();
}

void LandMineBehaviour::ResetCounter() {
  currentTurn_ = 0;
  willActivate_ = false;
  if (countdownController_) countdownController_->Reset();
}

bool LandMineBehaviour::UpdateTurn() {
  if (!IsActive() || maxTurn_ <= 0) return false;
  // Shows the turns left before this step is counted. With a limit of 3, successive calls pass 3,
  // 2 and 1, and the third arms the mine. Later calls keep the count at 3 and mark the targets
  // afresh.
  if (countdownController_) countdownController_->UpdateTimer(maxTurn_ - currentTurn_);
  if (currentTurn_ < maxTurn_) ++currentTurn_;
  if (currentTurn_ >= maxTurn_) PrepareActivation();
  return true;
}

void LandMineBehaviour::PrepareActivation() {
  willActivate_ = true;
  currentBounds_ = MarkTargets(FourWayAttackUtils::kBothDirections);
}

bool LandMineBehaviour::CheckMineActivation() {
  if (!IsActive() || !willActivate_) return false;
  Activate();
  // Cleared once the fuse is lit, so a repeated check does not light it again.
  willActivate_ = false;
  return true;
}

void LandMineBehaviour::Activate() {
  if (countdownController_) {
    countdownController_->Reset();
    countdownController_->UpdateTimer(1);
  }
  Grid().PlayParticleGFX(activationGFX_, false);
  StartRoutine(BurnFuse());
}

Engine::Routine LandMineBehaviour::BurnFuse() {
  co_await Engine::Seconds(Grid().MineActivationDuration());
  // The room being left is saved with this mine whole, so it would go off twice.
  if (!Level().EnteringRoom()) Explode();
}

void LandMineBehaviour::Explode() {
  if (!IsActive()) return;
  // Must come before the fire spreads. Two mines at the ends of each other's crosses would
  // otherwise set each other off without end; this also makes a fuse that is still burning end
  // without effect.
  SetIsActive(false);
  willActivate_ = false;
  if (const Engine::ParticleSystem* blast = Grid().PlayParticleGFX(explosionGFX_, false)) {
    Show(landMineObject_, false, 0);
    Show(activationGFX_, false, kEffectOrder);
    // Removal hides the whole object, so it waits for a third of the blast: 1 second for one of 3.
    StartRoutine(DestroyAfter(blast->duration / 3));
  } else {
    Destroy();
  }
  SpawnFireCross();
}

Engine::Routine LandMineBehaviour::DestroyAfter(float seconds) {
  co_await Engine::Seconds(seconds);
  Destroy();
}

void LandMineBehaviour::SpawnFireCross() {
  FourWayAttackUtils::CreateGFXTiles(CurrentPosition(), PoolMap::FIRE_TILE, PoolMap::FIRE_TILE,
                                     currentBounds_, Grid().MineExplosionDuration(),
                                     timeBetweenGFXWaves_);
  // Uses the targets marked at arming, with the same delay per cell as the fire. Enemy damage is
  // cut to a whole number: damage 3 at the default multiplier of 0.5 gives 1.
  HitTargets(timeBetweenGFXWaves_);
  ChainExplosion();
}

void LandMineBehaviour::ChainExplosion() const {
  const auto [left, right, upper, lower] = currentBounds_;
  // Only the four end cells are searched, not the cells between.
  for (const GridPosition end : {left, right, upper, lower}) FindLandMineAndExplode(end);
}

void LandMineBehaviour::FindLandMineAndExplode(GridPosition cell) {
  const RecordList records = Grid().ObjectsAt(cell);  // A copy: mines leave their cell.
  std::for_each(records.rbegin(), records.rend(), [](const ObjectRecord& record) {
    auto* mine = ComponentOf<LandMineBehaviour>(*record);
    if (!mine || !mine->IsActive()) return;
    // A mine caught by fire may never have been armed, so it needs its own bounds and targets
    // first. It explodes without a fuse.
    mine->PrepareActivation();
    mine->Explode();
  });
}

void LandMineBehaviour::Destroy() {
  // The mine leaves the grid here but stays in the room's registry, where its inactive flag keeps
  // it out of the count.
  Grid().RemoveObject(ObjectData());
  Grid().CheckMineCount();
  SetIsActive(false);
  if (fromPool_) {
    InteractionsManager::ReturnGFXToPool(Self(), PoolMap::LAND_MINE);
  } else {
    Self()->SetActive(false);
  }
}

}  // namespace Drov::inline Element
