#pragma once

#include "core/framework/holders.h"
#include "core/framework/singleton.h"
#include "engine/render/sprite.h"
#include "presentation/hud/hud_tips.h"
#include "presentation/hud/hud_zevezi_counter.h"
#include "presentation/text/hud_text_map.h"
#include "turn/skills/skill_map.h"

namespace Drov::inline HUD {

class HUDHealth;
class HUDHealthDynamic;
class HUDItems;
class HUDPlayerInfoSidebar;
class HUDSkills;
class HUDStage;
class HUDWorldmap;

/// The one door through which the game reaches the HUD. It also opens the pause menu.
class HUDController : public Singleton<HUDController> {
 public:
  static void Describe(Engine::Fields<HUDController>& fields);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  HUDTips* TipsController() const { return tipsController_; }
  HUDZeveziCounter* ZeveziCounter() const { return zeveziCounter_; }
  HUDHealth* HealthController() const;
  Engine::Object* BossHealthControllerTransform() const;

  /// Each is null in a scene that lacks it.
  HUDWorldmap* WorldmapController() const;
  HUDStage* StageController() const;

  /// For the level controller: sets up the world map's nodes, and the pause menu's stage page.
  void Setup();
  void SetupStage();

  /// Does nothing while input is locked or an overlay shows.
  static void OpenPause();

  // Visibility

  /// Hides the HUD until this caller, and every other that did so, has called `ShowHUD`.
  void HideHUDWithPriority(const Engine::Tracked* caller);
  /// Hides it only until the next `ShowHUD` that leaves no hider.
  void HideHUD();
  void ShowHUD(const Engine::Tracked* caller);
  /// Shows it whoever hid it.
  void ClearHUD();
  /// Withdraws the caller's request without showing anything.
  void RemoveHUDLockEvent(const Engine::Tracked* caller) { hudEvents_.Remove(caller); }

  // Mobile buttons

  void SetMobileButtonsActive(bool value);
  void DisableMobileButtons() { SetMobileButtonsActive(false); }

  // The hero's hearts, counted in halves

  void SetupLife(int maxHealth);
  void AddLife();
  void RemoveLife();
  void SetLives(int count);

  // The boss's hearts

  void SetupBossHealth(HUDTextMap bossNameEntry, int maxHealth, Engine::Sprite emptyIconSprite,
                       Engine::Sprite fullIconSprite);
  void AddBossLife(int count);
  void RemoveBossLife(int count);
  void ShowBossLife();
  void HideBossLife();

  // Items

  void AddKey();
  void RemoveKey();
  /// Refreshes and hides the Zevezi counter, and hides the key.
  void Clear();

  // Skills

  void SetupSkills();
  /// Only the three skills that the player casts have a button.
  void ToggleSkill(SkillMap skill, bool active);
  void ClearSkills();
  /// Hiding the developer's panel hides the skill buttons too.
  void SetHUDHacksActive(bool active);

  // Tips

  void ShowTip(Tips tip) { tipsController_->ShowTip(tip); }
  void HideInteractTip() { tipsController_->HideInteractTip(); }
  void HideDoorTips() { tipsController_->HideDoorTips(); }
  void HidePlayTip() { tipsController_->HidePlayTip(); }

  // The button of the world map's shrine sidebar

  void SetShrineButtonInteractable(bool active, HUDTextMap textMap);
  void DisableShrineButton();

 private:
  Engine::Handle<HUDHealth> healthController_;
  Engine::Handle<HUDHealthDynamic> bossHealthController_;
  Engine::Handle<HUDItems> itemsController_;
  Engine::Handle<HUDTips> tipsController_;
  Engine::Handle<HUDWorldmap> worldmap_;
  Engine::Handle<HUDStage> stage_;
  Engine::Handle<HUDPlayerInfoSidebar> playerInfo_;
  Engine::Handle<HUDZeveziCounter> zeveziCounter_;
  Engine::Handle<HUDSkills> skills_;
  Engine::Handle<Engine::Object> hudTransform_;
  Engine::Handle<Engine::Object> hudHacks_;
  Engine::Handle<Engine::Object> mobileButtons_;
  Holders hudEvents_;
};

}  // namespace Drov::inline HUD
