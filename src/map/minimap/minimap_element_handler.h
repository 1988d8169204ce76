#pragma once

#include "core/save/records/serializable_minimap.h"
#include "engine/ui/graphics/image.h"

namespace Drov::inline Map {

/// One icon of a room's tile.
class MinimapElementHandler : public Engine::Component {
 public:
  using ElementState = Utils::ElementState;
  using ElementSaveState = Utils::ElementSaveState;

  struct ElementStateData {
    static void Describe(Engine::Fields<ElementStateData>& fields);

    ElementState State = ElementState::Active;
    Engine::Sprite StateSprite;
    Engine::Color glowColor;
  };

  static void Describe(Engine::Fields<MinimapElementHandler>& fields);

  /// Takes the first state, and remembers how it stands for `ResetState`.
  void Setup();
  /// A state that the icon has no picture for changes nothing.
  void ChangeState(ElementState state);
  ElementState State() const { return currentState_; }
  void SetHiddenness(bool value);
  /// Turns the picture, and lets its shadow fall by `shadowDistance`, given before the turn.
  void Turn(float degrees, std::optional<Engine::Vec2> shadowDistance);

  ElementSaveState SaveState() const;
  void ResetState() { Restore(initialState_); }
  /// Whether the saved state is this icon's.
  bool Saved(const ElementSaveState& state) const;
  void Restore(const ElementSaveState& state);

 private:
  std::vector<ElementStateData> elementStates_;
  Engine::Handle<Engine::Image> imageComponent_;
  /// These two are optional.
  Engine::Handle<Engine::Image> glowImage_;
  Engine::Handle<Engine::Image> shadow_;
  Engine::Color defaultGlowColor_;
  bool hidden_ = false;

  ElementSaveState initialState_;
  ElementState currentState_ = ElementState::Active;
  bool initialized_ = false;
};

}  // namespace Drov::inline Map
