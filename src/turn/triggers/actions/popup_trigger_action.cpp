/*
 * Holds a sequence on one page of the tutorial popup until ClosePopup is called. DoAction locks
 * the input, schedules Popup and makes itself the grid's current popup; ClosePopup hides the
 * overlay, releases the lock and finishes the parent. The page is kept as an index into the
 * children of the popup's template.
 */
#include "turn/triggers/actions/popup_trigger_action.h"

#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "map/missions/missions_manager.h"
#include "presentation/input/input_locker.h"
#include "presentation/screens/director/director.h"
#include "turn/grid/interactions_manager.h"

namespace Drov {
namespace {

constexpr char kPopupTemplate[] = "screens/parts/TutorialPopup";
/// The popup pauses the game, and would hold a room that is still loading in the dark.
constexpr float kFadeInTime = 1;

// Reads the names from the template's description, in the order of its children, without creating
// a popup. An index in this list is therefore a page index.
std::vector<std::string> PageNames() {
  const auto popup = Engine::Template::Find(kPopupTemplate).Description();
  std::vector<std::string> names;
  for (const Engine::Json& page : Engine::DataNode(*popup, kPopupTemplate)["children"].Items()) {
    names.push_back(Engine::DataNode(page, kPopupTemplate)["name"].Text());
  }
  return names;
}

}  // namespace

void PopupTriggerAction::Describe(Engine::Fields<PopupTriggerAction>& fields) {
  fields.Inherit<DelayedTriggerAction>()
      .Add("popupChildId", &PopupTriggerAction::SetPage)
      .Add("showButtonDelay", &PopupTriggerAction::showButtonDelay_);
}

void PopupTriggerAction::SetPage(const Engine::Json& page) {
  if (const std::string* name = page.AsString()) {
    const std::vector<std::string> names = PageNames();
    // An unknown name gives the number of pages as its index, for example 3 when the pages are 0
    // to 2. CheckData refuses that value and lists the valid names.
    popupChildId_ = static_cast<int>(std::ranges::find(names, *name) - names.begin());
  } else {
    popupChildId_ = Engine::DataNode(page, "popupChildId").As<int>();
  }
}

void PopupTriggerAction::CheckData() {
  const std::vector<std::string> names = PageNames();
  if (popupChildId_ >= 0 && popupChildId_ < std::ssize(names)) return;
  std::string message = "the popup has no such page; its pages are:";
  for (const std::string& name : names) message += " " + name;
  throw Engine::DataError(message);
}

void PopupTriggerAction::DoAction(TriggerAction* parent) {
  // Must come before the early return, since ClosePopup uses parent_.
  parent_ = parent;
  // On this path showing_ is still false, so ClosePopup finishes the parent without hiding an
  // overlay that somebody else may have opened.
  if (MissionsManager::Instance().Completed) return ClosePopup();
  InputLocker::LockInputWithPriority(this, true);
  // The extra second is added only while the game is loading; otherwise just the action's own
  // delay applies.
  AfterDelay([this] { Popup(); }, GameGlobalVariables::loading ? kFadeInTime : 0);
  Grid().SetCurrentPopup(this);
}

void PopupTriggerAction::Popup() {
  // Marks the overlay as this action's own, which entitles ClosePopup to hide it.
  showing_ = true;
  Director::ShowOverlay(DirectorMap::POPUP,
                        {{"popupChildId", popupChildId_}, {"showButtonDelay", showButtonDelay_}});
}

void PopupTriggerAction::ClosePopup() {
  // Hidden first: what follows in the sequence may take the overlay slot, or lock the input.
  if (std::exchange(showing_, false)) Director::HideOverlay();
  InputLocker::UnlockInput(this);
  parent_->TriggerFinished();
}

}  // namespace Drov
