#pragma once

#include "presentation/hud/panels/hud_sidebar.h"
#include "presentation/hud/panels/stage_info.h"

namespace Drov::inline HUD {

/// A level's missions on a sliding panel.
class HUDStageSidebar : public HUDSidebar {
 public:
  static void Describe(Engine::Fields<HUDStageSidebar>& fields);

  void OnEnable() override;
  void OnDisable() override;

  StageInfo& Info() const { return *info_; }
  /// Inside a level: shows it and holds the input until a tap, or `Hide`.
  void ShowWithInput();
  void Hide();

 private:
  void OnCompleteTouch();

  Engine::Handle<StageInfo> info_;
};

/// The pause menu's stage page. It stands beside a `StageInfo`.
class HUDStagePause : public BaseComponent {
 public:
  void OnEnable() override { Info().ShowProgress(); }

  StageInfo& Info() const { return *Self()->Get<StageInfo>(); }
};

/// Fills the stage page when a level has loaded, and again in another language.
class HUDStage : public BaseComponent {
 public:
  static void Describe(Engine::Fields<HUDStage>& fields);

  void Setup();
  void SetupStageInfo();

 private:
  Engine::Handle<HUDStagePause> stagePause_;
  bool isShrine_ = false;
};

}  // namespace Drov::inline HUD
