#include "presentation/hud/popup_messenger.h"

#include "core/pools/pool_dictionary.h"
#include "engine/ui/graphics/text.h"
#include "presentation/text/localization_json_parser.h"

namespace Drov::inline HUD {

void PopupMessenger::ShowPopup(HUDTextMap textEntry) {
  if (activePopups_.contains(textEntry)) return;
  Engine::Object* popup = PoolDictionary::GetPoolObject(PoolMap::POPUP_TEXT);
  if (!popup) return;
  popup->GetInChildren<Engine::Text>()->SetText(
      LocalizationJsonParser::RetrieveLocalizedHUDText(textEntry));
  activePopups_.emplace(textEntry, popup);
}

void PopupMessenger::ShowPopupAndAutoHide(HUDTextMap textEntry, float delay) {
  ShowPopup(textEntry);
  Invoke([this, textEntry] { HidePopup(textEntry); }, delay);
}

void PopupMessenger::HidePopup(HUDTextMap textEntry) {
  if (const auto entry = activePopups_.extract(textEntry)) {
    PoolDictionary::GetInstance(PoolMap::POPUP_TEXT)->ReturnObjectToPool(entry.mapped());
  }
}

void PopupMessenger::TellCannotSave() {
  // Real seconds would outlast a pause; game seconds are enough, as nothing is lost meanwhile.
  constexpr float kShownFor = 6;
  PopupMessenger* messenger = Instance();
  if (!messenger || !PoolDictionary::GetInstance(PoolMap::POPUP_TEXT)) return;
  messenger->ShowPopupAndAutoHide(HUDTextMap::SAVE_FAILED, kShownFor);
}

}  // namespace Drov::inline HUD
