// The hero's facing, drawing order, trail and gear.

#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "core/utils/utils_functions.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "map/level/map_controller.h"
#include "map/rooms/room_manager.h"
#include "presentation/sorting/multi_part_layer_arranger.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Player {
namespace {

constexpr float kTrailSeconds = 0.2f;
constexpr int kWalkParticlesOffset = 200;

}  // namespace

/// The art faces left.
void PlayerController::TurnTowardsDirection(GridPosition direction) {
  if (direction != GridPosition::left && direction != GridPosition::right) return;
  // Left has an x of -1 and gives a scale of 1, the art as drawn; right gives -1, which mirrors
  // it.
  Self()->SetLocalScale({static_cast<float>(-direction.x), Self()->LocalScale().y});
}

void PlayerController::TurnTowardsPosition(Engine::Vec2 position) {
  const float column = CurrentPosition().ToVector().x;
  // In the same column neither side is nearer, so he keeps his facing instead of falling through
  // to the right.
  if (position.x == column) return;
  TurnTowardsDirection(position.x < column ? GridPosition::left : GridPosition::right);
}

void PlayerController::TurnTowardsEntity(const BaseEntity* entity) {
  TurnTowardsPosition(entity->CurrentPosition().ToVector());
}

MultiPartLayerArranger* PlayerController::CheckLayerPlayer() const {
  return Self()->Get<MultiPartLayerArranger>();
}

void PlayerController::RearrangeOrder() {
  CheckLayerPlayer()->ChangeLayerWithOffset(layerOffset_, true);
  if (!particleRenderer_) return;
  const int row = UtilsFunctions::GetSortingRow(Self()->Position().y);
  // Each row has a band of `layerRange` orders, so row 3 puts the particles at 3 * `layerRange` +
  // 200.
  particleRenderer_->SetSortingOrder(row * GameGlobalVariables::layerRange + kWalkParticlesOffset);
}

void PlayerController::EnableTrail(bool enable) {
  // A duration of 0 stands for a trail that is off, and `UpdateWalkTrail` reads it that way.
  if (trail_) trail_->SetDuration(enable ? kTrailSeconds : 0);
  if (!particleRenderer_) return;
  particleRenderer_->maxParticles = enable ? maxParticles_ : 0;
  // Starting it afresh keeps it from strewing particles along the way of a jump.
  walkTrail_->SetActive(false);
  walkTrail_->SetActive(true);
}

void PlayerController::UpdateWalkTrail() {
  EnableSword(Grid().HasSword());
  const RoomManager* room = Level().CurrentRoomScript();
  const Engine::Template effect = room ? room->WalkGFX() : Engine::Template();
  // The same effect is left running. The sword is refreshed above this, so that happens even when
  // the effect stays.
  if (effect == walkGFX_) return;

  if (walkTrail_) walkTrail_->Destroy();
  walkGFX_ = effect;
  CheckLayerPlayer()->GetBodyParts();  // Collected once: the effect is not to be among them.
  walkTrail_ = effect.Instantiate(Self());
  // This becomes null when the room has no effect, so it never points into the one just destroyed.
  // `EnableTrail` relies on it too: a particle system that is set means `walkTrail_` is set.
  particleRenderer_ = walkTrail_ ? walkTrail_->GetInChildren<Engine::ParticleSystem>() : nullptr;
  if (!particleRenderer_) return;
  // The effect's own maximum is kept here, because switching the trail off overwrites it with 0.
  maxParticles_ = particleRenderer_->maxParticles;
  // An effect made while the trail is off must start silent, until `EnableTrail` restores the
  // maximum.
  if (trail_ && trail_->Duration() == 0) particleRenderer_->maxParticles = 0;
}

// Changes only the looks; the rules ask `Grid().HasSword()`.
void PlayerController::EnableSword(bool enable) {
  Show(swordSprite_, enable);
  enable ? PlayAnimation(AnimatorMap::Bool::HAVE_SWORD)
         : StopAnimation(AnimatorMap::Bool::HAVE_SWORD);
}

void PlayerController::SetSwordAura(bool active) { Show(swordAuraGFX_, active); }
void PlayerController::SetReturnDamageAura(bool active) { Show(returnDamageAuraGFX_, active); }

}  // namespace Drov::inline Player
