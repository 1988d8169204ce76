/*
 * Carries a pick-up from the room's build to its collection. Setup prepares the particle object
 * that OnPick later places and plays, while Take only records the pick and hides the picture. A
 * skill's OnPick also halts the hero and triggers the stage-clear animation.
 */
#include "turn/collectibles/collectible_behaviour.h"

#include "core/scenes/shortcuts.h"
#include "engine/render/sprite_renderer.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"
#include "turn/skills/skills_manager.h"

namespace Drov::inline Element {

void CollectibleBehaviour::Describe(Engine::Fields<CollectibleBehaviour>& fields) {
  fields.Add("collected", &CollectibleBehaviour::collected_)
      .Add("particleGFX", &CollectibleBehaviour::particleGFX_);
}

void CollectibleBehaviour::Setup() { particle_ = particleGFX_.InstantiateInactive(); }

void CollectibleBehaviour::OnDisable() {
  // The particle object is made without a parent, so it has to be destroyed here.
  if (particle_) particle_->Destroy();
}

void CollectibleBehaviour::Assemble(Engine::Vec2 pos, bool picked) {
  SetCurrentPosition(GridPosition(pos));
  picked_ = picked;
  // One that was picked before is switched off whole, as it has no effect left to play.
  if (picked) Self()->SetActive(false);
}

void CollectibleBehaviour::OnPick() {
  PlayRandomSound(collected_);
  if (!particle_) return;
  particle_->SetPosition(Self()->Position());
  Grid().PlayParticleGFX(particle_, true);
}

void CollectibleBehaviour::Take() {
  picked_ = true;
  if (auto* sprite = Self()->Get<Engine::SpriteRenderer>()) sprite->SetEnabled(false);
  for (Engine::Object* child : Self()->Children()) child->SetActive(false);
}

void SkillCollectibleBehaviour::OnPick() {
  CollectibleBehaviour::OnPick();
  Hero()->StopMoving();
  // Drops the cell the hero was heading for; the tween is killed as well, or it would go on moving
  // him.
  Hero()->SetNextPosition(Hero()->CurrentPosition());
  Engine::Tween::KillTarget(Hero()->Self());
  SkillsManager::Instance()->AddPlayerSkill(Type());
  Grid().TriggerStageClearAnim();
}

}  // namespace Drov::inline Element
