#pragma once

#include <memory>

#include "core/framework/singleton.h"
#include "engine/base/event.h"
#include "engine/input/touch.h"
#include "presentation/input/player_inputs.h"

namespace Engine {
class Camera;
}

namespace Drov {

/// Owns the player's actions, and follows one touch at a time to make the game's tap.
class InputManager : public Singleton<InputManager> {
 public:
  using TouchPressAction = Engine::Event<const Engine::Touch&>;

  /// The tap: the followed touch was lifted without having swiped, or Confirm was pressed, which
  /// taps the middle of the screen. What a control takes is no tap.
  static inline TouchPressAction OnCompleteTouch;
  /// In every frame in which the followed touch moves.
  static inline TouchPressAction OnTouchMoved;

  const PlayerInputs& PlayerActions() const { return *playerActions_; }
  void SetPlayerActions(std::unique_ptr<PlayerInputs> actions) {
    playerActions_ = std::move(actions);
  }

  /// The first touch in that phase that is clear of the screen's outer tenth, or null.
  const Engine::Touch* GetAnyTouch(Engine::TouchPhase phase) const;
  bool HasAnyTouch(Engine::TouchPhase phase) const { return GetAnyTouch(phase) != nullptr; }
  int TouchCount() const;
  /// Forgets the followed touch, so that its lift raises nothing.
  void ResetCompleteTouch() { completeTouch_.reset(); }

  void Update() override;

 protected:
  void SingletonAwake() override;

 private:
  void FollowTouch();
  bool IsInCentralArea(const Engine::Touch& touch) const;

  std::unique_ptr<PlayerInputs> playerActions_;
  Engine::Handle<Engine::Camera> uiCamera_;
  std::optional<int> completeTouch_;  ///< The followed touch's id.
};

}  // namespace Drov
