/*
 * Runs a node of the world map, from the state it reads in the saved game to the loading of its
 * level. Setup has to come first: it stores the description and the blocker, registers the area
 * callbacks and settles the state. While the hero is on the node, SetOnBlip keeps Interact
 * subscribed to taps, and each tap swaps the floating description for the sidebar or back. The
 * level state ties the parts together, as it sets the shrine's button and decides whether
 * TryStartLevel unlocks, starts or does nothing.
 */
#include "map/world/level_blip.h"

#include <algorithm>

#include "core/save/game_save.h"
#include "core/save/save_load_manager.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/scene_field.h"
#include "core/scenes/shortcuts.h"
#include "core/scenes/stage_controller.h"
#include "core/settings/game_global_variables.h"
#include "core/settings/game_prefs.h"
#include "core/utils/utils_functions.h"
#include "engine/animation/animator.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "map/camera/camera_controller.h"
#include "map/level/map_controller.h"
#include "map/world/level_blip_description.h"
#include "map/world/level_blocker.h"
#include "map/world/shrine_animation.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/hud/panels/hud_worldmap.h"
#include "presentation/input/input_locker.h"
#include "presentation/input/input_manager.h"
#include "turn/grid/interactions_manager.h"
#include "turn/triggers/actions/camera_actions.h"
#include "turn/triggers/areas/area_detection_handler.h"

namespace Drov::inline Map {
namespace {

using Globals = GameGlobalVariables;

// The pause between the unlocking and the camera's move back to the node.
constexpr float kUnlockSeconds = 4;
constexpr int kLevelColumns = 15;
constexpr int kLevelRows = 9;

HUDWorldmap& Sidebars() { return *Hud().WorldmapController(); }

void Run(CameraMoveTriggerAction* move) {
  if (move) move->DoAction();
}

}  // namespace

void LevelBlip::Describe(Engine::Fields<LevelBlip>& fields) {
  fields.Add("blipLevelNew", &LevelBlip::blipLevelNew_)
      .Add("blipLevelComplete", &LevelBlip::blipLevelComplete_)
      .Add("blipShrine", &LevelBlip::blipShrine_)
      .Add("enterBlipAudio", &LevelBlip::enterBlipAudio_)
      .Add("exitBlipAudio", &LevelBlip::exitBlipAudio_)
      .Add("elementInfoSprites", &LevelBlip::elementInfoSprites_)
      .Add("elementInfoZevezis", &LevelBlip::elementInfoZevezis_)
      .Add("elementInfoParticleSystems", &LevelBlip::elementInfoParticleSystems_);
}

// Covers a node that is disabled while the hero stands on it, when SetOnBlip(false) has not run.
void LevelBlip::OnDisable() { InputManager::OnCompleteTouch.Unsubscribe(this); }

void LevelBlip::CheckData() { AreaDetectionHandler::RequireOn(*Self()); }

void LevelBlip::Setup(const std::string& levelName, const std::string& levelDescription,
                      LevelBlipDescription* description, Map::LevelBlocker* blocker) {
  // Both are stored before anything else because the setters, SetBlipType and SetOnBlip below read
  // them.
  blocker_ = blocker;
  description_ = description;
  SetLevelName(levelName);
  SetLevelDescription(levelDescription);

  auto* area = Self()->Get<AreaDetectionHandler>();
  area->RegisterEnterArea(this, [this] { SetOnBlip(true); });
  area->RegisterExitArea(this, [this] { ExitArea(); });

  // Has to precede SetBlipType: CheckLevelUnlock leaves an unlocked shrine alone, but would
  // otherwise rate it by the player's count again.
  if (GameSave::CurrentGame().IsShrineUnlocked(LevelMap)) {
    levelState_ = LevelStateMap::Unlocked;
    PlayShrine(AnimatorMap::Bool::AWAKE);
  }
  SetBlipType();
  // The node at the last recorded position counts as entered at once, without waiting for its area
  // to report. This needs the state and the description from above.
  if (CurrentPosition() == Level().LastBlipPosition()) SetOnBlip(true);
  if (description_) description_->CheckFadeRegister(*this);
}

void LevelBlip::SetLevelName(const std::string& name) {
  if (description_) description_->SetLevelNameText(name);
}

void LevelBlip::SetLevelDescription(const std::string& text) {
  if (description_) description_->SetLevelDescriptionText(text);
}

void LevelBlip::SetBlipType() {
  // More than a query: it sets the state, clears the road and may start an animation, so it runs
  // once and its result is kept. Just one of the three looks is then shown, and completion wins
  // over being a shrine.
  const bool completed = SetupCompleteBlockState();
  blipLevelComplete_->SetActive(completed);
  blipShrine_->SetActive(!completed && IsShrine());
  blipLevelNew_->SetActive(!completed && !IsShrine());
}

bool LevelBlip::SetupCompleteBlockState() {
  const GameSave& save = GameSave::CurrentGame();
  const MissionStats* stats = save.GetMission(LevelMap);
  if (!stats) return false;
  if (!stats->completed) {
    CheckLevelUnlock();
    return false;
  }

  levelState_ = LevelStateMap::Completed;
  // True while the save still names this map and the unlocking has not been shown.
  // PlayUnlockAnimation sets `MapUnlocked`, so later visits go straight to the finished look.
  const bool firstReturn = save.Map == LevelMap && !stats->MapUnlocked;
  if (blocker_) {
    // Leaves the grid in both cases, so the cell is free even while the blocker is still to be
    // seen breaking.
    Grid().RemoveObject(blocker_->ObjectData());
    if (firstReturn) {
      Engine::Scheduler::Run(this, PlayLevelUnlockAnimation());
    } else {
      blocker_->Self()->SetActive(false);
    }
  }
  if (IsShrine()) {
    if (firstReturn) {
      Engine::Scheduler::Run(this, PlayShrineUnlockAnimation());
    } else {
      PlayShrine(AnimatorMap::Bool::ACTIVE);
    }
  }
  return true;
}

void LevelBlip::CheckLevelUnlock() {
  // Neither state may fall back, however few elements the player has left.
  if (levelState_ == LevelStateMap::Unlocked || levelState_ == LevelStateMap::Completed) return;
  // An exact match is enough: at a cost of 10, a count of 10 gives Locked and 9 gives
  // Insufficient.
  const bool affordable = Grid().ItemManager().ElementCount() >= ZeveziCost;
  levelState_ = affordable ? LevelStateMap::Locked : LevelStateMap::Insufficient;
}

void LevelBlip::PlayShrine(AnimatorMap::Bool anim) const {
  if (ShrineAnimation) ShrineAnimation->PlayAnimation(anim);
}

Engine::Routine LevelBlip::PlayLevelUnlockAnimation() { return PlayUnlockAnimation(false); }

Engine::Routine LevelBlip::PlayShrineUnlockAnimation() { return PlayUnlockAnimation(true); }

Engine::Routine LevelBlip::PlayUnlockAnimation(bool shrine) {
  // The lock is held in this node's name, and the unlock below must pass the same owner. It covers
  // the wait and the start of the camera's move, not the pause after it.
  InputLocker::LockInputWithPriority(this, true);
  // Until the load has ended the screen is black, and the camera not yet the hero's.
  while (Globals::playingIntroAnim || Globals::loading) co_await Engine::NextFrame();

  if (description_) Run(description_->UnlockTrigger());
  InputLocker::UnlockInput(this);
  HideDescription();
  if (shrine) {
    PlayShrine(AnimatorMap::Bool::VICTORY);
  } else {
    BreakBlocker();
  }
  // Recorded and saved before the pause, so that leaving the map during those four seconds doesn't
  // bring the animation back.
  GameSave::CurrentGame().GetMission(LevelMap)->MapUnlocked = true;
  SaveLoadManager::Instance()->Save(GameSave::CurrentGame());

  co_await Engine::Seconds(kUnlockSeconds);
  if (description_) Run(description_->BlipCameraTrigger());
  ShowDescription();
}

void LevelBlip::BreakBlocker() const {
  // The animator sits on the blocker's first child, and enabling it is all that happens here; the
  // blocker object itself stays active.
  if (blocker_) blocker_->Self()->Child(0)->Get<Engine::Animator>()->SetEnabled(true);
}

Map::LevelBlocker* LevelBlip::LevelBlocker() const { return blocker_; }

void LevelBlip::SetBlockerActive(bool value) {
  if (!blocker_) return;
  blocker_->SetIsActive(value);
  blocker_->Self()->SetActive(value);
}

void LevelBlip::SetParticleElementActive(int index, bool active) {
  // An index past the end is ignored, so a node may have fewer markers than its level has
  // missions.
  if (index < std::ssize(elementInfoZevezis_)) elementInfoZevezis_[index]->SetActive(active);
}

std::vector<Engine::SpriteRenderer*> LevelBlip::GetBlipSprites() const {
  auto sprites = Self()->GetAllInChildren<Engine::SpriteRenderer>();
  // The markers have their own fade in FadeMarkers. Left in the list, they would also be faded by
  // the FadeScript that registers this node.
  for (Engine::SpriteRenderer* marker : elementInfoSprites_) std::erase(sprites, marker);
  return sprites;
}

void LevelBlip::ShowDescription() {
  if (description_) description_->Show();
}

void LevelBlip::HideDescription() {
  if (description_) description_->Hide();
}

void LevelBlip::ShowElementInfo() {
  if (description_ && !IsShrine()) FadeMarkers(description_->FadeInSpeed(), true);
}

void LevelBlip::HideElementInfo() {
  // The minus sign makes it a fade out: a speed of 0.5 gives a step of -0.05. Shrines aren't
  // excluded as they are in ShowElementInfo, since hiding markers that were not shown does no harm
  // to the look.
  if (description_) FadeMarkers(-description_->FadeOutSpeed(), false);
}

void LevelBlip::FadeMarkers(float speed, bool emitting) {
  UtilsFunctions::FadeSprites(elementInfoSprites_, speed * LevelBlipDescription::kFadeStep,
                              InstanceId());
  for (Engine::ParticleSystem* sparks : elementInfoParticleSystems_) sparks->emitting = emitting;
}

void LevelBlip::SetOnBlip(bool value) {
  // Set before the rest because HideStageInfo, called below on arrival, returns at once while this
  // is false.
  onBlip_ = value;
  // Being put on the node, behind the intro or a black screen, is no arrival to be heard.
  if (!Globals::loading) PlayRandomSound(value ? enterBlipAudio_ : exitBlipAudio_);
  if (!value) {
    Hud().HideInteractTip();
    HideDescription();
    HideElementInfo();
    return InputManager::OnCompleteTouch.Unsubscribe(this);
  }
  Hud().HidePlayTip();
  Hud().ShowTip(Tips::INTERACT);
  Sidebars().SetupCameraPositions(Self()->Position());
  // Used here for its effect of showing the description and the markers; no sidebar needs to be
  // open.
  HideStageInfo();
  Sidebars().SetCurrentLevelBlip(LevelMap);
  InputManager::OnCompleteTouch.Subscribe(this, &LevelBlip::Interact);
}

void LevelBlip::ExitArea() {
  // An area's first check reports an exit too, which must not undo another node's arrival.
  if (!onBlip_) return;
  SetOnBlip(false);
  Hud().ZeveziCounter()->Hide();
  Sidebars().HideSidebar();
  // Inside a camera area the camera isn't told to follow the hero.
  if (!Grid().InsideCameraArea()) {
    CameraController::Instance()->StartPlayerFollow(1, Engine::Ease::OutCubic);
  }
}

void LevelBlip::Interact() {
  if (InputLocker::Locked() || !onBlip_) return;
  // The sidebar's own state decides: the first tap opens it, and the next one closes it and
  // restores the tip and the description.
  if (!Sidebars().ShowingSidebar()) return ShowStageInfo();
  Sidebars().HideSidebar();
  Hud().ShowTip(Tips::INTERACT);
  Hud().ZeveziCounter()->Hide();
  HideStageInfo();
}

void LevelBlip::ShowStageInfo() {
  // The player's count may have changed since Setup, so the state is worked out anew before
  // CheckShrineButtonState reads it.
  CheckLevelUnlock();
  Sidebars().ShowSidebar(LevelMap, IsShrine());
  Hud().ZeveziCounter()->Show(false);
  Hud().HideInteractTip();
  CheckShrineButtonState();
  HideDescription();
  HideElementInfo();
}

void LevelBlip::HideStageInfo() {
  if (!onBlip_) return;
  ShowDescription();
  ShowElementInfo();
}

void LevelBlip::CheckShrineButtonState() const {
  if (!IsShrine()) return;
  if (levelState_ == LevelStateMap::Completed) return Hud().DisableShrineButton();
  // Insufficient shows UNLOCK greyed out, Locked shows UNLOCK ready to press, and Unlocked shows
  // PLAY.
  Hud().SetShrineButtonInteractable(
      levelState_ != LevelStateMap::Insufficient,
      levelState_ == LevelStateMap::Unlocked ? HUDTextMap::PLAY : HUDTextMap::UNLOCK);
}

void LevelBlip::TryStartLevel() {
  if (!IsShrine() || levelState_ == LevelStateMap::Unlocked) return StartLevel();
  // A shrine that is Insufficient or Completed passes both tests, and the call does nothing.
  if (levelState_ == LevelStateMap::Locked) Unlock();
}

void LevelBlip::Unlock() {
  // Changed first so that CheckShrineButtonState below turns the button to PLAY; the next
  // TryStartLevel then starts the shrine.
  levelState_ = LevelStateMap::Unlocked;
  Hud().ZeveziCounter()->Hide();
  Sidebars().UnlockShrine();
  Hud().TipsController()->HideUnlockTip();
  PlayShrine(AnimatorMap::Bool::CHARGE);
  CheckShrineButtonState();
  // Level data is created only when the shrine is newly added to the list.
  if (GameSave::CurrentGame().UnlockedShrines.AddUnique(LevelMap)) {
    SaveLoadManager::Instance()->NewLevelData({}, LevelMap);
  }
}

void LevelBlip::StartLevel() const {
  GamePrefs::Pause();
  // The grid's size is static and shared by all maps, so it is set, like the stage's map, before
  // the scene is loaded.
  MapController::columns = kLevelColumns;
  MapController::rows = kLevelRows;
  StageController& stage = *GameManager::Instance()->StageController();
  stage.Map = LevelMap;
  stage.LoadScene(SceneMap::LEVEL);
}

}  // namespace Drov::inline Map
