/*
 * Turns raw touches and the Confirm action into the game's tap and drag events. Each frame
 * `Update` first advances the followed touch, then looks at Confirm, and both paths raise the same
 * `OnCompleteTouch`, so listeners need not know which one made the tap. Only the id of the
 * followed touch is kept between frames, and the touch itself is looked up afresh.
 */
#include "presentation/input/input_manager.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/event_system.h"

namespace Drov {

using Engine::Touch;
using Engine::TouchPhase;

const Touch* InputManager::GetAnyTouch(TouchPhase phase) const {
  for (const Touch& touch : Engine::Input::Touches()) {
    if (touch.phase == phase && IsInCentralArea(touch)) return &touch;
  }
  return nullptr;
}

int InputManager::TouchCount() const { return static_cast<int>(Engine::Input::Touches().size()); }

void InputManager::Update() {
  FollowTouch();
  if (playerActions_->Confirm.WasPressed() && !Engine::EventSystem::TookSubmit()) {
    const Engine::Vec2 middle = Engine::Screen::Size() / 2;
    OnCompleteTouch.Raise(
        {.phase = TouchPhase::Ended, .position = middle, .startPosition = middle});
  }
}

void InputManager::SingletonAwake() {
  playerActions_ = std::make_unique<PlayerInputs>();
  for (Engine::Camera* camera : Engine::Camera::All()) {
    // Takes the first camera that draws the "UI" layer and nothing else; one that draws it among
    // other layers does not count.
    if (!uiCamera_ && camera->CullingMask() == std::vector<std::string>{"UI"}) uiCamera_ = camera;
  }
}

// Adopts a touch only in its Began phase. A touch that began near the border or was claimed is
// therefore not picked up later, even if it moves inward.
void InputManager::FollowTouch() {
  const Touch* touch = completeTouch_ ? Engine::Input::FindTouch(*completeTouch_) : nullptr;
  if (!touch || touch->phase == TouchPhase::Canceled) {
    ResetCompleteTouch();
    const Touch* began = GetAnyTouch(TouchPhase::Began);
    if (began && !began->claimed) completeTouch_ = began->id;
  } else if (touch->phase == TouchPhase::Ended) {
    if (!touch->swiped) OnCompleteTouch.Raise(*touch);
    ResetCompleteTouch();
  } else if (touch->phase == TouchPhase::Moved) {
    OnTouchMoved.Raise(*touch);
  }
}

/// Every camera's viewport is the whole screen, so a scene may do without an interface camera.
bool InputManager::IsInCentralArea(const Touch& touch) const {
  // Works in fractions of the screen, so the area scales with it: at a width of 1920, x must lie
  // between 192 and 1728.
  const Engine::Vec2 screen = Engine::Screen::Size();
  const Engine::Vec2 point =
      uiCamera_ ? uiCamera_->ScreenToViewportPoint(touch.position)
                : Engine::Vec2{touch.position.x / screen.x, touch.position.y / screen.y};
  // The hair's breadth keeps a touch right on the border outside, whichever way it was rounded.
  constexpr float kReach = 0.4f - 1e-5f;
  return std::abs(point.x - 0.5f) < kReach && std::abs(point.y - 0.5f) < kReach;
}

}  // namespace Drov
