/*
 * Splits a break in two: CalcBreak changes the state that the rules read, and TakeDamage plays the
 * sound, shake, debris and minimap change. Assemble rebuilds a block that is already broken by
 * running CalcBreak and then SpawnAshpile, without the sound or the shake.
 */
#include "turn/blocks/block_breakable.h"

#include "core/scenes/shortcuts.h"
#include "enemies/path/path_node.h"
#include "engine/render/effects/particle_system.h"
#include "map/camera/camera_controller.h"
#include "map/level/map_controller.h"
#include "map/minimap/minimap_manager.h"
#include "presentation/sorting/order_layer_above.h"
#include "turn/blocks/block_movable.h"

namespace Drov::inline Element {

void BlockBreakable::Describe(Engine::Fields<BlockBreakable>& fields) {
  fields.Add("hitBlockAudio", &BlockBreakable::hitBlockAudio_)
      .Add("deathParticle", &BlockBreakable::deathParticle_)
      .Add("ashpilePrefab", &BlockBreakable::ashpilePrefab_);
}

void BlockBreakable::Awake() {
  TransformEntity::Awake();
  // Made under this object, so that SpawnAshpile meets it among the children.
  ashpileInstance_ = ashpilePrefab_.InstantiateInactive(Self());
}

void BlockBreakable::SetIsActive(bool active) {
  TransformEntity::SetIsActive(active);
  // A movable block on the same object has its own active state, which must follow this one.
  if (auto* movable = Self()->Get<BlockMovable>()) movable->SetIsActive(active);
}

GridPosition BlockBreakable::Destination() const {
  const auto* movable = Self()->Get<BlockMovable>();
  return movable ? movable->NextPosition() : CurrentPosition();
}

void BlockBreakable::Assemble(GridPosition pos, bool isActive) {
  SetCurrentPosition(pos);
  SetIsActive(isActive);
  if (isActive) return;
  CalcBreak();
  SpawnAshpile();
}

void BlockBreakable::CalcBreak() {
  SetIsActive(false);
  // A block broken in mid-push frees the cell it is heading for. Pushed from (2,3) to (3,3), it
  // still has (2,3) as its current position, but (3,3) becomes walkable.
  Level().Tile(Destination()).Walkable = true;
}

void BlockBreakable::TakeDamage() {
  PlayRandomSound(hitBlockAudio_);
  CameraController& camera = *CameraController::Instance();
  camera.ShakeCamera(camera.BlockBreakShake);
  SpawnAshpile();
  MinimapManager::SetElementActive(Destination(), false);
}

void BlockBreakable::SpawnAshpile() {
  if (auto* sorter = Self()->Get<OrderLayerAbove>()) sorter->SetEnabled(false);
  // Hides every child but the ashpile, which is shown, and the particle object, which keeps its
  // state because the debris plays from it.
  for (Engine::Object* child : Self()->Children()) {
    if (child != deathParticle_) child->SetActive(child == ashpileInstance_);
  }
  if (!deathParticle_) return;
  if (auto* debris = deathParticle_->Get<Engine::ParticleSystem>()) debris->Play();
}

}  // namespace Drov::inline Element
