#pragma once

#include <vector>

#include "core/framework/base_component.h"
#include "core/pools/pool_map.h"
#include "engine/render/sprite.h"
#include "presentation/text/hud_text_map.h"

namespace Drov::inline Enemy {

/// Puts the boss beside it on the HUD's bar.
class BossHealth : public BaseComponent {
 public:
  static void Describe(Engine::Fields<BossHealth>& fields);

  void CheckData() override;
  void Start() override;

 private:
  HUDTextMap bossNameEntry_ = HUDTextMap::BOSS_CYBERLICH;
  Engine::Sprite heartFull_;
  Engine::Sprite heartEmpty_;
  PoolMap gfxPool_ = PoolMap::BOSS_DAMAGE_SKULL;
};

/// Plays an effect at each heart that the bar loses.
class BossHealthGFX : public BaseComponent {
 public:
  void Setup(int health, PoolMap gfxPool);
  void SpawnDamageGFX(int damage);

 private:
  std::vector<Engine::Handle<Engine::Object>> hudIconTransforms_;
  int currentHealth_ = 0;
  PoolMap gfxPool_{};
};

}  // namespace Drov::inline Enemy
