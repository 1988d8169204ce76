/*
 * Takes an enemy from its last blow to a heap of ash. Kill ends its attack, DeactivateEnemy plays
 * the death clip, FinishDeath blinks the body at the clip's end, and SpawnAshpile puts down the
 * heap; without a death clip the heap comes at once. An enemy that Assemble restores as inactive
 * goes through DeactivateEnemy without Kill, and so with no burst, sound or kill count.
 */
#include "core/scenes/shortcuts.h"
#include "core/utils/utils_functions.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/roster/enemies_manager.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "map/missions/missions_manager.h"

namespace Drov::inline Enemy {
namespace {

/// The rising ash is in front of whoever stands in its row.
constexpr int kAshParticleOffset = 100;

// False for null too, so callers can hand over the result of Get unchecked. Background renderers
// keep the order they have.
bool IsSortedByRow(const Engine::Renderer* renderer) {
  return renderer && renderer->Layer() != Engine::SortingLayer::Background;
}

Engine::Object* BodyOf(const Engine::Object* enemy) {
  return enemy->Child(0) ? enemy->Child(0)->Child(0) : nullptr;
}

}  // namespace

void EnemyBehaviour::Kill() {
  PlayRandomSound(deathAudio_);
  // Must come before SetIsActive(false): an inactive enemy's attack would not be taken off the
  // shared attack delay.
  FinishEnemyAttack();
  SetIsActive(false);
  isTakingReturnDamage_ = false;
  DeactivateEnemy(false);
  EnemiesManager::Instance()->DestroyEnemy(this);
  // Felled without a blow of its own, as a boss's fall takes its minions: the row goes as well.
  if (healthCounter_ && healthPoints_ > 0) {
    Invoke([this] { healthCounter_->Hide(true); }, hideHealthCounterDelay_, "FadeSprite");
  }
}

void EnemyBehaviour::DeactivateEnemy(bool isDead) {
  DisableStun();
  if (isDead) {
    SpawnAshpile(true);
  } else {
    if (auto* burst = deathParticle_ ? deathParticle_->Get<Engine::ParticleSystem>() : nullptr) {
      burst->Play();
    }
    // A shield can still be up when Kill comes without a blow.
    if (shieldActive_) LoseShield();
    if (deathAnimationLength_ > 0) {
      PlayAnimation(AnimatorMap::Bool::DEATH);
    } else {
      SpawnAshpile(false);
    }
    SetFacesHero(false);
    // Summoned minions are left out of the missions' count.
    if (!isSummonMinion_) ++MissionsManager::Instance().EnemyKilled;
    EnemiesManager::Instance()->RemoveEnemy(this);
  }
  RearrangeOrder();
}

void EnemyBehaviour::FinishDeath() { StartRoutine(BlinkAndCrumble()); }

Engine::Routine EnemyBehaviour::BlinkAndCrumble() {
  co_await BlinkSprites(ashBlinkCount_);
  SpawnAshpile(false);
}

Engine::Routine EnemyBehaviour::BlinkSprites(int numBlinks) {
  bool visible = Self()->ActiveInHierarchy();
  // From a visible body, five steps go off, on, off, on, off, and the ShowBody(true) below brings
  // it back. A period of 0 skips them all.
  for (int i = 0; i < numBlinks && onDamageBlinkPeriod_ != 0; ++i) {
    visible = !visible;
    ShowBody(visible);
    co_await Engine::Seconds(onDamageBlinkPeriod_);
  }
  ShowBody(true);
}

void EnemyBehaviour::ShowBody(bool visible) {
  Engine::Object* body = BodyOf(Self());
  if (!body) return;
  // A body without parts is switched itself; one with parts is left alone and only they are
  // switched.
  if (body->Children().empty()) body->SetActive(visible);
  for (Engine::Object* part : body->Children()) part->SetActive(visible);
}

void EnemyBehaviour::SpawnAshpile(bool isDead) {
  if (!ashpileInstance_) return;
  Engine::Object* character = Self()->Child(0);
  if (Engine::Object* shadow = character->Find("shadow")) shadow->SetActive(false);
  Self()->SetLocalRotation(0);

  if (keepCorpseAfterDeath_) {
    SetEnabled(false);
    // From the very end, or a short clip would fall, blink and sound again at every visit.
    if (isDead) SetAnimation(AnimatorMap::Bool::DEATH, 1);
  } else {
    ShowBody(false);
    character->SetActive(false);
  }
  if (!isDead) PlaySound(ashpileAudio_);
  ShowAshpile(isDead);
}

void EnemyBehaviour::ShowAshpile(bool isDead) {
  ashpileInstance_->SetLocalPosition({});
  ashpileInstance_->SetActive(true);
  auto* heap = ashpileInstance_->Get<Engine::SpriteRenderer>();
  const auto* figure = Self()->Child(0)->Get<Engine::SpriteRenderer>();
  // The heap takes over the figure's place in the drawing order; one in the background keeps its
  // own.
  if (IsSortedByRow(heap) && figure) heap->SetSortingOrder(figure->SortingOrder());

  const int rowOrder = UtilsFunctions::GetSortingOrder(Self()->Position().y);
  for (const Engine::Object* child : ashpileInstance_->Children()) {
    auto* smoke = child->Get<Engine::ParticleSystem>();
    if (smoke && isDead) smoke->Stop();
    if (IsSortedByRow(smoke)) smoke->SetSortingOrder(rowOrder + kAshParticleOffset);
  }
}

}  // namespace Drov::inline Enemy
