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

std::array<Missions, 3> StarKinds(const MissionsMenu* menu) {
  if (!menu) return {Missions::COMPLETED, Missions::NONE, Missions::NONE};
  return {Missions::COMPLETED, menu->MissionMenu()[0], menu->MissionMenu()[1]};
}

}  // namespace

void VictoryScreen::Describe(Engine::Fields<VictoryScreen>& fields) {
  fields.Add("starsTime", &VictoryScreen::starsTime_)
      .Add("starAudio", &VictoryScreen::starAudio_)
      .Add("victoryBtnGoAudio", &VictoryScreen::victoryBtnGoAudio_)
      .Add("jingle", &VictoryScreen::jingle_)
      .Add("firstButton", &VictoryScreen::firstButton_)
      .Add("starsParent", &VictoryScreen::starsParent_)
      .Action("ButtonPressed", &VictoryScreen::ButtonPressed);
}

void VictoryScreen::Show() {
  SoundManager::Instance()->StopTheme();
  ShowScreen();
  if (Parm<bool>("showStars")) {
    Engine::Scheduler::Run(this, FillStars(BuildStars()));
  } else {
    Invoke([this] { EnableButton(firstButton_); }, kButtonDelay);
  }
}

void VictoryScreen::Hide() { firstButton_->Self()->SetActive(false); }

void VictoryScreen::OnDisable() { InputManager::OnCompleteTouch.Unsubscribe(this); }

void VictoryScreen::ButtonPressed() const { PlaySound(victoryBtnGoAudio_); }

Engine::Button* VictoryScreen::FirstButton() const { return firstButton_; }

void VictoryScreen::ShowScreen() {
  InputLocker::LockInputWithPriority(this, true);
  Hud().HideHUD();
  firstButton_->Self()->SetActive(false);
  Self()->SetActive(true);
  PlaySound(jingle_);
}

VictoryScreen::Stars VictoryScreen::BuildStars() const {
  const MissionStats* stats = GameSave::CurrentGame().GetMission(Level().CurrentMap());
  const Missions completed{stats ? stats->completedMissions : 0};
  const MissionsMenu* menu = Level().MissionMenu();

  Stars earned;
  for (const Missions kind : StarKinds(menu)) {
    Engine::Object* star = Grid().PlayParticleGFX({}, PoolMap::ZEVEZI_UI, false);
    if (!star) continue;
    auto* animator = star->Get<Engine::Animator>();
    if (Contains(Level().AlreadyCompletedMissions(), kind)) {
      animator->SetTrigger(Engine::LowerCaseName(AnimatorMap::Trigger::FINISH));
    } else if (Contains(completed, kind)) {
      earned.emplace_back(animator);
    }
    if (menu) {
      const MissionData mission = MissionInfo::GetMissionInfo(kind, menu);
      star->Get<StarVictoryScreen>()->ChangeText(mission.MissionName, mission.MissionDescription);
      star->SetParent(starsParent_, Engine::Keep::Local);
    }
  }
  return earned;
}

Engine::Routine VictoryScreen::FillStars(Stars stars) {
  for (const auto& star : stars) {
    star->SetTrigger(Engine::LowerCaseName(AnimatorMap::Trigger::COLLECTED));
    PlaySound(starAudio_);
    co_await Engine::Seconds(starsTime_);
  }
  co_await Engine::Seconds(kButtonDelayAfterStars);
  EnableButton(firstButton_);
}

void VictoryScreen::EnableButton(Engine::Button* button) {
  button->Self()->SetActive(true);
  nextButton_ = button;
  button->OnClick.Subscribe(this, [this, button] { Withdraw(button); });
  InputManager::OnCompleteTouch.Subscribe(this,
                                          [this](const Engine::Touch&) { nextButton_->Click(); });
}

/// Its click may have offered another button already.
void VictoryScreen::Withdraw(Engine::Button* button) {
  button->Self()->SetActive(false);
  if (button == nextButton_) InputManager::OnCompleteTouch.Unsubscribe(this);
}

}  // namespace Drov::inline Screen
