// Playing particle effects, and putting them away when they are over.

#include "core/pools/pool_dictionary.h"
#include "engine/render/effects/particle_system.h"
#include "presentation/options/particle_quality_controller.h"
#include "turn/cross/four_way_attack_utils.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Map {
namespace {

using Engine::Handle;
using Engine::Object;
using Engine::ParticleSystem;

// The tags group the waiting routines so that `ClearEffects` can kill them all by name.
constexpr std::string_view kParticleTag = "Particle";
constexpr std::string_view kSkullTag = "DamageSkullParticles";

Engine::Routine WaitForParticles(Handle<ParticleSystem> particles) {
  // Waits a frame before the first test, so that particles started just now are not taken for
  // finished ones. The handle is tested again after each frame, as the system may be destroyed
  // meanwhile.
  do {
    co_await Engine::NextFrame();
  } while (particles && particles->IsAlive());
}

// The effect owns these two routines, so its pointer cannot dangle.

Engine::Routine DeactivateWhenDone(Object* gfx, ParticleSystem* particles) {
  co_await WaitForParticles(particles);
  gfx->SetActive(false);
}

// `pool` must be the one the effect was taken from, since that is where it goes back to. An effect
// without a particle system cannot tell when it is over, so a fixed time stands in.
Engine::Routine ReturnWhenDone(Object* gfx, PoolMap pool, float secondsWithoutParticles) {
  if (auto* particles = gfx->GetInChildren<ParticleSystem>()) {
    co_await WaitForParticles(particles);
  } else {
    co_await Engine::Seconds(secondsWithoutParticles);
  }
  InteractionsManager::ReturnGFXToPool(gfx, pool);
}

}  // namespace

// A null result does not mean that nothing happened: an effect without a particle system has been
// made active all the same.
ParticleSystem* InteractionsManager::PlayParticleGFX(Object* gfx, bool autoDestroy) {
  if (!gfx) return nullptr;
  gfx->SetActive(true);
  auto* particles = gfx->GetInChildren<ParticleSystem>();
  if (!particles) return nullptr;

  // Pooled effects are played again and again, and the test keeps them from collecting a second
  // controller.
  if (particles->rateOverTime > 0 && !particles->Self()->Get<ParticleQualityController>()) {
    particles->Self()->Add<ParticleQualityController>();
  }
  particles->Play();
  particles->emitting = true;
  if (autoDestroy) Engine::Scheduler::Run(gfx, DeactivateWhenDone(gfx, particles), kParticleTag);
  return particles;
}

Object* InteractionsManager::PlayParticleGFX(Engine::Vec2 position, PoolMap fromPool,
                                             bool autoDestroy) {
  return PlayPooledGFX(position, fromPool, autoDestroy ? kParticleTag : "");
}

Object* InteractionsManager::PlaySkullParticleGFX(Engine::Vec2 position) {
  return PlayPooledGFX(position, PoolMap::DAMAGE_SKULL_FULL, kSkullTag);
}

/// Without a `watchTag` the effect stays out.
Object* InteractionsManager::PlayPooledGFX(Engine::Vec2 position, PoolMap fromPool,
                                           std::string_view watchTag) {
  Object* gfx = PoolDictionary::GetPoolObject(fromPool);
  if (!gfx) return nullptr;
  gfx->SetPosition(position);
  // Passes false because the routine below puts the effect away. With true, `DeactivateWhenDone`
  // would run beside it, and that one only hides the effect without returning it to its pool. The
  // position is set first so that particles start in the right place.
  PlayParticleGFX(gfx, false);
  if (!watchTag.empty()) {
    const auto seconds = static_cast<float>(defaultGFXLength_);
    Engine::Scheduler::Run(gfx, ReturnWhenDone(gfx, fromPool, seconds), watchTag);
  }
  return gfx;
}

void InteractionsManager::ReturnGFXToPool(Object* gfx, PoolMap fromPool) {
  // Without such a pool the effect is left as it is.
  if (PoolSystem* pool = PoolDictionary::GetInstance(fromPool)) pool->ReturnObjectToPool(gfx);
}

void InteractionsManager::ClearEffects() {
  // The waiting routines go first. One left running could later return an effect that the loop
  // below has already put back, perhaps while it is in use again.
  Engine::Scheduler::Kill(kParticleTag);
  Engine::Scheduler::Kill(kSkullTag);
  FourWayAttackUtils::ClearGFXTiles();
  // Nothing would return these now.
  for (const PoolMap key :
       {PoolMap::OMNI, PoolMap::DAMAGE_SKULL_FULL, PoolMap::DOOR_ACTIVATION,
        PoolMap::DAMAGE_HEART_FULL, PoolMap::DAMAGE_HEART_HALF_LEFT,
        PoolMap::DAMAGE_HEART_HALF_RIGHT, PoolMap::SKILL_GLOBAL_STUN, PoolMap::SKILL_REGEN_TRIGGER,
        PoolMap::BOSS_DAMAGE_SKULL, PoolMap::BOSS_DAMAGE_MONTY, PoolMap::BOSS_DAMAGE_MOM,
        PoolMap::CYBERLICH_ENEMY_SPAWN_PARTICLE, PoolMap::MONTY_ENEMY_SPAWN_PARTICLE,
        PoolMap::FIRE_GROUND_EXPLOSION}) {
    PoolSystem* pool = PoolDictionary::GetInstance(key);
    if (!pool) continue;
    // Not `ResetPool`, which leaves out what a pool has grown by.
    for (Object* gfx : pool->GetList()) pool->ReturnObjectToPool(gfx);
  }
}

}  // namespace Drov::inline Map
