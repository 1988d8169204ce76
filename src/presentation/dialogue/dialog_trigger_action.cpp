/*
 * Prepares the dialogue boxes of one trigger and later shows them. Setup creates an inactive box
 * for each matching record on the shared interaction screen and remembers their range of child
 * indices. DoAction lets the delay pass, and StartDialog then hands that range to the overlay as
 * parameters.
 */
#include "presentation/dialogue/dialog_trigger_action.h"

#include <charconv>

#include "core/assets/asset_bundle_manager.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "core/time/tween_map.h"
#include "map/camera/letterbox_manager.h"
#include "map/level/map_controller.h"
#include "presentation/dialogue/dialog_manager.h"
#include "presentation/input/input_locker.h"
#include "presentation/screens/director/director.h"
#include "presentation/text/localization_manager.h"

namespace Drov {
namespace {

constexpr char kBoxTemplate[] = "_modelDialog";

// The whole text must be the number: "3" and "03" read as 3, while "3a", " 3" and an empty text
// match nothing.
bool ReadsAs(std::string_view text, int number) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value == number;
}

}  // namespace

void DialogTriggerAction::Describe(Engine::Fields<DialogTriggerAction>& fields) {
  fields.Inherit<DelayedTriggerAction>()
      .Add("id", &DialogTriggerAction::id_)
      .Add("customEntry", &DialogTriggerAction::customEntry_)
      .Add("customLevel", &DialogTriggerAction::customLevel_)
      .Add("customRoom", &DialogTriggerAction::customRoom_);
}

std::vector<Engine::Template> DialogTriggerAction::TemplatesOf(std::string_view level) {
  std::vector<Engine::Template> parts{AssetBundleManager::LoadAssetDialog(kBoxTemplate)};
  for (const DialogOptions& record : LocalizationManager::Dialogs) {
    if (record.level != level) continue;
    // Nothing is filtered here: a speaker with two lines adds the same title twice, and a failed
    // load is passed on as it is.
    parts.push_back(AssetBundleManager::LoadAssetDialog(record.title));
    parts.push_back(AssetBundleManager::LoadAssetDialog(DialogManager::PortraitOf(record)));
  }
  return parts;
}

void DialogTriggerAction::Setup() {
  const Engine::Template modelDialog = AssetBundleManager::LoadAssetDialog(kBoxTemplate);
  if (!modelDialog) return Log.Error("There is no dialogue template \"{0}\"", kBoxTemplate);

  Engine::Object* screen = GameManager::Instance()->InteractionDialog();
  initialDialog_ = screen->ChildCount();
  for (const DialogOptions& record : LocalizationManager::Dialogs) {
    if (!IdMatch(record)) continue;
    // The last argument compares addresses, so record must stay a reference into Dialogs; a copy
    // would never be the last line.
    modelDialog.InstantiateInactive(screen)->Get<DialogManager>()->Create(
        record, &record == &LocalizationManager::Dialogs.back());
  }
  dialogCount_ = screen->ChildCount() - initialDialog_;
}

bool DialogTriggerAction::IdMatch(const DialogOptions& dialog) const {
  if (dialog.id != id_) return false;
  // A custom room is compared as text, so here "03" is not "3".
  if (customEntry_) return dialog.level == customLevel_ && dialog.room == customRoom_;
  // Records count rooms from one: a CurrentRoom() of 2 matches the room "3".
  return dialog.level == Level().CurrentMap() && ReadsAs(dialog.room, Level().CurrentRoom() + 1);
}

void DialogTriggerAction::DoAction(TriggerAction* parent) {
  parent_ = parent;
  Engine::Tween::KillId(TweenMap::BLACK_SCREEN, Engine::Tween::Ending::Complete);
  AfterDelay([this] { StartDialog(); });
}

void DialogTriggerAction::StartDialog() {
  // Noted before the overlay opens, so that TriggerFinished goes by the state before the
  // conversation.
  wasShowingLetterbox_ = LetterboxManager::Instance()->IsShowingLetterbox();
  Director::ShowOverlay(DirectorMap::INTERACTION_DIALOG, SetParams());
}

void DialogTriggerAction::TriggerFinished() {
  if (wasShowingLetterbox_) InputLocker::LockInput();
}

// The range is half open: starting at 3 with 2 boxes gives 3 and 5.
ScreenParms DialogTriggerAction::SetParams() {
  return {{"parentTrigger", Engine::Handle<Engine::Component>(this)},
          {"firstDialog", initialDialog_},
          {"lastDialog", initialDialog_ + dialogCount_},
          {"waitForInput", false}};
}

}  // namespace Drov
