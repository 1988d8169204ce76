/*
 * Ties a boss to the HUD's health bar and plays an effect at the hearts it loses. BossHealth lays
 * out the bar and then asks the boss to set up its BossHealthGFX, which keeps a count of hearts of
 * its own.
 */
#include "enemies/bosses/frame/boss_health.h"

#include "core/scenes/shortcuts.h"
#include "enemies/bosses/cyberlich/boss_cyberlich_behaviour.h"
#include "presentation/developer/debug_variables.h"
#include "presentation/hud/hud_controller.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Enemy {

void BossHealth::Describe(Engine::Fields<BossHealth>& fields) {
  fields.Add("bossNameEntry", &BossHealth::bossNameEntry_)
      .Add("heartFull", &BossHealth::heartFull_)
      .Add("heartEmpty", &BossHealth::heartEmpty_)
      .Add("gfxPool", &BossHealth::gfxPool_);
}

void BossHealth::CheckData() {
  if (!Self()->Get<BossBehaviour>()) throw Engine::DataError("a BossHealth needs a boss beside it");
}

void BossHealth::Start() {
  BossBehaviour& boss = *Self()->Get<BossBehaviour>();
  if (boss.HealthPoints() <= 0) return;
  auto* cyberlich = dynamic_cast<BossCyberlichBehaviour*>(&boss);
  if (cyberlich && DebugVariables::DebugFlags[DebugVariables::Flags::BOSS_CAP_HEALTH]) {
    // Halved before the bar is set up, so that the bar shows the lowered maximum. The division
    // drops the remainder: 9 becomes 4.
    cyberlich->SetMaxHealth(cyberlich->MaxHealth() / 2);
    cyberlich->SetFinalPhaseLifeCap(1);
  }
  Hud().SetupBossHealth(bossNameEntry_, boss.MaxHealth(), heartEmpty_, heartFull_);
  boss.SetupHealthGFX(gfxPool_);
}

void BossHealthGFX::Setup(int health, PoolMap gfxPool) {
  currentHealth_ = health;
  gfxPool_ = gfxPool;
  const auto& slots = Hud().BossHealthControllerTransform()->Children();
  hudIconTransforms_.assign(slots.begin(), slots.end());
}

void BossHealthGFX::SpawnDamageGFX(int damage) {
  // Damage beyond what is left is cut off: with 3 hearts and a damage of 5, left is 0 and the loop
  // visits hearts 2, 1 and 0.
  const int left = std::clamp(currentHealth_ - damage, 0, currentHealth_);
  if (Hud().BossHealthControllerTransform()->Parent()->ActiveSelf()) {
    for (int heart = currentHealth_ - 1; heart >= left; --heart) {
      Grid().PlayParticleGFX(hudIconTransforms_[heart]->Position(), gfxPool_, true);
    }
  }
  // Lowered even while the bar is hidden, so later effects start at the right heart.
  currentHealth_ = left;
}

}  // namespace Drov::inline Enemy
