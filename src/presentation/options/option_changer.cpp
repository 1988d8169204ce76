/*
 * Implements the stepping shared by the settings rows. Arrow buttons and the Left and Right
 * actions both end in `ChangeOption`, which moves `CurrentIndex`, shows the text and calls the
 * subclass's `Apply` when the index differs from the one applied last.
 */
#include "presentation/options/option_changer.h"

#include "engine/ui/controls/event_system.h"
#include "engine/ui/graphics/text.h"
#include "presentation/input/input_manager.h"
#include "presentation/screens/pause/pause_screen.h"
#include "presentation/text/localization_language.h"

namespace Drov {

void OptionChanger::Describe(Engine::Fields<OptionChanger>& fields) {
  fields.Add("pause", &OptionChanger::pause_)
      .Action<int>("ChangeOption", [](OptionChanger& row, int way) { row.ChangeOption(way); });
}

void OptionChanger::Awake() {
  textOption_ = Self()->Get<Engine::Text>();
  UpdateLanguage();
}

void OptionChanger::OnEnable() {
  // The row listens only while enabled, so it catches up here on a language change made in
  // between.
  UpdateLanguage();
  LocalizationLanguage::OnLanguageChanged.Subscribe(this, &OptionChanger::UpdateLanguage);
}

void OptionChanger::Update() {
  if (!isSelected_) return;
  const PlayerInputs& actions = InputManager::Instance()->PlayerActions();
  if (actions.Left.WasPressed()) {
    ChangeOption(Directions::LEFT);
  } else if (actions.Right.WasPressed()) {
    ChangeOption(Directions::RIGHT);
  }
}

void OptionChanger::OnDisable() {
  LocalizationLanguage::OnLanguageChanged.Unsubscribe(this);
  Deselect();
}

void OptionChanger::Deselect() {
  isSelected_ = false;
  ShowCurrent();
}

void OptionChanger::ChangeOption(Directions direction) {
  // RIGHT gives 1, LEFT gives -1 and the rest 0. With three options and index 2, RIGHT leads to 3,
  // which is refused, so nothing is applied.
  const int step = (direction == Directions::RIGHT) - (direction == Directions::LEFT);
  if (const int next = CurrentIndex + step; step != 0 && next >= 0 && next < OptionCount()) {
    CurrentIndex = next;
    ShowCurrent();
    if (pause_) pause_->PlayPressAudio();
  }
  Engine::EventSystem::SetSelected(Self());
  if (CurrentIndex != lastIndex_) {
    Apply();
    lastIndex_ = CurrentIndex;
  }
}

void OptionChanger::StartAt(int index) {
  // Setting both indices together keeps the next `ChangeOption` from taking the starting value for
  // a change.
  CurrentIndex = lastIndex_ = index;
  ShowCurrent();
}

void OptionChanger::ShowCurrent() {
  if (CurrentIndex < OptionCount()) ShowText(Options[CurrentIndex]);
}

void OptionChanger::ShowText(std::string_view text) { textOption_->SetText(text); }

}  // namespace Drov
