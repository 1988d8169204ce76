/*
 * Draws health as a row of child objects, one heart to a slot, and makes a slot beat when its
 * sprite changes. Setup stores the maximum, shows the slots and fills them; Increase and Decrease
 * then move the count by one between zero and the maximum. Both go through SetLives, which walks
 * the row and relies on Draw to skip slots that already look right. The boss's variant first
 * creates the slots it lacks, and sets the name as well.
 */
#include "presentation/hud/hud_health.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "presentation/text/hud_text.h"

namespace Drov::inline HUD {
namespace {

constexpr float kBeatScale = 1.45f;
constexpr float kBeatSeconds = 0.35f;

/// Draws the eye to a heart that has changed.
void Beat(Engine::Object* slot) {
  // A heart can change again within the 0.35 seconds of a beat. Without this, the old tween and
  // the new one would both drive the scale.
  Engine::Tween::KillTarget(slot);
  slot->SetLocalScale({kBeatScale, kBeatScale});
  // The real clock lets the beat play out even while game time stands still.
  Engine::Tween::Scale(slot, {1, 1}, kBeatSeconds)
      .SetEase(Engine::Ease::OutBack)
      .SetClock(Engine::Clock::Real);
}

}  // namespace

void HUDHealth::Describe(Engine::Fields<HUDHealth>& fields) {
  fields.Add("heartFull", &HUDHealth::heartFull_)
      .Add("heartEmpty", &HUDHealth::heartEmpty_)
      .Add("useHalfHearts", &HUDHealth::useHalfHearts_)
      .Add("heartHalf", &HUDHealth::heartHalf_);
}

void HUDHealth::Setup(int maxHealth) {
  // Stored first, because SetLives reads it to know how many slots to draw.
  maxHealth_ = maxHealth;
  SetHearts(maxHealth);
  SetLives(maxHealth);
}

void HUDHealth::Setup(int maxHealth, Engine::Sprite emptyIconSprite,
                      Engine::Sprite fullIconSprite) {
  // Both sprites must be in place before Setup, which draws the hearts with them.
  heartEmpty_ = emptyIconSprite;
  heartFull_ = fullIconSprite;
  Setup(maxHealth);
}

void HUDHealth::SetHearts(int qtd) {
  for (int i = 0; i < Self()->ChildCount(); ++i) Self()->Child(i)->SetActive(i < qtd);
}

void HUDHealth::SetLives(int count) {
  healthCount_ = count;
  const int perSlot = useHalfHearts_ ? 2 : 1;
  const int slots = std::max(maxHealth_, count + perSlot - 1) / perSlot;
  for (int i = 0; i < slots; ++i) {
    // What is left for this slot once the slots before it are filled. With half hearts, a maximum
    // of 6 and a count of 3, the three slots get 3, 1 and -1: full, half and empty. With whole
    // hearts a positive rest is at least 1, so the half sprite is not used.
    const int held = count - i * perSlot;
    Draw(i, held >= perSlot ? heartFull_ : held > 0 ? heartHalf_ : heartEmpty_);
  }
}

void HUDHealth::Increase() {
  // The limits are kept here and in Decrease; SetLives takes its count as given.
  if (healthCount_ < maxHealth_) SetLives(healthCount_ + 1);
}

void HUDHealth::Decrease() {
  if (healthCount_ > 0) SetLives(healthCount_ - 1);
}

void HUDHealth::Draw(int slot, Engine::Sprite heart) const {
  Engine::Object* object = Self()->Child(slot);
  auto* image = object ? object->Get<Engine::Image>() : nullptr;
  // Skipping an unchanged sprite keeps the beat to the hearts that really changed. A slot without
  // a child or an image is passed over.
  if (!image || image->GetSprite() == heart) return;
  image->SetSprite(heart);
  Beat(object);
}

void HUDHealthDynamic::Describe(Engine::Fields<HUDHealthDynamic>& fields) {
  fields.Inherit<HUDHealth>()
      .Add("heart", &HUDHealthDynamic::heart_)
      .Add("textComponent", &HUDHealthDynamic::textComponent_);
}

void HUDHealthDynamic::Setup(HUDTextMap bossNameEntry, int maxHealth,
                             Engine::Sprite emptyIconSprite, Engine::Sprite fullIconSprite) {
  // The slots of an earlier try are used again.
  while (Self()->ChildCount() < maxHealth) heart_.Instantiate(Self())->SetName("HudLifeHeart");
  // Comes after the loop because showing and drawing hearts reach just the children that exist.
  // Slots left over from a boss with more health are hidden, not destroyed.
  Setup(maxHealth, emptyIconSprite, fullIconSprite);

  auto* name = textComponent_->Self()->Get<HUDText>();
  name->SetCode(bossNameEntry);
  name->Setup();
}

}  // namespace Drov::inline HUD
