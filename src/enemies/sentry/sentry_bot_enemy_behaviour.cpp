/*
 * Takes a bot from dormant through marked to awake, and keeps its beam, its tile and its group's
 * doors in step with that. Marking and waking are separate: damage marks the whole group while it
 * is being calculated, and the bots wake when the blow lands. A bot restored as awake never passes
 * through `Awaken`, so `Assemble` and `Start` do the parts it needs. The doors open again when the
 * last bot of the group dies.
 */
#include "enemies/sentry/sentry_bot_enemy_behaviour.h"

#include "core/scenes/shortcuts.h"
#include "enemies/path/path_node.h"
#include "enemies/roster/enemies_manager.h"
#include "map/level/map_controller.h"
#include "map/level/map_properties.h"
#include "turn/blocks/block_movable.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Enemy {

using Flag = AnimatorMap::Bool;

void SentryBotEnemyBehaviour::Describe(Engine::Fields<SentryBotEnemyBehaviour>& fields) {
  fields.Inherit<EnemyBehaviour>()
      .Add("awakeAudio", &SentryBotEnemyBehaviour::awakeAudio_)
      .Add("laserQuad", &SentryBotEnemyBehaviour::laserQuad_);
}

void SentryBotEnemyBehaviour::Awake() {
  EnemyBehaviour::Awake();
  SetFacesHero(false);
}

void SentryBotEnemyBehaviour::OnEnable() {
  BlockMovable::OnBlockMove.Subscribe(this, &SentryBotEnemyBehaviour::HandleObjectsInLaserLine);
}

void SentryBotEnemyBehaviour::OnDisable() { BlockMovable::OnBlockMove.Unsubscribe(this); }

void SentryBotEnemyBehaviour::Start() {
  EnemyBehaviour::Start();
  // The id is read from the record, so `SetObjectData` has to come before `Start`.
  awakeId_ = PropertiesOf(*ObjectData()).id;
  if (!IsActive()) return;
  if (isAwake_) {
    // The snapshot has its doors shut, but not that they are this fight's to open again.
    LockDoors();
  } else {
    HandleObjectsInLaserLine();
    // A dormant bot's cell is closed to path searches; `SetAwake` opens it again.
    Level().Tile(CurrentPosition()).Walkable = false;
  }
}

void SentryBotEnemyBehaviour::Assemble(GridPosition pos, bool isActive, int currentLife) {
  EnemyBehaviour::Assemble(pos, isActive, currentLife);
  if (!isActive || !isAwake_) return;
  // `Awaken` returns early for a bot that is already awake, so its looks are restored here,
  // without the sound.
  SwitchOffLaser();
  PlayAnimation(Flag::AWAKE);
  SetFacesHero(true);
}

void SentryBotEnemyBehaviour::SetAwake(bool awakeOnDamage) {
  // Calls through the roster also pass over a bot already marked, so there the first mark decides
  // `awakeOnDamage_`.
  if (isAwake_) return;
  willAwake_ = true;
  awakeOnDamage_ = awakeOnDamage;
  Level().Tile(CurrentPosition()).Walkable = true;
}

float SentryBotEnemyBehaviour::CalcAwakeningTime() const {
  constexpr int kHeadStart = 2;  // Cells.
  const int cells = std::abs(Hero()->CurrentPosition().x - CurrentPosition().x);
  // With the hero in column 4, the bot in column 9 and a damage time of 0.1, this is (5 - 2) * 0.1
  // = 0.3 seconds. At two cells or fewer it is zero or negative, which `WakeSentrybots` treats as
  // no delay.
  return Hero()->DamageTime() * static_cast<float>(cells - kHeadStart);
}

void SentryBotEnemyBehaviour::Awaken() {
  if (isAwake_) return;
  PlayRandomSound(awakeAudio_);
  SwitchOffLaser();
  SetFacesHero(true);
  willAwake_ = false;
  isAwake_ = true;
  LockDoors();
  // With the shield flag set only the clip is skipped; for the rules the bot is awake all the
  // same.
  if (!GetAnimationBool(Flag::SHIELD)) PlayAnimation(Flag::AWAKE);
}

void SentryBotEnemyBehaviour::LockDoors() const {
  Grid().CloseAllRoomDoorsWithId(awakeId_);
  Grid().SetDoorsLockedCombat(true);
}

void SentryBotEnemyBehaviour::EnemyWokeUp() {
  StopAnimation(Flag::AWAKE);
  StopAnimation(Flag::HIT);
}

void SentryBotEnemyBehaviour::ResolveDamageCalculation(AttackType attackType, int dmgValue,
                                                       bool stun, bool countIfKilled) {
  EnemyBehaviour::ResolveDamageCalculation(attackType, dmgValue, stun, countIfKilled);
  // This marks the dormant bots of the group, this one included, but wakes none: `TakeDamage` does
  // that when the blow is shown.
  EnemiesManager::Instance()->CalcSentrybotsAwakeningWithId(awakeId_, 0, true);
}

void SentryBotEnemyBehaviour::TakeDamage(int damageValue, AttackType attackType, bool stun) {
  // This wakes every marked bot, whatever its group, not just the one that was hit.
  if (!isAwake_) EnemiesManager::Instance()->ResolveSentrybotsAwakening(true);
  EnemyBehaviour::TakeDamage(damageValue, attackType, stun);
}

void SentryBotEnemyBehaviour::DeactivateEnemy(bool isDead) {
  EnemyBehaviour::DeactivateEnemy(isDead);
  // A bot that dies asleep never reaches `Awaken`, so its beam has to be taken off the grid here.
  SwitchOffLaser();
}

void SentryBotEnemyBehaviour::Kill() {
  VisualHitBlock();  // A block that is broken for the rules must not be left standing.
  EnemyBehaviour::Kill();
  // The check follows the base `Kill`, because a bot that is still active would count itself and
  // keep the doors shut.
  if (!EnemiesManager::Instance()->HasStandbotAliveWithId(awakeId_)) {
    Grid().OpenAllRoomDoorsWithId(awakeId_);
  }
}

}  // namespace Drov::inline Enemy
