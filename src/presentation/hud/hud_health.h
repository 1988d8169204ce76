#pragma once

#include "core/framework/base_component.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "presentation/text/hud_text_map.h"

namespace Engine {
class Text;
}

namespace Drov::inline HUD {

/// A row of hearts. Its children are the slots, each with an image.
class HUDHealth : public BaseComponent {
 public:
  static void Describe(Engine::Fields<HUDHealth>& fields);

  /// At full health.
  void Setup(int maxHealth);
  virtual void Setup(int maxHealth, Engine::Sprite emptyIconSprite, Engine::Sprite fullIconSprite);

  /// Shows that many slots.
  void SetHearts(int qtd);
  /// With half hearts, a slot holds two lives.
  void SetLives(int count);
  int HealthCount() const { return healthCount_; }
  void Increase();
  void Decrease();

 private:
  void Draw(int slot, Engine::Sprite heart) const;

  Engine::Sprite heartFull_;
  Engine::Sprite heartEmpty_;
  bool useHalfHearts_ = false;
  Engine::Sprite heartHalf_;

  int healthCount_ = 0;
  int maxHealth_ = 0;
};

/// The boss's row, which makes as many slots as the boss needs and carries its name.
class HUDHealthDynamic : public HUDHealth {
 public:
  static void Describe(Engine::Fields<HUDHealthDynamic>& fields);

  using HUDHealth::Setup;
  void Setup(HUDTextMap bossNameEntry, int maxHealth, Engine::Sprite emptyIconSprite,
             Engine::Sprite fullIconSprite);

 private:
  /// What the first slot is made from.
  Engine::Template heart_;
  Engine::Handle<Engine::Text> textComponent_;
};

}  // namespace Drov::inline HUD
