/*
 * Tweens a list of sprites to a set minimum alpha when its areas are entered and back to 1 when
 * they are left. Awake fills the list from the object's children, and nodes of the world map may
 * add their sprites later.
 */
#include "map/world/fade_script.h"

#include "engine/render/sprite_renderer.h"
#include "engine/time/tween.h"
#include "map/world/level_blip.h"
#include "map/world/level_blocker.h"

namespace Drov::inline Map {

using Engine::SpriteRenderer;

void FadeScript::Describe(Engine::Fields<FadeScript>& fields) {
  fields.Inherit<OnAreaHandler>()
      .Add("timeFade", &FadeScript::timeFade_)
      .Add("easeFade", &FadeScript::easeFade_)
      .Add("minValue", &FadeScript::minValue_);
}

void FadeScript::Awake() {
  OnAreaHandler::Awake();
  AddSprites(Self()->GetAllInChildren<SpriteRenderer>());
}

void FadeScript::RegisterLevelBlip(const LevelBlip& blip) {
  AddSprites(blip.GetBlipSprites());
  if (const LevelBlocker* blocker = blip.LevelBlocker()) {
    AddSprites(blocker->Self()->GetAllInChildren<SpriteRenderer>());
  }
}

void FadeScript::AddSprites(const std::vector<SpriteRenderer*>& sprites) {
  for (SpriteRenderer* sprite : sprites) {
    // Other faders leave the sprite's alpha alone until the first fade.
    if (InverseBehaviour()) sprite->SetAlpha(minValue_);
    spriteFade_.emplace_back(sprite);
  }
}

void FadeScript::FadeTo(float alpha) {
  for (SpriteRenderer* sprite : spriteFade_) {
    // The list is never pruned, so handles that have become null are skipped here.
    if (sprite) Engine::Tween::Fade(sprite, alpha, timeFade_).SetEase(easeFade_);
  }
}

}  // namespace Drov::inline Map
