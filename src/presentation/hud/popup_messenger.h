#pragma once

#include <map>
#include <string>
#include <vector>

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

  void Start() override;
  void OnDestroy() override;

  /// Tells the player, where a HUD is showing, that the data folder refused what was written.
  static void TellCannotSave();
  /// Names the packs that could not be opened, where a HUD is showing; or else once one shows.
  static void TellPacksUnreadable();

 private:
  std::map<HUDTextMap, Engine::Handle<Engine::Object>> activePopups_;
  /// The packs named by the message on screen; a scene that ends before it has been read hands
  /// them on to the next.
  std::vector<std::string> packsShown_;
};

}  // namespace Drov::inline HUD
