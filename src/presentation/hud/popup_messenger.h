#pragma once

#include <map>

#include "core/framework/singleton.h"
#include "presentation/text/hud_text_map.h"

namespace Drov::inline HUD {

/// Shows short messages from the pool `POPUP_TEXT`, each text at most once at a time.
class PopupMessenger : public Singleton<PopupMessenger> {
 public:
  void ShowPopup(HUDTextMap textEntry);
  /// `delay` is in seconds of game time.
  void ShowPopupAndAutoHide(HUDTextMap textEntry, float delay);
  void HidePopup(HUDTextMap textEntry);

  /// Tells the player, where a HUD is showing, that the data folder refused what was written.
  static void TellCannotSave();

 private:
  std::map<HUDTextMap, Engine::Handle<Engine::Object>> activePopups_;
};

}  // namespace Drov::inline HUD
