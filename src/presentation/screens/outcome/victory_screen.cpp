/*
 * Plays the end of a level. `Show` stops the theme and opens the screen; with stars, `BuildStars`
 * lays out all marks at once and hands those newly earned to `FillStars`, which triggers them one
 * by one and then offers the button. Without stars the button comes after a fixed delay.
 * `EnableButton` and `Withdraw` share `nextButton_`, the button that a tap anywhere presses, so
 * that a derived screen can offer several buttons in turn.
 */
#include "presentation/screens/outcome/victory_screen.h"

#include "core/entities/animator_map.h"
#include "core/save/game_save.h"
#include "core/scenes/shortcuts.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "map/level/map_controller.h"
#include "map/missions/mission_info.h"
#include "map/missions/missions_menu.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_locker.h"
#include "presentation/input/input_manager.h"
#include "presentation/screens/outcome/star_victory_screen.h"
#include "presentation/sound/sound_manager.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Screen {
namespace {

/// Seconds until the button shows: without stars, and after the last one.
constexpr float kButtonDelay = 2;
constexpr float kButtonDelayAfterStars = 0.5f;

/// The missions of a level that have a star of their own.
constexpr std::size_t kStarredMissions = 2;

// A level without a menu still gives three kinds, two of them `NONE`. A menu must hold at least
// two missions, as both are read by index.
std::array<Missions, 3> StarKinds(const MissionsMenu* menu) {
  if (!menu) return {Missions::COMPLETED, Missions::NONE, Missions::NONE};
  return {Missions::COMPLETED, menu->MissionMenu()[0], menu->MissionMenu()[1]};
}

void ShowMission(Engine::Object& mark, Missions kind, const MissionsMenu* menu) {
  const MissionData mission = MissionInfo::GetMissionInfo(kind, menu);
  mark.Get<StarVictoryScreen>()->ChangeText(mission.MissionName, mission.MissionDescription);
}

}  // namespace

void VictoryScreen::Describe(Engine::Fields<VictoryScreen>& fields) {
  fields.Add("starsTime", &VictoryScreen::starsTime_)
      .Add("starAudio", &VictoryScreen::starAudio_)
      .Add("victoryBtnGoAudio", &VictoryScreen::victoryBtnGoAudio_)
      .Add("jingle", &VictoryScreen::jingle_)
      .Add("firstButton", &VictoryScreen::firstButton_)
      .Add("starsParent", &VictoryScreen::starsParent_)
      .Add("goalsParent", &VictoryScreen::goalsParent_)
      .Action("ButtonPressed", &VictoryScreen::ButtonPressed);
}

void VictoryScreen::Show() {
  SoundManager::Instance()->StopTheme();
  ShowScreen();
  if (Parm<bool>("showStars")) {
    // `BuildStars` runs to its end before the routine starts, so the marks are all in place before
    // the first one fills.
    Engine::Scheduler::Run(this, FillStars(BuildStars()));
  } else {
    Invoke([this] { EnableButton(firstButton_); }, kButtonDelay);
  }
}

void VictoryScreen::Hide() { firstButton_->Self()->SetActive(false); }

// Covers a screen that goes away while its button still waits for a press.
void VictoryScreen::OnDisable() { InputManager::OnCompleteTouch.Unsubscribe(this); }

void VictoryScreen::ButtonPressed() const { PlaySound(victoryBtnGoAudio_); }

Engine::Button* VictoryScreen::FirstButton() const { return firstButton_; }

void VictoryScreen::ShowScreen() {
  InputLocker::LockInputWithPriority(this, true);
  Hud().HideHUD();
  // Hidden until `EnableButton` shows it, so nothing can be pressed during the stars.
  firstButton_->Self()->SetActive(false);
  Self()->SetActive(true);
  PlaySound(jingle_);
}

VictoryScreen::Stars VictoryScreen::BuildStars() const {
  const MissionStats* stats = GameSave::CurrentGame().GetMission(Level().CurrentMap());
  // A map without saved stats counts as having no completed missions.
  const Missions completed{stats ? stats->completedMissions : 0};
  const MissionsMenu* menu = Level().MissionMenu();

  Stars earned;
  // Met in an earlier run, it shows so at once; met now, it fills.
  const auto mark = [&](Engine::Object& shown, Missions kind) {
    auto* animator = shown.Get<Engine::Animator>();
    // Tested first, so a mission found in both sets shows as finished and is not filled again. One
    // found in neither set gets no trigger at all.
    if (Contains(Level().AlreadyCompletedMissions(), kind)) {
      animator->SetTrigger(Engine::LowerCaseName(AnimatorMap::Trigger::FINISH));
    } else if (Contains(completed, kind)) {
      earned.emplace_back(animator);
    }
  };
  for (const Missions kind : StarKinds(menu)) {
    Engine::Object* star = Grid().PlayParticleGFX({}, PoolMap::ZEVEZI_UI, false);
    // No star object was given; the remaining kinds are still tried.
    if (!star) continue;
    mark(*star, kind);
    // Without a menu the star gets no text and stays where it was created.
    if (menu) {
      ShowMission(*star, kind, menu);
      star->SetParent(starsParent_, Engine::Keep::Local);
    }
  }
  // The plaques are optional; a screen without them shows the stars alone.
  if (!goalsParent_) return earned;
  for (int i = 0; i < goalsParent_->ChildCount(); ++i) {
    Engine::Object& plaque = *goalsParent_->Child(i);
    // Plaques carry on after the two starred missions: plaque 0 shows mission 2, plaque 1 mission
    // 3. In a menu of three missions, index 3 is out of range and plaque 1 stays hidden.
    const std::size_t index = kStarredMissions + i;
    const bool shown =
        menu && index < menu->MissionMenu().size() && menu->MissionMenu()[index] != Missions::NONE;
    plaque.SetActive(false);  // Which starts its clip afresh.
    if (!shown) continue;
    plaque.SetActive(true);
    ShowMission(plaque, menu->MissionMenu()[index], menu);
    mark(plaque, menu->MissionMenu()[index]);
  }
  return earned;
}

Engine::Routine VictoryScreen::FillStars(Stars stars) {
  for (const auto& star : stars) {
    star->SetTrigger(Engine::LowerCaseName(AnimatorMap::Trigger::COLLECTED));
    PlaySound(starAudio_);
    // Also waits after the last star, so the button follows that star by `starsTime_` plus 0.5
    // seconds. With no stars earned, only the 0.5 seconds remain.
    co_await Engine::Seconds(starsTime_);
  }
  co_await Engine::Seconds(kButtonDelayAfterStars);
  EnableButton(firstButton_);
}

void VictoryScreen::EnableButton(Engine::Button* button) {
  button->Self()->SetActive(true);
  nextButton_ = button;
  button->OnClick.Subscribe(this, [this, button] { Withdraw(button); });
  // The tap reads `nextButton_` when it happens, not when it subscribes, so it presses whichever
  // button was offered last.
  InputManager::OnCompleteTouch.Subscribe(this,
                                          [this](const Engine::Touch&) { nextButton_->Click(); });
}

/// Its click may have offered another button already.
void VictoryScreen::Withdraw(Engine::Button* button) {
  button->Self()->SetActive(false);
  // If another button was offered during the click, `nextButton_` already names that one, and
  // unsubscribing here would leave it deaf to taps.
  if (button == nextButton_) InputManager::OnCompleteTouch.Unsubscribe(this);
}

}  // namespace Drov::inline Screen
