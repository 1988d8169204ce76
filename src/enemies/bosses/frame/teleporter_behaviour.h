#pragma once

#include "enemies/bosses/frame/boss_behaviour.h"

namespace Drov::inline Enemy {

/// A boss that can vanish from its cell and appear on another.
class TeleporterBehaviour : public BossBehaviour {
 public:
  static void Describe(Engine::Fields<TeleporterBehaviour>& fields);

  void Teleport() { Teleport(ResolveTeleportCalculation()); }
  void Teleport(GridPosition newPos);
  bool IsTeleporting() const { return isTeleporting_; }

 protected:
  /// Where to.
  virtual GridPosition ResolveTeleportCalculation() { return GridPosition::zero; }
  /// It appears again.
  virtual void OnPostTeleportEvent();

  float minimumDistance_ = 5;
  int teleportBlinks_ = 15;
  bool isTeleporting_ = false;

 private:
  /// Seconds out of sight.
  float teleportTimeDelay_ = 0.5f;
  Sounds teleportAudio_;
  Engine::Handle<Engine::Object> teleportParticle_;
};

/// A boss that flees from every hit that it survives.
class DefensiveTeleporterBehaviour : public TeleporterBehaviour {
 public:
  void OnPostDamage() override;
  void ResolveDamageCalculation(AttackType attackType, int dmgValue, bool stun,
                                bool countIfKilled) override;
  void Move() override;
  void TakeDamage(int damageValue, AttackType attackType, bool stun) override;
  void FinishEnemyHit() override;

 protected:
  GridPosition ResolveTeleportCalculation() override = 0;
  void OnPostTeleportEvent() override;
  Engine::Routine BlinkSprites(int numBlinks) override;
  Engine::Routine DoBlinks(int numBlinks, float seconds, bool playHitAnimation,
                           AttackType attackType, bool stun) override;

 private:
  Engine::Routine ReportAfterBlinking();

  bool blinkingFromTeleport_ = false;
};

}  // namespace Drov::inline Enemy
