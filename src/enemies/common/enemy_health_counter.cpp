/*
 * Shows an enemy's health as a row of icons, lit from the left. Setup builds, scales and centres
 * them and must run first, as the other methods work on the icons it makes. UpdateHealth sets the
 * whole row at once, while RemoveCounter puts icons out one by one from the right with a skull
 * effect. currentHealth_ is the number of lit icons and stays between 0 and the row's length.
 * LateUpdate moves the row behind the hero while he is in its cell.
 */
#include "enemies/common/enemy_health_counter.h"

#include "core/scenes/shortcuts.h"
#include "core/utils/utils_functions.h"
#include "presentation/sorting/multi_part_layer_arranger.h"
#include "presentation/sprites/change_sprite_script.h"
#include "presentation/sprites/particles_resizer.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Enemy {

void EnemyHealthCounter::Describe(Engine::Fields<EnemyHealthCounter>& fields) {
  fields.Add("healthSpritePrefab", &EnemyHealthCounter::healthSpritePrefab_)
      .Add("spriteMaxWidth", &EnemyHealthCounter::spriteMaxWidth_)
      .Add("fullHealthMaxWidth", &EnemyHealthCounter::fullHealthMaxWidth_)
      .Add("spacing", &EnemyHealthCounter::spacing_)
      .Add("fadeSpeed", &EnemyHealthCounter::fadeSpeed_)
      .Add("particleScaleMultiplier", &EnemyHealthCounter::particleScaleMultiplier_);
}

void EnemyHealthCounter::Setup(int amount) {
  for (Engine::Object* child : Self()->Children()) child->Destroy();
  health_.clear();
  for (int i = 0; i < amount; ++i) {
    auto* icon = healthSpritePrefab_.Instantiate(Self())->Get<ChangeSpriteScript>();
    icon->Setup();
    health_.emplace_back(icon);
  }
  UpdateHealth(amount);
  // An empty row has no sample to measure, and the fit below needs at least one icon.
  if (health_.empty()) return;

  const ChangeSpriteScript& sample = *health_.front();
  layer_ = sample.GetSpriteRenderer()->Layer();
  order_ = sample.GetSpriteRenderer()->SortingOrder();
  const float width = sample.GetSpriteRenderer()->Size().x * sample.Self()->LocalScale().x;
  // From centre to centre, so the gap is an icon's width plus the spacing. Three icons 1 wide
  // without spacing need 1 + 2 * 2 = 5; a limit of 2.5 makes the scale 0.5 at most, and the places
  // are then -1, 0 and 1.
  const float pitch = width + spacing_ + width;
  const auto gaps = static_cast<float>(amount - 1);
  const float fit = fullHealthMaxWidth_ / (width + pitch * gaps);
  const bool tooWide = width > spriteMaxWidth_ && newScale_ >= 1;
  // Never grows: a second Setup starts from the last scale and can only keep or lower it.
  newScale_ = std::min(fit, tooWide ? spriteMaxWidth_ / width : newScale_);
  for (int i = 0; i < amount; ++i) {
    Engine::Object* icon = health_[i]->Self();
    icon->SetLocalPosition({(static_cast<float>(i) - gaps / 2) * pitch * newScale_, 0});
    icon->SetLocalScale({newScale_, newScale_});
  }
}

void EnemyHealthCounter::Show() {
  Self()->SetActive(true);
  Fade(1);
}

void EnemyHealthCounter::Hide(bool withFade) {
  if (withFade) {
    Fade(-fadeSpeed_);
  } else {
    Self()->SetActive(false);
  }
}

void EnemyHealthCounter::Fade(float speed) {
  std::vector<Engine::SpriteRenderer*> sprites;
  for (const ChangeSpriteScript* icon : health_) {
    Engine::SpriteRenderer* sprite = icon->GetSpriteRenderer();
    sprite->SetAlpha(std::clamp(sprite->Alpha(), 0.0f, 1.0f));  // Fades overshoot.
    sprites.push_back(sprite);
  }
  // The id keeps this row's fade apart from the others', and Clear uses it to cancel.
  UtilsFunctions::FadeSprites(sprites, speed, InstanceId());
}

void EnemyHealthCounter::LateUpdate() {
  const PlayerController* hero = Hero();
  MultiPartLayerArranger* body = hero ? hero->CheckLayerPlayer() : nullptr;
  const bool underHero = body && hero->Self()->ActiveInHierarchy() &&
                         GridPosition(hero->Self()->Position()) == GridPosition(Self()->Position());
  int behind = std::numeric_limits<int>::max();
  if (underHero) {
    for (const BODY_PART& part : body->GetListBody()) {
      // Ends one below the hero's lowest part: parts at 10 and 12 put the row at 9.
      if (part.BodyPart) behind = std::min(behind, part.BodyPart->SortingOrder() - 1);
    }
  }
  for (const ChangeSpriteScript* icon : health_) {
    Engine::SpriteRenderer* sprite = icon ? icon->GetSpriteRenderer() : nullptr;
    if (!sprite) continue;
    // Goes back to what Setup measured once he has left the cell.
    sprite->SetLayer(underHero ? Engine::SortingLayer::Foreground : layer_);
    sprite->SetSortingOrder(underHero ? behind : order_);
  }
}

void EnemyHealthCounter::Clear() { CancelInvoke("FadeSprite" + std::to_string(InstanceId())); }

void EnemyHealthCounter::UpdateHealth(int health) {
  currentHealth_ = std::clamp(health, 0, static_cast<int>(health_.size()));
  for (int i = 0; i < std::ssize(health_); ++i) health_[i]->SetState(i < health);
}

void EnemyHealthCounter::RemoveCounter(int amount) {
  // A blow larger than what is left stops at 0: with 2 lit, an amount of 3 puts out two.
  const int left = std::clamp(currentHealth_ - amount, 0, currentHealth_);
  for (; currentHealth_ > left; --currentHealth_) {
    ChangeSpriteScript& icon = *health_[currentHealth_ - 1];
    icon.SetSecondState();
    Engine::Object* skull = Grid().PlaySkullParticleGFX(icon.Self()->Position());
    // The icon is already out, so a missing effect costs only the skull.
    if (!skull) continue;
    skull->SetParent(Self());
    // It comes from a pool, still as large as its last user made it.
    for (auto* system : skull->GetAllInChildren<Engine::ParticleSystem>()) {
      system->SetStartSizeMultiplier(1);
    }
    if (auto* resizer = skull->Get<ParticlesResizer>()) {
      resizer->Resize(newScale_ * particleScaleMultiplier_);
    }
  }
}

}  // namespace Drov::inline Enemy
