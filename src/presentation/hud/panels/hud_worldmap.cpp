/*
 * Prepares the world map's nodes and runs the sidebar of the level the hero stands on. `Setup`
 * fills `levels_`, from which the sidebars are later filled, and binds each node to its
 * description, blocker and shrine. `ShowSidebar` fills the chosen sidebar at once but slides it in
 * only when the hero has stopped, and `HideSidebar` also cancels that wait. Unlocking a shrine
 * closes the sidebar, locks the input, and opens it again at the end.
 */
#include "presentation/hud/panels/hud_worldmap.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/scenes/shortcuts.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/graphics/text.h"
#include "map/camera/camera_controller.h"
#include "map/world/level_blip.h"
#include "map/world/level_blip_description.h"
#include "map/world/level_blocker.h"
#include "map/world/shrine_animation.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_locker.h"
#include "presentation/input/input_manager.h"
#include "presentation/text/hud_text.h"
#include "presentation/text/localization_json_parser.h"
#include "presentation/text/localization_language.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline HUD {
namespace {

using Engine::World;

/// The first that belongs to the node's level, or null.
template <class T>
T* PartOf(const LevelBlip& blip, const std::vector<T*>& parts) {
  const auto part = std::ranges::find(parts, blip.LevelMap, &T::LevelMap);
  return part == parts.end() ? nullptr : *part;
}

const std::string& NameOf(const LevelBlip& blip) {
  return LocalizationJsonParser::RetrieveLocalizedMapText(blip.LevelMap + "world");
}

const std::string& DescriptionOf(const LevelBlip& blip) {
  return LocalizationJsonParser::RetrieveLocalizedMapText(blip.LevelMap + "descriptionworld");
}

}  // namespace

void HUDWorldmap::Describe(Engine::Fields<HUDWorldmap>& fields) {
  fields.Add("stageSidebar", &HUDWorldmap::stageSidebar_)
      .Add("shrineSidebar", &HUDWorldmap::shrineSidebar_)
      .Add("sidebarShrineNameText", &HUDWorldmap::sidebarShrineNameText_)
      .Add("sidebarShrineLocked", &HUDWorldmap::sidebarShrineLocked_)
      .Add("sidebarShrineUnlocked", &HUDWorldmap::sidebarShrineUnlocked_)
      .Add("sidebarShrineCompleted", &HUDWorldmap::sidebarShrineCompleted_)
      .Add("sidebarStageButton", &HUDWorldmap::sidebarStageButton_)
      .Add("sidebarShrineButton", &HUDWorldmap::sidebarShrineButton_)
      .Add("sidebarShrineButtonText", &HUDWorldmap::sidebarShrineButtonText_)
      .Add("zeveziCountText", &HUDWorldmap::zeveziCountText_)
      .Add("skillsUnlockedParent", &HUDWorldmap::skillsUnlockedParent_)
      .Add("skillsCompletedParent", &HUDWorldmap::skillsCompletedParent_)
      .Action("PlayCurrentLevelBlip", &HUDWorldmap::PlayCurrentLevelBlip);
}

void HUDWorldmap::Setup() {
  stageSidebar_->Self()->SetActive(true);
  shrineSidebar_->Self()->SetActive(true);
  // `CurrentButton` and `ShowingSidebar` depend on this; the stage sidebar is the choice until
  // `ShowSidebar` makes another.
  currentSidebar_ = stageSidebar_.Get();
  Hud().ZeveziCounter()->UpdateCount();
  SetupMissions();

  const auto descriptions = World::FindAll<LevelBlipDescription>();
  const auto blockers = World::FindAll<LevelBlocker>();
  const auto shrines = World::FindAll<ShrineAnimation>();
  for (LevelBlip* blip : World::FindAll<LevelBlip>()) {
    blip->ShrineAnimation = PartOf(*blip, shrines);
    blip->Setup(NameOf(*blip), DescriptionOf(*blip), PartOf(*blip, descriptions),
                PartOf(*blip, blockers));
  }
  // The missions must be read again first, since the open sidebar is refilled from `levels_`.
  LocalizationLanguage::OnLanguageChanged.Subscribe(this, [this] {
    SetupMissions();
    UpdateShowingSidebarInfo();
  });
}

// Rebuilds `levels_` from nothing. The sidebar's `StageInfo` serves here as a reader for every
// node, which leaves its own mission list empty until `ChangeValues` fills it for one level.
void HUDWorldmap::SetupMissions() {
  levels_.clear();
  for (LevelBlip* blip : World::FindAll<LevelBlip>()) {
    blip->SetLevelName(NameOf(*blip));
    blip->SetLevelDescription(DescriptionOf(*blip));
    HUDStageInfoData info = stageSidebar_->Info().SetupMissions(blip->LevelMap);
    // The node has its name and description by now, but without missions it gets no entry, and so
    // `ShowSidebar` refuses it.
    if (!info.Valid) continue;
    // Index 0 is the level's completion and the missions follow, so three missions set particle
    // elements 0 to 3.
    for (int i = 0; i < std::ssize(info.MissionCompleted); ++i) {
      blip->SetParticleElementActive(i, info.MissionCompleted[i]);
    }
    // The move empties `info`, so it has to come after the loop that reads it.
    levels_[blip->LevelMap] = {blip, std::move(info)};
  }
}

/// The button is selected exactly while it is on offer: at any other time Confirm is the tap.
void HUDWorldmap::Update() {
  Engine::Button* button = CurrentButton();
  const bool onOffer = ShowingSidebar() && !InputLocker::Locked();
  if (!onOffer) {
    // Clears the selection only when this button holds it, so that another control's selection is
    // left alone.
    if (button->IsSelected()) Engine::EventSystem::SetSelected(nullptr);
  } else if (InputManager::Instance()->PlayerActions().Cancel.WasPressed()) {
    // The lookup finds its level because `ShowSidebar` accepts only codes that are in `levels_`.
    levels_.at(currentShowingLevel_).blip->Interact();
  } else if (!button->IsSelected() && button->IsUsable()) {
    button->Select();
  }
}

Engine::Button* HUDWorldmap::CurrentButton() const {
  const bool shrine = currentSidebar_.Get() == shrineSidebar_.Get();
  return shrine ? sidebarShrineButton_ : sidebarStageButton_;
}

void HUDWorldmap::ShowSidebar(const std::string& level, bool isShrine) {
  // Ignored while another sidebar is waiting or open: a caller that wants to switch levels must
  // call `HideSidebar` first.
  if (willShowSidebar_.IsRunning() || !levels_.contains(level) || ShowingSidebar()) return;
  currentShowingLevel_ = level;
  currentSidebar_ = isShrine ? shrineSidebar_.Get() : stageSidebar_.Get();
  FillSidebar();
  willShowSidebar_ = Engine::Scheduler::Run(this, WaitForMovementAndTweenSidebar());
}

void HUDWorldmap::UpdateShowingSidebarInfo() {
  if (ShowingSidebar()) FillSidebar();
}

// Needs `currentShowingLevel_` and `currentSidebar_` to be set already, as they choose the data
// and the panel.
void HUDWorldmap::FillSidebar() {
  const Node& node = levels_.at(currentShowingLevel_);
  if (currentSidebar_.Get() != shrineSidebar_.Get()) {
    return stageSidebar_->Info().ChangeValues(currentShowingLevel_, node.info);
  }
  sidebarShrineNameText_->SetText(node.info.Name);
  SelectShrineState(*node.blip);
  // Both numbers are padded to two digits: 3 held of 12 needed reads "03/12".
  zeveziCountText_->SetText(
      fmt::format("{:02}/{:02}", Grid().ItemManager().ElementCount(), node.blip->ZeveziCost));
}

void HUDWorldmap::SelectShrineState(const LevelBlip& blip) {
  const bool unlocked = blip.LevelState() == LevelStateMap::Unlocked;
  const bool completed = blip.LevelState() == LevelStateMap::Completed;
  // Any state other than unlocked or completed is shown as locked, so exactly one of the three
  // objects is active.
  sidebarShrineLocked_->SetActive(!unlocked && !completed);
  sidebarShrineUnlocked_->SetActive(unlocked);
  sidebarShrineCompleted_->SetActive(completed);

  const Engine::Object* skills = completed ? skillsCompletedParent_ : skillsUnlockedParent_;
  // The last character of the map code picks the child: a code ending in '3' gives 2, the third
  // child. The code must not be empty, and a character that matches no child hides them all.
  const int shown = blip.LevelMap.back() - '1';
  for (int i = 0; i < skills->ChildCount(); ++i) skills->Child(i)->SetActive(i == shown);
}

Engine::Routine HUDWorldmap::WaitForMovementAndTweenSidebar() {
  while (Hero()->IsMoving()) co_await Engine::NextFrame();
  TweenSidebar();
}

void HUDWorldmap::TweenSidebar() {
  CameraController& camera = *CameraController::Instance();
  // Kept before the camera is sent aside, so that `HideSidebar` can bring it back to where it was
  // heading.
  if (Grid().InsideCameraArea()) lastCameraPos_ = camera.NextPosition;
  camera.StopPlayerFollow();
  currentSidebar_->TweenToVisiblePos();
  currentSidebar_->TweenCameraToVisiblePos();
}

void HUDWorldmap::HideSidebar() {
  // A hero who slides straight on must not be followed by the last node's sidebar.
  willShowSidebar_.Stop();
  // A sidebar that was still waiting has not moved the camera, so there is nothing to undo.
  if (!ShowingSidebar()) return;
  currentSidebar_->TweenToHiddenPos();
  // `TweenSidebar` stopped the follow; if it is on again, the camera already has a target and a
  // tween back would compete with it.
  if (CameraController::Instance()->IsFollowing()) return;
  if (Grid().InsideCameraArea()) {
    // Inside a camera area the way back is the position kept by `TweenSidebar`; elsewhere it is
    // the fixed base position.
    currentSidebar_->TweenCameraToPos(lastCameraPos_);
  } else {
    currentSidebar_->TweenCameraToHiddenPos();
  }
}

void HUDWorldmap::SetupCameraPositions(Engine::Vec2 basePos) {
  stageSidebar_->SetupCameraPositions(basePos);
  shrineSidebar_->SetupCameraPositions(basePos);
}

/// A finger can still reach the button while its sidebar slides out.
void HUDWorldmap::PlayCurrentLevelBlip() {
  if (ShowingSidebar() && !InputLocker::Locked()) levels_.at(currentBlip_).blip->TryStartLevel();
}

void HUDWorldmap::SetShrineButtonInteractable(bool active, HUDTextMap textMap) {
  sidebarShrineButton_->SetInteractable(active);
  sidebarShrineButton_->Self()->SetActive(active);
  sidebarShrineButtonText_->SetCode(textMap);
  sidebarShrineButtonText_->Setup();
}

// Hides the button but leaves its text and its interactable flag as they were.
void HUDWorldmap::DisableShrineButton() { sidebarShrineButton_->Self()->SetActive(false); }

void HUDWorldmap::UnlockShrine() {
  // `ShowSidebar` returns early while a sidebar is showing, so without this `FinishShrineUnlock`
  // could not show the shrine's new state.
  HideSidebar();
  InputLocker::LockInputWithPriority(this, true);
}

void HUDWorldmap::FinishShrineUnlock(const ShrineAnimation& shrine) {
  // Must name the same caller as the lock in `UnlockShrine`, or that lock would stay.
  InputLocker::UnlockInput(this);
  ShowSidebar(shrine.LevelMap, true);
}

}  // namespace Drov::inline HUD
