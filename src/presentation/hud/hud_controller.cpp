/*
 * Forwards the game's HUD calls to the parts assigned in the scene data, and keeps one piece of
 * shared state: the callers that want the HUD hidden. HideHUDWithPriority adds to them, ShowHUD
 * removes one and shows the HUD when none is left, and ClearHUD drops them all. Update watches the
 * start button and opens the pause menu. Parts that a scene may lack are tested for null; the
 * other calls need their part to be present.
 */
#include "presentation/hud/hud_controller.h"

#include "presentation/hud/hud_health.h"
#include "presentation/hud/hud_items.h"
#include "presentation/hud/hud_skills.h"
#include "presentation/hud/panels/hud_player_info.h"
#include "presentation/hud/panels/hud_worldmap.h"
#include "presentation/input/input_locker.h"
#include "presentation/input/input_manager.h"
#include "presentation/screens/director/director.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline HUD {

void HUDController::Describe(Engine::Fields<HUDController>& fields) {
  fields.Add("healthController", &HUDController::healthController_)
      .Add("bossHealthController", &HUDController::bossHealthController_)
      .Add("itemsController", &HUDController::itemsController_)
      .Add("tipsController", &HUDController::tipsController_)
      .Add("HUDWorldmap", &HUDController::worldmap_)
      .Add("HUDStage", &HUDController::stage_)
      .Add("HUDPlayerInfo", &HUDController::playerInfo_)
      .Add("HUDZeveziCounter", &HUDController::zeveziCounter_)
      .Add("HUDSkills", &HUDController::skills_)
      .Add("HUDTransform", &HUDController::hudTransform_)
      .Add("HUDHacks", &HUDController::hudHacks_)
      .Add("mobileButtons", &HUDController::mobileButtons_)
      .Action("OpenPause", [](HUDController&) { OpenPause(); });
}

void HUDController::OnEnable() {
  // Death turns the buttons off, and nothing in this class turns them on again by itself; that
  // takes a call of SetMobileButtonsActive(true).
  PlayerController::OnPlayerDeath.Subscribe(this, &HUDController::DisableMobileButtons);
}

void HUDController::Update() {
  const InputManager* input = InputManager::Instance();
  if (input && input->PlayerActions().Start.WasPressed()) OpenPause();
}

void HUDController::OnDisable() { PlayerController::OnPlayerDeath.Unsubscribe(this); }

HUDHealth* HUDController::HealthController() const { return healthController_; }

Engine::Object* HUDController::BossHealthControllerTransform() const {
  return bossHealthController_->Self();
}

HUDWorldmap* HUDController::WorldmapController() const { return worldmap_; }
HUDStage* HUDController::StageController() const { return stage_; }

void HUDController::Setup() {
  if (worldmap_) worldmap_->Setup();
}

void HUDController::SetupStage() {
  if (stage_) stage_->Setup();
}

void HUDController::SetShrineButtonInteractable(bool active, HUDTextMap textMap) {
  worldmap_->SetShrineButtonInteractable(active, textMap);
}

void HUDController::DisableShrineButton() { worldmap_->DisableShrineButton(); }

void HUDController::OpenPause() {
  // The start button and the data's OpenPause action both end here, so neither needs a test of its
  // own.
  if (!InputLocker::Locked() && !Director::Overlay()) Director::ShowOverlay(DirectorMap::PAUSE);
}

void HUDController::HideHUDWithPriority(const Engine::Tracked* caller) {
  if (hudEvents_.Add(caller)) HideHUD();
}

void HUDController::HideHUD() {
  if (hudTransform_) hudTransform_->SetActive(false);
}

void HUDController::ShowHUD(const Engine::Tracked* caller) {
  // If two callers hid the HUD, the first to call this leaves one hider and the HUD stays hidden;
  // the second leaves none and shows it. A caller that had hidden nothing can still show a HUD
  // that was hidden through HideHUD.
  hudEvents_.Remove(caller);
  if (hudEvents_.Empty() && hudTransform_) hudTransform_->SetActive(true);
}

void HUDController::ClearHUD() {
  hudEvents_.Clear();
  // The hiders are gone by now, so the test in ShowHUD passes. The argument is a mere filler, as
  // this object does not add itself as a hider.
  ShowHUD(this);
}

void HUDController::SetMobileButtonsActive(bool value) {
  if (mobileButtons_) mobileButtons_->SetActive(value);
}

void HUDController::SetupLife(int maxHealth) {
  // A scene without hearts may call this freely. AddLife, RemoveLife and SetLives make no such
  // test and need the hearts to be there.
  if (healthController_) healthController_->Setup(maxHealth);
}

void HUDController::AddLife() { healthController_->Increase(); }
void HUDController::RemoveLife() { healthController_->Decrease(); }
void HUDController::SetLives(int count) { healthController_->SetLives(count); }

void HUDController::SetupBossHealth(HUDTextMap bossNameEntry, int maxHealth,
                                    Engine::Sprite emptyIconSprite, Engine::Sprite fullIconSprite) {
  bossHealthController_->Setup(bossNameEntry, maxHealth, emptyIconSprite, fullIconSprite);
}

void HUDController::AddBossLife(int count) {
  // Going step by step leaves the limits to the bar, which ignores steps past its maximum or below
  // zero. Removing 5 from a bar that holds 3 ends at 0, and a count of zero or less does nothing.
  for (int i = 0; i < count; ++i) bossHealthController_->Increase();
}

void HUDController::RemoveBossLife(int count) {
  for (int i = 0; i < count; ++i) bossHealthController_->Decrease();
}

// Switches the parent, not the bar itself, so whatever shares that parent with the bar goes with
// it.
void HUDController::ShowBossLife() { BossHealthControllerTransform()->Parent()->SetActive(true); }
void HUDController::HideBossLife() { BossHealthControllerTransform()->Parent()->SetActive(false); }

void HUDController::AddKey() { itemsController_->AddKey(); }
void HUDController::RemoveKey() { itemsController_->RemoveKey(); }

void HUDController::Clear() {
  zeveziCounter_->UpdateCount();
  zeveziCounter_->Hide();
  itemsController_->Clear();
}

void HUDController::SetupSkills() {
  if (skills_) skills_->Setup();
}

void HUDController::ToggleSkill(SkillMap skill, bool active) {
  if (skills_) skills_->ToggleSkillActive(skill, active);
}

void HUDController::ClearSkills() {
  if (skills_) skills_->ClearSkills();
}

void HUDController::SetHUDHacksActive(bool active) {
  hudHacks_->SetActive(active);
  // Works one way: showing the panel again does not bring the skill buttons back.
  if (!active) ClearSkills();
}

}  // namespace Drov::inline HUD
