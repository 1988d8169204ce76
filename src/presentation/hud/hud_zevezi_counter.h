#pragma once

#include "core/framework/base_component.h"
#include "engine/time/tween.h"

namespace Engine {
class Canvas;
class Text;
}  // namespace Engine

namespace Drov::inline HUD {

/// The Zevezi count, on a panel that slides in from the top of the screen.
class HUDZeveziCounter : public BaseComponent {
 public:
  static void Describe(Engine::Fields<HUDZeveziCounter>& fields);

  void Awake() override;

  /// While it is showing already, nothing changes, not even the time at which it hides itself.
  void Show(bool autoHide);
  void Hide();
  bool IsShowing() const { return isShowing_; }
  void UpdateCount();

 private:
  Engine::Tween SlideTo(Engine::Vec2 position, Engine::Ease ease) const;

  /// Seconds of real time, so that it slides during a pause too.
  float tweenDuration_ = 0.5f;
  /// Seconds of game time.
  float autoHideDelay_ = 4;
  Engine::Ease showEase_ = Engine::Ease::OutCubic;
  Engine::Ease hideEase_ = Engine::Ease::InQuint;
  Engine::Handle<Engine::Text> elementCountText_;

  Engine::Vec2 visiblePos_;
  Engine::Vec2 hiddenPos_;
  Engine::Tween hideTween_;
  Engine::Handle<Engine::Canvas> canvas_;
  bool isShowing_ = false;
};

}  // namespace Drov::inline HUD
