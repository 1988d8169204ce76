#pragma once

#include "presentation/hud/panels/hud_sidebar.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Drov::inline HUD {

/// The player's completion, Zevezis, play time and skills: the contents of the player sidebar and
/// of the pause menu's player page.
class PlayerInfo : public Engine::Component {
 public:
  static void Describe(Engine::Fields<PlayerInfo>& fields);

  /// Fills it in. It shows the Zevezis itself, so the HUD's counter makes way until `Close`.
  void Open();
  void Close();
  void UpdatePlayTime();

 private:
  /// A child for each skill, in the order of `SkillMap`.
  Engine::Handle<Engine::Object> skills_;
  Engine::Handle<Engine::Text> completionText_, elementCountText_, playTimeText_;
  Engine::Handle<Engine::Image> completionBarFill_, completionBarGlow_;
  bool wasShowingZeveziCounter_ = false;
};

/// The pause menu's player page. It stands beside a `PlayerInfo`.
class HUDPlayerInfo : public BaseComponent {
 public:
  void OnEnable() override { Info().Open(); }
  void Update() override { Info().UpdatePlayTime(); }
  void OnDisable() override { Info().Close(); }

 private:
  PlayerInfo& Info() const { return *Self()->Get<PlayerInfo>(); }
};

/// The same on a sliding panel, which Select opens. A tap, Select or Cancel closes it.
class HUDPlayerInfoSidebar : public HUDSidebar {
 public:
  static void Describe(Engine::Fields<HUDPlayerInfoSidebar>& fields);

  void Update() override;

  /// Shows it and holds the input until `Hide`.
  void ShowWithInput();
  void Show();
  void Hide();
  void TweenToVisiblePos() override { Show(); }

 private:
  Engine::Handle<PlayerInfo> info_;
};

}  // namespace Drov::inline HUD
