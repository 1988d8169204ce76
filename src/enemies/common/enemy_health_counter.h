#pragma once

#include <vector>

#include "core/framework/base_component.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"

namespace Drov {

class ChangeSpriteScript;

inline namespace Enemy {

/// The row of icons over an enemy, one for each health point.
class EnemyHealthCounter : public BaseComponent {
 public:
  static void Describe(Engine::Fields<EnemyHealthCounter>& fields);

  /// Lays out that many full icons, shrunk to fit the row.
  void Setup(int amount);
  void Show();
  void Hide(bool withFade);
  void UpdateHealth(int health);
  /// Empties icons from the right, each with a puff.
  void RemoveCounter(int amount);
  /// Stops the fades.
  void Clear();

  /// Floats over the room, but behind the hero when he stands where it floats: over his face.
  void LateUpdate() override;

 private:
  void Fade(float speed);

  Engine::Template healthSpritePrefab_;
  float spriteMaxWidth_ = 0.5f;
  float fullHealthMaxWidth_ = 0.8f;
  float spacing_ = 0.2f;
  /// Alpha a frame.
  float fadeSpeed_ = 0.1f;
  float particleScaleMultiplier_ = 2.5f;

  std::vector<Engine::Handle<ChangeSpriteScript>> health_;
  int currentHealth_ = 0;
  float newScale_ = 1;
  /// Where the icon template draws.
  Engine::SortingLayer layer_ = Engine::SortingLayer::Top;
  int order_ = 0;
};

}  // namespace Enemy
}  // namespace Drov
