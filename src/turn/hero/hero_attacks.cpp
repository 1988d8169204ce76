// The slash, at the enemies that a slide passes, and the punch, at those beside its end.

#include "core/save/game_save.h"
#include "core/scenes/shortcuts.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/roster/enemies_manager.h"
#include "map/camera/camera_controller.h"
#include "map/level/map_controller.h"
#include "presentation/sorting/multi_part_layer_arranger.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Player {
namespace {

/// Empties the queue, and gives those that are still there, the last one queued first.
std::vector<EnemyBehaviour*> Drain(std::vector<Engine::Handle<EnemyBehaviour>>& queue) {
  // The queue is copied before it is cleared, so an enemy queued while the caller works through
  // the result starts a fresh queue.
  std::vector<EnemyBehaviour*> enemies(queue.rbegin(), queue.rend());
  std::erase(enemies, nullptr);
  queue.clear();
  return enemies;
}

bool CanBePunched(const EnemyBehaviour* enemy) {
  return enemy->IsActive() && !enemy->WillDie() && !enemy->IsInvulnerable() &&
         !enemy->WillTakeOmni();
}

bool IsGone(const EnemyBehaviour* enemy) {
  return !enemy || !enemy->IsActive() || enemy->HealthPoints() <= 0;
}

}  // namespace

void PlayerController::OnSwordPickup() {
  PlayAnimation(AnimatorMap::Bool::SWORD_PICKUP);
  Grid().AddSword();
  EnableSword(true);
  Level().LoadSkills(GameSave::CurrentGame());
}

// The flag makes `ShowSlide` choose the attack sound, and lasts until `Move` clears it.
void PlayerController::AddEnemyToSlashList(EnemyBehaviour* enemy) {
  enemiesToTakeSlash_.emplace_back(enemy);
  willSlashEnemy_ = true;
}

// The cuts follow the hero along his path. An enemy 5 cells away waits 3 times `damageTime_`,
// while one next to him gets a negative delay, which counts as none.
void PlayerController::ResolveSlashToEnemies() {
  constexpr float kReach = 2;  // Enemies this near are cut at once.
  for (EnemyBehaviour* enemy : Drain(enemiesToTakeSlash_)) {
    const float cells = Distance(CurrentPosition().ToVector(), enemy->CurrentPosition().ToVector());
    Engine::Scheduler::Run(this, WaitAndDamageEnemy(enemy, damageTime_ * (cells - kReach)));
  }
}

// It holds a handle, as the enemy may be destroyed during the wait; hence the check after it.
Engine::Routine PlayerController::WaitAndDamageEnemy(Engine::Handle<EnemyBehaviour> enemy,
                                                     float timeWait) {
  if (timeWait > 0) co_await Engine::Seconds(timeWait);
  if (!enemy) co_return;
  ShakeCamera(enemy->WillDie(), enemy->WillLoseShield());
  enemy->TakeDamage(slashDamage_, AttackType::SLASH, false);
}

void PlayerController::AddEnemyToOmniList(EnemyBehaviour* enemy) {
  enemiesToTakeOmni_.emplace_back(enemy);
}

// Runs while the move is planned, so both sides are judged by where they will be. It only works
// out the damage; the blow falls later, in `PlayerStartOmni`. Setting `waitOmni_` makes the move
// count as valid even when the hero stays put, and keeps `CanMove` false until `FinishPlayerOmni`.
void PlayerController::VerifyAdjacentCollision() {
  for (EnemyBehaviour* enemy : EnemiesManager::Instance()->EnemiesLastFirst()) {
    if (!CanBePunched(enemy) || !IsBeside(enemy->NextPosition())) continue;
    ResetBuffer();
    enemy->ResolveDamageCalculation(AttackType::OMNI, omniDamage_, true, true);
    waitOmni_ = true;
  }
}

void PlayerController::ResolveOmniToEnemies() {
  FacePunchTargets();
  // A queue that held nothing but dead enemies would otherwise start a punch at no one.
  std::erase_if(enemiesToTakeOmni_, IsGone);
  // With a punch already under way the new targets are hit at once, instead of starting the
  // animation again.
  if (usingOmni_) {
    PlayerStartOmni();
  } else if (enemiesToTakeOmni_.empty()) {
    OmniFinished();
  } else {
    usingOmni_ = true;
    PlayAnimation(AnimatorMap::Bool::PUNCH);
  }
}

/// The hero faces the first enemy queued, and stands in front of the last one in the same row.
void PlayerController::FacePunchTargets() {
  const EnemyBehaviour* inRow = nullptr;
  for (const EnemyBehaviour* enemy : enemiesToTakeOmni_) {
    if (!IsGone(enemy) && enemy->NextPosition().y == NextPosition().y) inRow = enemy;
  }
  if (inRow) {
    CheckLayerPlayer()->BringToFront();
    inRow->CheckLayerPlayer()->ChangeLayerWithOffset(kDefaultLayerOffset, false);
  } else {
    RearrangeOrder();
  }

  // This is also true of an empty queue, so `front` is never called on one. The first enemy may
  // still be gone while a later one is not, which is why it is tested again.
  if (std::ranges::all_of(enemiesToTakeOmni_, IsGone)) return;
  if (const EnemyBehaviour* first = enemiesToTakeOmni_.front()) {
    const bool toTheLeft = first->Self()->Position().x < Self()->Position().x;
    TurnTowardsDirection(toTheLeft ? GridPosition::left : GridPosition::right);
  }
}

void PlayerController::PlayerStartOmni(int damage) {
  // Emptying the queue also lets `Move` finish, since it waits for that.
  const std::vector<EnemyBehaviour*> targets = Drain(enemiesToTakeOmni_);
  if (targets.empty()) return;
  bool kills = false;
  for (EnemyBehaviour* enemy : targets) {
    // Asked before the damage is dealt, while it is still a forecast. One dying target is enough
    // to make the whole punch shake as a kill.
    kills = kills || enemy->WillDie();
    enemy->TakeDamage(damage, AttackType::OMNI, true);
  }
  CheckLayerPlayer()->BringToFront();
  Grid().PlayParticleGFX(NextPosition().ToVector(), PoolMap::OMNI, true);
  PlayRandomSound(omniAudio_);
  ShakeCamera(kills, false);
  ResetBuffer();
}

void PlayerController::FinishPlayerOmni() {
  StopAnimation(AnimatorMap::Bool::PUNCH);
  usingOmni_ = false;
  waitOmni_ = false;
}

void PlayerController::ReturnDamageToLastAttacker(int damage) {
  EnemyBehaviour* attacker = lastAttackerEnemy_;
  if (!attacker || attacker->IsInvulnerable()) return;
  // The damage is worked out and dealt in one go, so both calls must be given the same amount and
  // type.
  attacker->ResolveDamageCalculation(AttackType::OTHER, damage, true, true);
  attacker->TakeDamage(damage, AttackType::OTHER, true);
  PlayRandomSound(returnDamageAudio_);
}

// A kill outranks a lost shield, and a lost shield outranks a plain hit.
void PlayerController::ShakeCamera(bool enemyWillDie, bool enemyWillLoseShield) {
  CameraController& camera = *CameraController::Instance();
  camera.ShakeCamera(enemyWillDie          ? camera.EntityKillShake
                     : enemyWillLoseShield ? camera.EntityShieldLostShake
                                           : camera.EntityHitShake);
}

}  // namespace Drov::inline Player
