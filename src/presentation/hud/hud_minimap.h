#pragma once

#include "core/framework/base_component.h"
#include "presentation/sound/sound_clip.h"

namespace Engine {
struct Touch;
}

namespace Drov {

inline namespace Screen {
class MinimapScreen;
}

inline namespace HUD {

/// Opens, steers and closes the minimap. It stands outside the HUD's root, which the map hides.
class HUDMinimap : public BaseComponent {
 public:
  static void Describe(Engine::Fields<HUDMinimap>& fields);

  void Start() override;
  /// Keys and controllers do here what a finger does with the buttons and by dragging.
  void Update() override;
  void OnDisable() override;

  /// `fromMenu`: in place of the pause menu, to which closing it returns.
  void ShowMinimap(bool fromMenu);
  void HideMinimap();
  /// Closes the map for a screen that takes its place, such as the victory: the time runs again,
  /// and the pause menu that it may have come from does not come back.
  void GiveWay();
  void OnTouchMove(const Engine::Touch& touch);

 private:
  void Steer();
  Engine::Routine HideAtEndOfFrame();

  SoundClip showMinimapAudio_;
  SoundClip hideMinimapAudio_;
  Engine::Handle<MinimapScreen> minimapScreen_;
  Engine::Handle<Engine::Object> floorsButtons_;
  /// Those that open the map; a shrine has none.
  std::vector<Engine::Handle<Engine::Object>> buttons_;
  bool minimapShowing_ = false;
  bool fromMenu_ = false;
};

}  // namespace HUD
}  // namespace Drov
