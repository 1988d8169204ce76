#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/entities/animated_entity.h"
#include "core/time/game_time.h"
#include "engine/base/event.h"
#include "engine/scene/template.h"
#include "presentation/sound/sound_clip.h"

namespace Engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace Engine

namespace Drov {

class MultiPartLayerArranger;
inline namespace Element {
class DoorBehaviour;
}
inline namespace Enemy {
class EnemyBehaviour;
}
inline namespace SaveLoad {
struct GameSave;
}

inline namespace Player {

class PlayerHealthGFX;

/// The hero, in levels and on the world map alike. Health counts half hearts.
class PlayerController : public AnimatedEntity {
 public:
  static constexpr int kDefaultLayerOffset = 20;

  static inline Engine::Event<> OnPlayerReposition;
  /// Only for moves that leave the cell.
  static inline Engine::Event<> OnPlayerStartMove;
  static inline Engine::Event<> OnPlayerCompleteMove;
  /// Before the health is lowered.
  static inline Engine::Event<> OnPlayerTakeDamage;
  static inline Engine::Event<> OnPlayerDeath;

  static void Describe(Engine::Fields<PlayerController>& fields);

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  /// For a new room.
  void Clear();
  /// For a new try: alive, still and at full health.
  void Restart();

  // Input (hero_input.cpp)

  /// A running turn does not close this gate by itself.
  bool CanMove() const;
  void ResetBuffer() { bufferedMove_.reset(); }
  /// The zero cell until the first move.
  GridPosition LastDirectionInput() const { return lastDirectionInput_; }
  void SetLastDirectionInput(GridPosition direction) { lastDirectionInput_ = direction; }

  // Moving (hero_movement.cpp)

  GridPosition CurrentPosition() const override {
    return heldCell_ ? *heldCell_ : AnimatedEntity::CurrentPosition();
  }
  /// Plans the slide, or refuses the move. Never waits.
  Engine::Routine ResolveMovementCalculation(GridPosition playerDirection);
  /// Ends when the slide and the punch after it have landed.
  Engine::Routine Move();
  void StopMoving();
  /// Leaves the grid's lists alone.
  void Reposition(GridPosition position);
  bool IsMoving() const { return isMoving_; }
  /// Seconds for a slide of any length.
  float MoveTime() const { return moveTime_; }
  void SetMoveTime(float seconds) { moveTime_ = seconds; }
  Engine::Ease CurrentEase() const { return currentEase_; }
  /// The slide stops against an enemy or a mine.
  bool WillBumpOnEnemy() const { return willBumpOnEnemy_; }
  void SetWillBumpOnEnemy(bool will) { willBumpOnEnemy_ = will; }
  bool WillLandOnMine() const { return willLandOnMine_; }
  void SetWillLandOnMine(bool will) { willLandOnMine_ = will; }

  // What is beside and under the hero (hero_surroundings.cpp)

  void VerifyInteractions();
  void VerifyCollectibles();
  /// Goes through an open door beside the hero.
  void ActionDoor();
  /// An automatic door is about to take the hero through.
  bool IsEnteringAutoDoor() const { return autoDoorsOpening_ > 0; }
  /// The door beside the hero after the last move, or null.
  DoorBehaviour* LastDoor() const;
  void SetLastDoor(DoorBehaviour* door);
  /// For the clips: the hands have reached the block.
  void PushBlock();
  void BreakBlock();

  // Looks (hero_looks.cpp)

  /// Only left and right turn the hero.
  void TurnTowardsDirection(GridPosition direction);
  void TurnTowardsPosition(Engine::Vec2 position);
  void TurnTowardsEntity(const BaseEntity* entity);
  void RearrangeOrder();
  /// Holds until the move ends.
  int LayerOffset() const { return layerOffset_; }
  void SetLayerOffset(int offset) { layerOffset_ = offset; }
  MultiPartLayerArranger* CheckLayerPlayer() const;
  Engine::Animator* KimAnimator() const { return GetAnimator(); }
  void EnableTrail(bool enable);
  /// Takes on the room's walk effect.
  void UpdateWalkTrail();
  void EnableSword(bool enable);
  void SetSwordAura(bool active);
  void SetReturnDamageAura(bool active);
  Engine::Object* ReturnDamageHitGFX() const { return returnDmgHitGFX_; }

  // Health (hero_health.cpp)

  int HealthPoints() const { return healthPoints_; }
  bool IsAlive() const { return isAlive_; }
  void SetLives(int lifeCount);
  /// Up to the maximum.
  void AddLife(int value);
  void RemoveLife(int damage);
  /// `enemy` may be null. `blink` has no effect.
  void TakeDamage(int damage, bool blink, EnemyBehaviour* enemy);
  void ApplyDamage(int attackDamage) { TakeDamage(attackDamage, false, nullptr); }
  bool IsTakingDamage() const { return isTakingDamage_; }
  void SetIsTakingDamage(bool taking) { isTakingDamage_ = taking; }
  void FinishPlayerHit();
  void DoDie();

  void InitShield();
  void GainShield();
  void LoseShield();
  bool HasShield() const;

  // Attacks (hero_attacks.cpp)

  void OnSwordPickup();
  void FinishSwordPickup() { StopAnimation(AnimatorMap::Bool::SWORD_PICKUP); }
  int SlashDamage() const { return slashDamage_; }
  /// Seconds between the slashes of neighbouring cells.
  float DamageTime() const { return damageTime_; }
  void AddEnemyToSlashList(EnemyBehaviour* enemy);

  /// The omni is the punch at everyone beside the cell where the hero stops.
  void AddEnemyToOmniList(EnemyBehaviour* enemy);
  /// The punch lands.
  void PlayerStartOmni() { PlayerStartOmni(omniDamage_); }
  void PlayerStartOmni(int damage);
  void FinishPlayerOmni();
  void OmniFinished() { waitOmni_ = false; }
  bool UsingOmni() const { return usingOmni_; }
  void SetUsingOmni(bool punching) { usingOmni_ = punching; }

  void ReturnDamageToLastAttacker(int damage);
  static void ShakeCamera(bool enemyWillDie, bool enemyWillLoseShield);

 private:
  using EnemyQueue = std::vector<Engine::Handle<EnemyBehaviour>>;
  using Sounds = std::vector<SoundClip>;

  /// A held direction moves once: it has to be let go before it counts again.
  struct Latch {
    GridPosition direction;
    bool canMove = true;
  };

  /// A hero need not have every piece of gear.
  static void Show(Engine::Object* gear, bool shown) {
    if (gear) gear->SetActive(shown);
  }

  // Input
  void ReleaseLatches();
  void ReadInput();
  void CastPressedSkills() const;
  bool IsPressed(GridPosition direction) const;
  void ChoosePath();
  void MoveToDirection(GridPosition dir, bool& canMove);
  void BufferInput(GridPosition direction);
  void OnCompleteTouch();

  // Moving
  bool PlanMove(GridPosition direction);
  void ShowSlide();
  void StartWalk();
  void OnCompleteMovePosition();

  // Surroundings
  bool VerifyDoors();
  void ApproachDoor(const ObjectRecord& record, DoorBehaviour& door);
  Engine::Routine AutoDoorAnimation(ObjectRecord doorElement, float waitTime);
  bool IsBeside(GridPosition cell) const;

  // Health
  void SufferDamage(int damage);
  void PlayDamageSound() const;
  Engine::Routine DoBlinks(int numBlinks, float seconds);
  static void ShowDefeatScreen();
  Engine::Routine ShowDefeatScreenOnceFree();
  static void AfterLoadSavePersistentMissionStats(GameSave save);
  void CheckReturnDamage();
  void CheckRegenBonusSkill() const;

  // Attacks
  void ResolveSlashToEnemies();
  Engine::Routine WaitAndDamageEnemy(Engine::Handle<EnemyBehaviour> enemy, float timeWait);
  void VerifyAdjacentCollision();
  void ResolveOmniToEnemies();
  void FacePunchTargets();

  // Data
  int healthPoints_ = 10;
  float moveTime_ = 0.3f;
  int omniDamage_ = 1;
  int slashDamage_ = 2;
  float damageTime_ = 0.01f;
  Engine::Ease easeKimMove_ = Engine::Ease::OutQuad;
  Engine::Ease easeKimBuffer_ = Engine::Ease::OutQuad;
  int numBlinksOnHit_ = 1;
  float blinkTime_ = 0.05f;
  float controllersensitivity_ = 0.7f;
  Engine::Handle<Engine::Object> shieldMain_;
  Engine::Handle<Engine::Object> shieldHitGFX_;
  Engine::Handle<Engine::Object> swordSprite_;
  Engine::Handle<Engine::TrailRenderer> trail_;
  Engine::Handle<Engine::Object> swordAuraGFX_;
  Engine::Handle<Engine::Object> returnDamageAuraGFX_;
  Engine::Handle<Engine::Object> returnDmgHitGFX_;
  SlowdownData shieldSlowdown_;
  Sounds moveFreeAudio_;
  Sounds moveAtkAudio_;
  Sounds deathAudio_;
  Sounds takeDmgAudio_;
  Sounds omniAudio_;
  Sounds returnDamageAudio_;
  Sounds loseShieldAudio_;
  SoundClip unlockDoorAudio_;

  // Input. Of several directions at once, the first in this order wins.
  std::array<Latch, 4> latches_{
      {{GridPosition::up}, {GridPosition::left}, {GridPosition::right}, {GridPosition::down}}};
  std::optional<GridPosition> bufferedMove_;
  GridPosition lastDirectionInput_;

  // The move
  Engine::Ease currentEase_ = Engine::Ease::OutQuad;
  Engine::Tween slide_;
  /// Where the rules see the hero while the slide is on screen ahead of them.
  std::optional<GridPosition> heldCell_;
  bool isMoving_ = false;
  bool willBumpOnEnemy_ = false;
  bool willLandOnMine_ = false;
  bool willSlashEnemy_ = false;
  /// False until the hero has moved in this room, or the door just entered would lead back.
  bool canEnterAutoDoor_ = false;
  int autoDoorsOpening_ = 0;
  Engine::Handle<DoorBehaviour> lastDoor_;
  Engine::Handle<DoorBehaviour> lastDoorOpen_;

  // The fight
  bool isAlive_ = true;
  bool isTakingDamage_ = false;
  bool waitOmni_ = false;
  bool usingOmni_ = false;
  EnemyQueue enemiesToTakeOmni_;
  EnemyQueue enemiesToTakeSlash_;
  Engine::Handle<EnemyBehaviour> lastAttackerEnemy_;

  // Looks
  int layerOffset_ = kDefaultLayerOffset;
  Engine::Handle<Engine::Object> childTransform_;
  Engine::Template walkGFX_;
  Engine::Handle<Engine::Object> walkTrail_;
  Engine::Handle<Engine::ParticleSystem> particleRenderer_;
  int maxParticles_ = 0;
  Engine::Handle<PlayerHealthGFX> healthGFXController_;
};

}  // namespace Player
}  // namespace Drov
