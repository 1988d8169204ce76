/*
 * Puts localized messages on screen with pooled objects, and records each under its text code
 * until it is hidden. `ShowPopup` and `HidePopup` do the basic work, and the static methods add
 * the messages about failed saves and unreadable packs. Pack names that cannot be shown yet stay
 * in `AssetBundleManager::Unreadable`, where the `Start` of a later messenger finds them.
 */
#include "presentation/hud/popup_messenger.h"

#include <utility>

#include "core/assets/asset_bundle_manager.h"
#include "core/pools/pool_dictionary.h"
#include "engine/ui/graphics/text.h"
#include "presentation/text/localization_json_parser.h"

namespace Drov::inline HUD {
namespace {

constexpr std::string_view kPacksTag = "PopupMessenger.Packs";

}  // namespace

void PopupMessenger::ShowPopup(HUDTextMap textEntry) {
  if (activePopups_.contains(textEntry)) return;
  Engine::Object* popup = PoolDictionary::GetPoolObject(PoolMap::POPUP_TEXT);
  // Nothing is recorded when the pool gives no object, so a later call can try again.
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
  // `extract` yields an empty node for a text that is not showing, so a second hide does nothing
  // and each object goes back to the pool once.
  if (const auto entry = activePopups_.extract(textEntry)) {
    PoolDictionary::GetInstance(PoolMap::POPUP_TEXT)->ReturnObjectToPool(entry.mapped());
  }
}

void PopupMessenger::Start() {
  if (!AssetBundleManager::Unreadable.empty()) TellPacksUnreadable();
}

void PopupMessenger::OnDestroy() {
  Singleton::OnDestroy();
  // If the message has already been hidden, its names count as told and are not handed on.
  if (!activePopups_.contains(HUDTextMap::PACK_DAMAGED)) return;
  std::vector<std::string>& unreadable = AssetBundleManager::Unreadable;
  unreadable.insert(unreadable.begin(), packsShown_.begin(), packsShown_.end());
}

void PopupMessenger::TellPacksUnreadable() {
  // Long enough to be read twice, and to note the names.
  constexpr float kShownFor = 12;
  PopupMessenger* messenger = Instance();
  // Returns before the list is taken, so the names wait there for a messenger.
  if (!messenger || !PoolDictionary::GetInstance(PoolMap::POPUP_TEXT)) return;
  std::vector<std::string>& names = messenger->packsShown_;
  // Names from a message already hidden are dropped; those of one still on screen are kept and
  // added to.
  if (!messenger->activePopups_.contains(HUDTextMap::PACK_DAMAGED)) names.clear();
  // Takes the names and leaves the shared list empty, so that they are not told twice. With a
  // shown and a, b arriving, the message names a and b.
  for (std::string& name : std::exchange(AssetBundleManager::Unreadable, {})) {
    if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
  }
  // Drops the earlier timer, so the longer list gets its full time: a second call after 5 seconds
  // hides the message at 17, not at 12.
  messenger->CancelInvoke(kPacksTag);
  messenger->ShowPopup(HUDTextMap::PACK_DAMAGED);
  messenger->Invoke([messenger] { messenger->HidePopup(HUDTextMap::PACK_DAMAGED); }, kShownFor,
                    kPacksTag);
  const auto shown = messenger->activePopups_.find(HUDTextMap::PACK_DAMAGED);
  // The pool may have had no object to give, even though it exists.
  if (shown == messenger->activePopups_.end()) {
    AssetBundleManager::Unreadable = std::move(names);  // For the next HUD, or the next call.
    return;
  }

  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  std::string text = LocalizationJsonParser::RetrieveLocalizedHUDText(HUDTextMap::PACK_DAMAGED);
  constexpr std::string_view kPlace = "{pack}";
  // With packs a and b, "Cannot open {pack}." becomes "Cannot open a, b."
  if (const std::size_t at = text.find(kPlace); at != std::string::npos) {
    text.replace(at, kPlace.size(), list);
  } else {
    text = text.empty() ? list : text + " (" + list + ")";  // The name must be seen all the same.
  }
  shown->second->GetInChildren<Engine::Text>()->SetText(text);
}

// Without a messenger or a pool the message is dropped, not kept for later as the pack names are.
void PopupMessenger::TellCannotSave() {
  // Real seconds would outlast a pause; game seconds are enough, as nothing is lost meanwhile.
  constexpr float kShownFor = 6;
  PopupMessenger* messenger = Instance();
  if (!messenger || !PoolDictionary::GetInstance(PoolMap::POPUP_TEXT)) return;
  messenger->ShowPopupAndAutoHide(HUDTextMap::SAVE_FAILED, kShownFor);
}

}  // namespace Drov::inline HUD
