/*
 * Decides which glyph set the scene shows and passes a change on to the icons and platform
 * objects. Changes can come from attach and detach events, from a button press on a device of
 * another style, or from a key held while a controller's set is showing. They meet in
 * ChangePlatform, which stores the new set before refreshing, because the icons read it back
 * through GetSpriteByActionCode. Losing a device also starts a routine that pauses the game once
 * no overlay is in the way.
 */
#include "presentation/glyphs/hud_platform_manager.h"

#include "core/scenes/game_manager.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "presentation/glyphs/gui_platform.h"
#include "presentation/input/input_locker.h"
#include "presentation/screens/director/director.h"

namespace Drov {

namespace Input = Engine::Input;
using Engine::DeviceStyle;

void HUDPlatformManager::Describe(Engine::Fields<HUDPlatformManager>& fields) {
  using Manager = HUDPlatformManager;
  fields.Add("gamePlatform", &Manager::gamePlatform_)
      .Add("scanControllers", &Manager::scanControllers_)
      .Add("dpad", &Manager::dpad_)
      .Add("confirm", &Manager::confirm_)
      .Add("cancel", &Manager::cancel_)
      .Add("start", &Manager::start_)
      .Add("select", &Manager::select_)
      .Add("skill1", &Manager::skill1_)
      .Add("skill2", &Manager::skill2_)
      .Add("skill3", &Manager::skill3_)
      .Add("leftNavigation", &Manager::leftNavigation_)
      .Add("rightNavigation", &Manager::rightNavigation_)
      .Add("minimapTutorialBoard", &Manager::minimapTutorialBoard_)
      .Add("inputBinds", &Manager::inputBinds_);
}

bool HUDPlatformManager::IsXboxController(DeviceStyle style) {
  return style == DeviceStyle::Xbox360 || style == DeviceStyle::XboxOne;
}

bool HUDPlatformManager::IsPlaystationController(DeviceStyle style) {
  using enum DeviceStyle;
  constexpr std::array kStyles{PlayStation2, PlayStation3,    PlayStation4,
                               PlayStation5, PlayStationVita, PlayStationMove};
  return std::ranges::count(kStyles, style) > 0;
}

void HUDPlatformManager::OnEnable() {
  Input::OnDeviceAttached.Subscribe(this, &HUDPlatformManager::OnDeviceAttached);
  Input::OnDeviceDetached.Subscribe(this, &HUDPlatformManager::OnDeviceDetached);
}

/// The controller that played the last scene is still in the player's hands.
void HUDPlatformManager::Start() {
  const Engine::InputDevice device = Input::ActiveDevice();
  if (device.kind == Engine::DeviceKind::Controller) OnDeviceAttached(device);
}

void HUDPlatformManager::Update() {
  // With scanning off, neither button presses nor attached devices change the set;
  // OnDeviceAttached makes the same test for calls that come from the event.
  if (!scanControllers_) return;
  if (Input::AnyButtonWasPressed()) {
    // Comparing styles keeps repeated presses on one controller from doing any work. With XboxOne
    // stored, a press on a PlayStation4 pad differs and switches to PLAYSTATION. After a switch to
    // PC the stored style is Unknown, so the next press on the same pad brings its glyphs back.
    if (Input::ActiveDevice().style != lastDeviceStyle_) OnDeviceAttached(Input::ActiveDevice());
  } else if (gamePlatform_ != Platform::PC) {
    DetectKeyboardInput();
  }
}

void HUDPlatformManager::OnDisable() {
  Input::OnDeviceAttached.Unsubscribe(this);
  Input::OnDeviceDetached.Unsubscribe(this);
}

void HUDPlatformManager::CreateActionList() {
  using enum GameActionsMap;
  // The map holds copies of the icon fields, so a field changed later has no effect on the glyphs
  // until this runs again.
  actionList_ = {{DPAD, dpad_},
                 {CONFIRM, confirm_},
                 {CANCEL, cancel_},
                 {START, start_},
                 {SELECT, select_},
                 {SKILL1, skill1_},
                 {SKILL2, skill2_},
                 {SKILL3, skill3_},
                 {LEFT_NAVIGATION, leftNavigation_},
                 {RIGHT_NAVIGATION, rightNavigation_},
                 {MINIMAP_TUTORIAL_BOARD, minimapTutorialBoard_},
                 {INPUT_BINDS, inputBinds_}};
}

Engine::Sprite HUDPlatformManager::GetSpriteByActionCode(GameActionsMap actionCode) const {
  const auto icons = actionList_.find(actionCode);
  return icons == actionList_.end() ? Engine::Sprite() : icons->second.Of(gamePlatform_);
}

void HUDPlatformManager::ChangePlatform(Platform platform) {
  // Asking for the set already shown skips the scene-wide search below. Going from Xbox360 to
  // XboxOne stops here, since both use XBOX, which is one reason why OnDeviceAttached stores the
  // style itself.
  if (std::exchange(gamePlatform_, platform) == platform) return;
  lastDeviceStyle_ = platform == Platform::PC ? DeviceStyle::Unknown : Input::ActiveDevice().style;
  for (auto* icon : Engine::World::FindAll<GUIPlatformIcon>()) icon->Setup();
  // Holders are handed the set directly, while the icons above fetch theirs from this manager.
  for (auto* holder : Engine::World::FindAll<GUIPlatformObject>()) holder->Setup(platform);
}

void HUDPlatformManager::OnDeviceAttached(const Engine::InputDevice& device) {
  if (!scanControllers_) return;
  // An Unknown style is taken as the keyboard. A known style that is neither Xbox nor PlayStation
  // matches no branch and leaves the current set as it is.
  if (device.style == DeviceStyle::Unknown) {
    ChangePlatform(Platform::PC);
    Log.Debug("No controllers attached. Activating keyboard interface...");
  } else if (IsXboxController(device.style) || IsPlaystationController(device.style)) {
    ChangePlatform(IsXboxController(device.style) ? Platform::XBOX : Platform::PLAYSTATION);
    // A controller that has only just been plugged in is not yet the active device.
    lastDeviceStyle_ = device.style;
  }
}

void HUDPlatformManager::OnDeviceDetached(const Engine::InputDevice& /*device*/) {
  if (GameManager::Instance()) StartRoutine(PauseWhenFree());
  // This happens even if a second controller is still connected. With scanning on, its next button
  // press restores its set, because the stored style is Unknown again.
  ChangePlatform(Platform::PC);
}

/// An overlay that leaves input free, such as a flash, passes by itself. Pausing under it would
/// stop the game with no menu to resume from.
Engine::Routine HUDPlatformManager::PauseWhenFree() {
  while (Director::Overlay() && !InputLocker::Locked()) co_await Engine::NextFrame();
  // The wait also ends when input becomes locked. The pause is then dropped, not put off until the
  // lock is released.
  if (!InputLocker::Locked()) GameManager::Instance()->PauseGame();
}

void HUDPlatformManager::DetectKeyboardInput() {
  // Tests for a key being held, not newly pressed, so a key that was already down when the
  // controller's set came up also switches back.
  if (!Input::AnyKeyIsPressed()) return;
  Log.Debug("Keyboard detected. Activating keyboard interface...");
  ChangePlatform(Platform::PC);
}

}  // namespace Drov
