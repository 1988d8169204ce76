#pragma once

#include <vector>

#include "engine/time/ease.h"
#include "turn/triggers/areas/on_area_handler.h"

namespace Engine {
class SpriteRenderer;
}

namespace Drov::inline Map {

class LevelBlip;

/// Makes the sprites below it see-through while the hero is in its areas.
class FadeScript : public OnAreaHandler {
 public:
  static void Describe(Engine::Fields<FadeScript>& fields);

  void Awake() override;

  void FadeOut() { FadeTo(minValue_); }
  void FadeIn() { FadeTo(1); }
  /// The node and its blocker fade with the rest from now on.
  void RegisterLevelBlip(const LevelBlip& blip);

 protected:
  void OnEnterBehaviour() override { FadeOut(); }
  void OnExitBehaviour() override { FadeIn(); }

 private:
  /// An inverse fader's sprites begin hidden.
  void AddSprites(const std::vector<Engine::SpriteRenderer*>& sprites);
  void FadeTo(float alpha);

  float timeFade_ = 0.05f;
  Engine::Ease easeFade_ = Engine::Ease::Linear;
  /// The alpha while faded.
  float minValue_ = 0;
  std::vector<Engine::Handle<Engine::SpriteRenderer>> spriteFade_;
};

}  // namespace Drov::inline Map
