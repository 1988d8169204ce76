/*
 * Watches the player's directional actions each frame for a fixed nine-step sequence and opens the
 * developer menu when the last step is pressed. Start fills the sequence with pointers to the
 * input manager's actions, and Update walks through it with an index. SetDevMenuActive both shows
 * the menu and decides whether Update listens at all. The overlay and grid toggles are separate
 * actions that flip the current state.
 */
#include "presentation/developer/debug_controller.h"

#include <algorithm>

#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "engine/scene/world.h"
#include "map/level/map_controller.h"
#include "presentation/developer/aids/grid_editor.h"
#include "presentation/input/input_manager.h"

namespace Drov {
namespace {

/// A swipe presses an action but no button.
bool AnythingWasPressed() {
  return Engine::Input::AnyButtonWasPressed() ||
         std::ranges::any_of(InputManager::Instance()->PlayerActions().Actions(),
                             &Engine::InputAction::WasPressed);
}

}  // namespace

void DebugController::Describe(Engine::Fields<DebugController>& fields) {
  fields.Add("devMenu", &DebugController::devMenu_)
      .Add("unlockAudio", &DebugController::unlockAudio_)
      .Add("onUnlock", &DebugController::onUnlock_)
      .Add("performanceOverlay", &DebugController::performanceOverlay_)
      .Action("SetDevMenuActive", &DebugController::SetDevMenuActive)
      .Action("TogglePerformanceOverlay", &DebugController::TogglePerformanceOverlay)
      .Action("ToggleGrid", &DebugController::ToggleGrid);
}

void DebugController::Start() {
  const PlayerInputs& in = InputManager::Instance()->PlayerActions();
  unlockSequence_ = {&in.Up,   &in.Right, &in.Down,  &in.Left, &in.Up,
                     &in.Left, &in.Down,  &in.Right, &in.Up};
}

void DebugController::Update() {
  if (unlocked_) return;
  // A frame with no press keeps the progress, so there is no time limit; a wrong press drops it to
  // 0. The wrong press is not itself tried as a first step: after Up, Up the index is 0.
  if (!unlockSequence_[sequenceIndex_]->WasPressed()) {
    if (AnythingWasPressed()) sequenceIndex_ = 0;
  } else if (++sequenceIndex_ == unlockSequence_.size()) {
    SetDevMenuActive(true);
    PlaySound(unlockAudio_);
    sequenceIndex_ = 0;
    onUnlock_.Invoke();
  }
}

void DebugController::SetDevMenuActive(bool value) {
  // Passing false makes Update listen for the sequence again.
  unlocked_ = value;
  devMenu_->SetActive(value);
}

void DebugController::TogglePerformanceOverlay() {
  performanceOverlay_->SetActive(!performanceOverlay_->ActiveSelf());
}

void DebugController::ToggleGrid() {
  GameManager& root = *GameManager::Instance();
  root.SetDrawDebug(!root.DrawDebug());
  if (auto* drawer = Engine::World::Find<GridEditor>()) drawer->resource = Level().CurrentMap();
}

}  // namespace Drov
