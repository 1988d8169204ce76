#include "presentation/hud/hud_minimap.h"

#include "core/scenes/shortcuts.h"
#include "core/settings/game_prefs.h"
#include "core/time/game_time.h"
#include "map/level/map_controller.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_locker.h"
#include "presentation/input/input_manager.h"
#include "presentation/screens/director/director.h"
#include "presentation/screens/minimap_screen.h"
#include "presentation/sound/sound_manager.h"

namespace Drov {

void HUDMinimap::Describe(Engine::Fields<HUDMinimap>& fields) {
  fields.Add("showMinimapAudio", &HUDMinimap::showMinimapAudio_)
      .Add("hideMinimapAudio", &HUDMinimap::hideMinimapAudio_)
      .Add("minimapScreen", &HUDMinimap::minimapScreen_)
      .Add("floorsButtons", &HUDMinimap::floorsButtons_)
      .Add("buttons", &HUDMinimap::buttons_)
      .Action("ShowMinimap", &HUDMinimap::ShowMinimap)
      .Action("HideMinimap", &HUDMinimap::HideMinimap);
}

void HUDMinimap::Start() {
  // The map is read a frame after the scene starts when the level's record has to be stored first.
  MapController::OnLoadFinish.Subscribe(this, [this] {
    SetEnabled(!MapController::Instance()->CurrentMapIsShrine());
    for (Engine::Object* button : buttons_) button->SetActive(Enabled());
  });
}

void HUDMinimap::OnDisable() { InputManager::OnTouchMoved.Unsubscribe(this); }

void HUDMinimap::Update() {
  if (minimapShowing_) {
    Steer();
  } else if (InputManager::Instance()->PlayerActions().Select.WasPressed()) {
    ShowMinimap(false);
  }
}

void HUDMinimap::Steer() {
  constexpr float kKeyPan = 0.3f;
  const PlayerInputs& input = InputManager::Instance()->PlayerActions();
  const Engine::Vec2 looking{input.Right.Value() - input.Left.Value(),
                             input.Up.Value() - input.Down.Value()};
  // A drag is a swipe too, whose move action would jolt the map against the finger.
  if (Engine::Input::ActiveDevice().kind != Engine::DeviceKind::Touch) {
    minimapScreen_->MinimapManager().Move(-looking * kKeyPan);
  }
  if (input.LeftNavigation.WasPressed()) minimapScreen_->ChangeFloor(false);
  if (input.RightNavigation.WasPressed()) minimapScreen_->ChangeFloor(true);
  if (input.Select.WasPressed() || input.Cancel.WasPressed() || input.Start.WasPressed()) {
    // Later, so that the pause menu does not hear the same key.
    StartRoutine(HideAtEndOfFrame());
  }
}

Engine::Routine HUDMinimap::HideAtEndOfFrame() {
  co_await Engine::EndOfFrame();
  HideMinimap();
}

/// From the HUD only in the player's turn: a blow that is coming would show its flash in the map's
/// place before the pause holds. From the pause page, which holds the input itself, at any time.
void HUDMinimap::ShowMinimap(bool fromMenu) {
  if (!fromMenu && (InputLocker::Locked() || Director::Overlay())) return;
  if (fromMenu) {
    GameTime::ResetTimeScale();
    ScreenBehaviour::FadeOutTime = 0;
    Director::HideOverlay();
  }
  Director::ShowOverlay(DirectorMap::MINIMAP);
  floorsButtons_->SetActive(minimapScreen_->MinimapManager().GetFloorsRevealedCount() > 1);
  minimapShowing_ = true;
  fromMenu_ = fromMenu;
  Hud().HideHUDWithPriority(this);
  GamePrefs::Pause();
  SoundManager::Instance()->PlaySound(showMinimapAudio_);
  InputManager::OnTouchMoved.Subscribe(this, &HUDMinimap::OnTouchMove);
}

void HUDMinimap::OnTouchMove(const Engine::Touch& touch) {
  if (minimapShowing_ && !Level().CurrentMapIsShrine()) {
    minimapScreen_->MinimapManager().TouchMove(touch);
  }
}

void HUDMinimap::HideMinimap() {
  if (!std::exchange(minimapShowing_, false)) return;
  Director::HideOverlay();
  Hud().ShowHUD(this);
  if (fromMenu_) {
    Director::ShowOverlay(DirectorMap::PAUSE);
  } else {
    GamePrefs::Resume();
    SoundManager::Instance()->PlaySound(hideMinimapAudio_);
  }
  InputManager::OnTouchMoved.Unsubscribe(this);
}

void HUDMinimap::GiveWay() {
  if (!std::exchange(minimapShowing_, false)) return;
  Director::HideOverlay();
  Hud().ShowHUD(this);
  GamePrefs::Resume();
  InputManager::OnTouchMoved.Unsubscribe(this);
}

}  // namespace Drov
