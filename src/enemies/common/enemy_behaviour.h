#pragma once

#include <vector>

#include "core/entities/animated_entity.h"
#include "core/time/game_time.h"
#include "enemies/common/attack_type.h"
#include "presentation/sound/sound_clip.h"

namespace Engine {
class ParticleSystem;
}

namespace Drov {

class MultiPartLayerArranger;

inline namespace Enemy {

class EnemyHealthCounter;
struct Path;

/// Every enemy, crystal and boss. The roster calls it phase by phase, and waits in the calculation,
/// the move and the turn's end until it has reported ready: a kind that overrides those still must.
///
/// Its first child is "character", whose own first child is the body. Health counts half hearts.
class EnemyBehaviour : public AnimatedEntity {
 public:
  static void Describe(Engine::Fields<EnemyBehaviour>& fields);

  // Life cycle (enemy_behaviour.cpp)

  void Awake() override;
  void Start() override;
  void Update() override;
  /// Back to full health, with nothing pending.
  void WakeUp();
  /// Restores it from a saved room.
  virtual void Assemble(GridPosition pos, bool isActive, int currentLife);

  /// For the clips; each kind gives them its own meaning.
  virtual void Event1() {}
  virtual void Event2() {}
  virtual void Event3() {}
  virtual void Event4() {}

  // The turn (enemy_turn.cpp)

  virtual void OnTurnStart() { resetStun_ = true; }
  /// Asks for a path and plans the first step.
  virtual Engine::Routine ResolveMovementCalculation();
  virtual Engine::Routine OnPostMovementCalculation();
  void OnCompletePathMove(const Path& path);
  /// Everyone's next cell is settled.
  virtual void OnEnemiesCalculationReady() {}
  virtual void Move();
  virtual void OnTurnEnd();
  virtual void OnPostDamage() { ReportReady(); }
  /// Catches up on whatever a turn that was cut short has left open.
  virtual void FinishTurn();
  virtual void FinishPosition();

  // Attacking (enemy_attack.cpp)

  virtual void CheckHitToEntities() { CheckHitPlayer(); }
  /// Marks the coming hit, and locks the input until the turn ends.
  virtual void CheckHitPlayer();
  virtual void ResolveAttack();
  /// For the attack clip: the blow lands, and the clip ends.
  virtual void VisualHitPlayer();
  virtual void FinishEnemyAttack();
  bool IsMelee() const { return range_ == 1; }

  // Being hit (enemy_damage.cpp)

  /// The first half of a hit: decides whether it will break the shield, stun or kill.
  virtual void ResolveDamageCalculation(AttackType attackType, int dmgValue, bool stun,
                                        bool countIfKilled);
  /// The second half: the blow lands.
  virtual void TakeDamage(int damageValue, AttackType attackType, bool stun);
  /// Takes back a punch that was calculated but will never land.
  void CallOffPunch(int dmgValue);
  void AddToDamageList(AttackType type);
  /// For the ends of the clips.
  virtual void FinishEnemyHit();
  virtual void FinishEnemyHitSlash();
  virtual void FinishEnemyShield();
  void GainShield();
  void LoseShield();
  /// The stun that follows outlasts this turn.
  void SetReturnDamage();
  void DisableStun();
  void SetStunAnimation(AnimatorMap::Bool anim, bool animationState);
  /// Pulses red for as long as one health point is left.
  void TintSprite();
  void ClearHealthCounter();

  // Dying (enemy_death.cpp)

  virtual void Kill();
  /// `isDead`: it died in an earlier visit, so only the remains are shown.
  virtual void DeactivateEnemy(bool isDead);
  /// For the end of the death clip.
  virtual void FinishDeath();
  void SpawnAshpile(bool isDead);

  // State

  int HealthPoints() const { return healthPoints_; }
  int MaxHealth() const { return maxHealth_; }
  /// Refills the health too.
  void SetMaxHealth(int health) { maxHealth_ = healthPoints_ = health; }
  int Speed() const { return speed_; }
  bool HasShield() const { return shieldActive_; }
  bool IsStunned() const { return stopNextTurn_; }
  bool IsMoving() const { return isMoving_; }
  bool IsAttacking() const { return isAttacking_; }
  /// It holds its cell. One that is about to die no longer does.
  bool IsColliding() const { return isColliding_; }
  void SetIsColliding(bool colliding) { isColliding_ = colliding; }
  bool IsSummonMinion() const { return isSummonMinion_; }
  void SetIsSummonMinion(bool minion) { isSummonMinion_ = minion; }
  bool IsInvulnerable() const { return isInvulnerable_; }
  void SetIsInvulnerable(bool invulnerable) { isInvulnerable_ = invulnerable; }
  bool IsTakingReturnDamage() const { return isTakingReturnDamage_; }
  bool WillHitPlayer() const { return willHitPlayer_; }
  bool WillTakeDamage() const { return willTakeDamage_; }
  bool WillStun() const { return willStun_; }
  bool WillTakeOmni() const { return willTakeOmni_; }
  bool WillDie() const { return willDie_; }
  bool WillLoseShield() const { return willLoseShield_; }

  /// Null for a kind without a health row.
  EnemyHealthCounter* HealthCounter() const;
  MultiPartLayerArranger* CheckLayerPlayer() const;
  void RearrangeOrder();

 protected:
  using Sounds = std::vector<SoundClip>;

  /// For the calculation and the turn's end.
  void ReportReady();
  /// For the move. A walk that outlasts its phase does not count for a later one.
  void ReportMoved();
  void SetFacesHero(bool faces);
  void SetAttackDelay();

  void Move(bool wontMove);
  Engine::Routine DoMove();
  void StartWalk();
  void OnCompleteTween(bool setReady);
  void WalkNextStep();
  bool HasPlannedStep() const;

  /// In line with where the hero stops, in range, and with nothing between them.
  bool CanReachHero() const;
  /// Draws it over the hero, if they share a row, and queues the attack clip.
  void StartAttack();
  Engine::Routine WaitForHitAnimation();

  virtual Engine::Routine DoBlinks(int numBlinks, float seconds, bool playHitAnimation,
                                   AttackType attackType, bool stun);
  virtual Engine::Routine BlinkSprites(int numBlinks);

  // Data
  bool isAgressive_ = true;
  int healthPoints_ = 1;
  int damage_ = 1;
  /// Cells a turn.
  int speed_ = 1;
  int range_ = 1;
  bool hasShield_ = false;
  bool castShieldOnStart_ = true;
  Engine::Handle<Engine::Object> shieldMain_;
  Engine::Handle<Engine::Object> shieldHitGFX_;
  SlowdownData shieldSlowdown_;
  float hideHealthCounterDelay_ = 1.5f;
  float lowHealthBlinkPeriod_ = 0.2f;
  float onDamageBlinkPeriod_ = 0.05f;
  Sounds takeDmgAudio_;
  Sounds attackAudio_;
  Sounds deathAudio_;
  SoundClip ashpileAudio_;
  Sounds loseShieldAudio_;
  bool keepCorpseAfterDeath_ = false;
  Engine::Handle<Engine::Object> deathParticle_;
  Engine::Handle<Engine::Object> stunAnimation_;
  Engine::Handle<Engine::ParticleSystem> hitGFX_;

  // Walking
  /// Seconds a cell.
  float movTime_ = 0;
  /// Which step of the path is being walked, from 1.
  int stepCount_ = 1;
  std::vector<GridPosition> previousPath_;
  std::vector<GridPosition> currentPath_;
  bool isMoving_ = false;
  bool isColliding_ = false;

  // Attacking
  /// The length of the attack clip.
  float attackDelay_ = 0;
  bool willHitPlayer_ = false;
  bool isAttacking_ = false;

  // Being hit
  int maxHealth_ = 0;
  /// Calculated, and yet to land.
  int damageToTake_ = 0;
  AttackType lastAttackType_ = AttackType::OMNI;
  bool shieldActive_ = false;
  /// Stunned.
  bool stopNextTurn_ = false;
  /// The stun ends with this turn.
  bool resetStun_ = false;
  bool willTakeDamage_ = false;
  bool willStun_ = false;
  bool willTakeOmni_ = false;
  bool willDie_ = false;
  bool willLoseShield_ = false;
  bool isTakingReturnDamage_ = false;
  int totalBlinks_ = 1;
  int ashBlinkCount_ = 5;

 private:
  void SetUpCharacter();
  template <class Function>
  void ForEachBodySprite(Function function);
  void StepToNextCell(float seconds, bool setReady);
  void ShowDamage(int damageValue, AttackType attackType, bool stun);
  bool IsOnLastHealthPoint() const { return maxHealth_ > 1 && healthPoints_ == 1; }
  Engine::Routine ChangeSpriteTint();
  Engine::Routine BlinkAndCrumble();
  void ShowBody(bool visible);
  void ShowAshpile(bool isDead);

  bool isSummonMinion_ = false;
  bool isInvulnerable_ = false;
  /// Tells a new path from the last one even when their cells are the same.
  int pathsDelivered_ = 0;
  /// The length of the death clip; 0 without one.
  float deathAnimationLength_ = 0;
  Engine::RoutineHandle redPulse_;
  Engine::Handle<Engine::Animator> stunAnimator_;
  Engine::Handle<Engine::Object> ashpileInstance_;
  Engine::Handle<Engine::Object> slashObject_;
  Engine::Handle<EnemyHealthCounter> healthCounter_;
  Engine::Handle<MultiPartLayerArranger> checkLayerPlayer_;
};

}  // namespace Enemy
}  // namespace Drov
