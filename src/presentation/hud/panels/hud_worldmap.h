#pragma once

#include <map>
#include <string>

#include "presentation/hud/panels/hud_stage.h"
#include "presentation/text/hud_text_map.h"

namespace Engine {
class Button;
}

namespace Drov {

class HUDText;

inline namespace Map {
class LevelBlip;
class ShrineAnimation;
}  // namespace Map

inline namespace HUD {

/// The world map's part of the HUD: it sets the nodes up, and shows the sidebar of the one that
/// the hero stands on. Confirm presses the sidebar's button, and Cancel closes it.
class HUDWorldmap : public BaseComponent {
 public:
  static void Describe(Engine::Fields<HUDWorldmap>& fields);

  void Update() override;

  void Setup();
  /// Reads every node's texts and missions.
  void SetupMissions();

  // Sidebars

  /// Waits for the hero to stop. A level without missions has no sidebar.
  void ShowSidebar(const std::string& level, bool isShrine);
  void HideSidebar();
  bool ShowingSidebar() const { return currentSidebar_ && currentSidebar_->IsShowing(); }
  void SetupCameraPositions(Engine::Vec2 basePos);
  void UpdateShowingSidebarInfo();

  void SetCurrentLevelBlip(const std::string& levelMap) { currentBlip_ = levelMap; }
  void PlayCurrentLevelBlip();

  // Shrines

  /// A button that cannot be pressed is hidden.
  void SetShrineButtonInteractable(bool active, HUDTextMap textMap);
  void DisableShrineButton();
  /// Holds the input until the shrine's clip calls `FinishShrineUnlock`.
  void UnlockShrine();
  void FinishShrineUnlock(const ShrineAnimation& shrine);

 private:
  struct Node {
    Engine::Handle<LevelBlip> blip;
    HUDStageInfoData info;
  };

  void FillSidebar();
  void SelectShrineState(const LevelBlip& blip);
  Engine::Routine WaitForMovementAndTweenSidebar();
  void TweenSidebar();
  Engine::Button* CurrentButton() const;

  Engine::Handle<HUDStageSidebar> stageSidebar_;
  Engine::Handle<HUDSidebar> shrineSidebar_;
  Engine::Handle<Engine::Text> sidebarShrineNameText_, zeveziCountText_;
  Engine::Handle<Engine::Object> sidebarShrineLocked_, sidebarShrineUnlocked_,
      sidebarShrineCompleted_;
  Engine::Handle<Engine::Button> sidebarStageButton_, sidebarShrineButton_;
  Engine::Handle<HUDText> sidebarShrineButtonText_;
  /// Each has a child for every shrine, in the shrines' order.
  Engine::Handle<Engine::Object> skillsUnlockedParent_, skillsCompletedParent_;

  /// By map code; only those that have missions.
  std::map<std::string, Node> levels_;
  Engine::Handle<HUDSidebar> currentSidebar_;
  /// Runs while a sidebar is about to show.
  Engine::RoutineHandle willShowSidebar_;
  std::string currentShowingLevel_;
  std::string currentBlip_;
  Engine::Vec2 lastCameraPos_;
};

}  // namespace HUD
}  // namespace Drov
