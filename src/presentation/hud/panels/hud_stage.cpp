/*
 * Shows a level's missions in two places: a sliding sidebar that holds the input while it is open,
 * and the pause menu's stage page. The sidebar listens for completed touches while enabled, and a
 * touch inside a level closes it. The page is filled once by `Setup` and refilled on each language
 * change.
 */
#include "presentation/hud/panels/hud_stage.h"

#include "core/scenes/shortcuts.h"
#include "map/level/map_controller.h"
#include "presentation/input/input_locker.h"
#include "presentation/input/input_manager.h"
#include "presentation/text/localization_language.h"

namespace Drov::inline HUD {

void HUDStageSidebar::Describe(Engine::Fields<HUDStageSidebar>& fields) {
  fields.Inherit<HUDSidebar>()
      .Add("info", &HUDStageSidebar::info_)
      .Action("ShowWithInput", &HUDStageSidebar::ShowWithInput);
}

void HUDStageSidebar::OnEnable() {
  InputManager::OnCompleteTouch.Subscribe(this, &HUDStageSidebar::OnCompleteTouch);
}

void HUDStageSidebar::OnDisable() { InputManager::OnCompleteTouch.Unsubscribe(this); }

void HUDStageSidebar::ShowWithInput() {
  if (IsShowing()) return;
  TweenToVisiblePos();
  info_->ShowProgress();
  // The sidebar itself is the lock's caller, and `Hide` must release it with the same one. False
  // leaves the HUD on screen.
  InputLocker::LockInputWithPriority(this, false);
}

void HUDStageSidebar::Hide() {
  TweenToHiddenPos();
  InputLocker::UnlockInput(this);
}

/// On the world map the tap is the node's.
void HUDStageSidebar::OnCompleteTouch() {
  if (IsShowing() && !OnWorldMap()) Hide();
}

void HUDStage::Describe(Engine::Fields<HUDStage>& fields) {
  fields.Add("stagePause", &HUDStage::stagePause_);
}

void HUDStage::Setup() {
  // Read first, because `SetupStageInfo` leaves shrines out by this flag.
  isShrine_ = Level().CurrentMapIsShrine();
  SetupStageInfo();
  LocalizationLanguage::OnLanguageChanged.Subscribe(this, &HUDStage::SetupStageInfo);
}

void HUDStage::SetupStageInfo() {
  if (isShrine_) return;
  stagePause_->Self()->SetActive(true);
  const std::string& map = Level().CurrentMap();
  const HUDStageInfoData data = stagePause_->Info().SetupMissions(map);
  // For a level without missions the page keeps the texts it had.
  if (data.Valid) stagePause_->Info().ChangeValues(map, data);
}

}  // namespace Drov::inline HUD
