/*
 * Fills the player's page and runs the sidebar that carries it. `Open` reads the values once, and
 * only the play time is refreshed while the page is up. `Open` and `Close` work as a pair around
 * the HUD's counter, as `ShowWithInput` and `Hide` do around the input lock.
 */
#include "presentation/hud/panels/hud_player_info.h"

#include <fmt/format.h>

#include "core/save/game_save.h"
#include "core/save/play_time_manager.h"
#include "core/scenes/game_completion.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "core/utils/utils_functions.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_locker.h"
#include "presentation/input/input_manager.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline HUD {

void PlayerInfo::Describe(Engine::Fields<PlayerInfo>& fields) {
  fields.Add("skills", &PlayerInfo::skills_)
      .Add("completionText", &PlayerInfo::completionText_)
      .Add("completionBarFill", &PlayerInfo::completionBarFill_)
      .Add("completionBarGlow", &PlayerInfo::completionBarGlow_)
      .Add("elementCountText", &PlayerInfo::elementCountText_)
      .Add("playTimeText", &PlayerInfo::playTimeText_);
}

void PlayerInfo::Open() {
  // Read before the `Hide` below, which clears it.
  wasShowingZeveziCounter_ = Hud().ZeveziCounter()->IsShowing();
  Hud().ZeveziCounter()->Hide();

  const float completion = GameManager::Instance()->GameCompletion()->Progress();
  completionBarFill_->SetFillAmount(completion);
  completionBarGlow_->SetFillAmount(completion);
  // Progress is a share of 1, so 0.4567 fills the bar to that share and reads "45.67%".
  completionText_->SetText(fmt::format("{:.2f}%", completion * 100));
  elementCountText_->SetText(fmt::format("{:02}", Grid().ItemManager().ElementCount()));
  for (int skill = 0; skill < skills_->ChildCount(); ++skill) {
    // The child's index is the skill's number: child 2 shows if the saved game holds skill 2.
    skills_->Child(skill)->SetActive(GameSave::CurrentGame().Skills.Contains(skill));
  }
  UpdatePlayTime();
}

/// The HUD is gone when it is the scene's end that closes the page.
void PlayerInfo::Close() {
  const HUDController* hud = HUDController::Instance();
  // The flag is cleared even without a HUD, and a second `Close` does nothing. The counter comes
  // back with its own hiding timer, whichever way it was shown before.
  if (std::exchange(wasShowingZeveziCounter_, false) && hud) hud->ZeveziCounter()->Show(true);
}

void PlayerInfo::UpdatePlayTime() {
  playTimeText_->SetText(UtilsFunctions::FormatTime(PlayTimeManager::Instance()->PlayTime()));
}

void HUDPlayerInfoSidebar::Describe(Engine::Fields<HUDPlayerInfoSidebar>& fields) {
  fields.Inherit<HUDSidebar>()
      .Add("info", &HUDPlayerInfoSidebar::info_)
      .Action("ShowWithInput", &HUDPlayerInfoSidebar::ShowWithInput);
}

void HUDPlayerInfoSidebar::Update() {
  const PlayerInputs& actions = InputManager::Instance()->PlayerActions();
  // One branch for each state, so the press of Select that closes the panel cannot open it again
  // in the same step.
  if (IsShowing()) {
    info_->UpdatePlayTime();
    if (actions.Select.WasPressed() || actions.Cancel.WasPressed()) Hide();
  } else if (actions.Select.WasPressed() && !InputLocker::Locked()) {
    ShowWithInput();
  }
}

void HUDPlayerInfoSidebar::ShowWithInput() {
  if (IsShowing() || GameGlobalVariables::loading) return;
  // This is the override, so it goes through `Show`, which also fills the page and listens for the
  // tap.
  TweenToVisiblePos();
  InputLocker::LockInputWithPriority(this, false);
}

void HUDPlayerInfoSidebar::Show() {
  // The base class has to be named: the plain call would reach the override, which calls `Show`
  // again without end.
  HUDSidebar::TweenToVisiblePos();
  info_->Open();
  // As the last to hear the tap, it keeps the input locked against all the others.
  InputManager::OnCompleteTouch.Subscribe(this, &HUDPlayerInfoSidebar::Hide);
}

// Undoes both `Show` and `ShowWithInput`: the tap is no longer heard, the lock held under `this`
// is released, and the counter may return.
void HUDPlayerInfoSidebar::Hide() {
  InputManager::OnCompleteTouch.Unsubscribe(this);
  TweenToHiddenPos();
  InputLocker::UnlockInput(this);
  info_->Close();
}

}  // namespace Drov::inline HUD
