/*
 * Supplies the concrete settings rows: each fills `Options`, finds the entry in force and writes a
 * new choice to the preferences, the screen or the language. `OptionChanger` does the stepping, so
 * `Apply` can rely on `CurrentIndex` being the new choice. The position in the list carries the
 * meaning, so the order of the options must match the levels or tables they index.
 */
#include "presentation/options/option_rows.h"

#include <fmt/format.h>

#include "core/settings/game_prefs.h"
#include "engine/render/post_processing.h"
#include "engine/scene/world.h"
#include "presentation/text/localization_manager.h"

namespace Drov {
namespace {

// `LanguageChanger` fills its options from this table in order, so one index serves both.
constexpr const auto& kLanguages = LocalizationManager::LanguageNames;

std::vector<std::string> Localized(std::initializer_list<HUDTextMap> codes) {
  std::vector<std::string> texts;
  for (const HUDTextMap code : codes) {
    texts.push_back(LocalizationJsonParser::RetrieveLocalizedHUDText(code));
  }
  return texts;
}

std::string Caption(const Engine::Resolution& resolution) {
  return fmt::format("{} x {}", resolution.width, resolution.height);
}

}  // namespace

void QualityChanger::Start() { StartAt(Engine::Screen::QualityLevel()); }

void QualityChanger::UpdateLanguage() {
  Options = Localized({HUDTextMap::LOW, HUDTextMap::MEDIUM, HUDTextMap::HIGH});
  // Reads the level from the screen, since `Awake` gets here before `Start` has set
  // `CurrentIndex`. The level must be 0, 1 or 2, as it indexes the three texts unchecked.
  ShowText(Options[Engine::Screen::QualityLevel()]);
}

void QualityChanger::Apply() {
  GamePrefs::SetQuality(CurrentIndex);
  for (auto* effects : Engine::World::FindAll<Engine::PostProcessing>()) {
    effects->UseProfile(CurrentIndex);
  }
  OnQualityChange.Raise(CurrentIndex);
}

// Every count but zero means on, so a count of 2 selects index 1.
void VSyncChanger::Start() { StartAt(Engine::Screen::VSyncCount() != 0 ? 1 : 0); }

void VSyncChanger::UpdateLanguage() {
  Options = Localized({HUDTextMap::OFF, HUDTextMap::ON});
  ShowCurrent();
}

void VSyncChanger::Apply() { GamePrefs::SetVsync(CurrentIndex); }

void ResolutionChanger::Awake() {
  OptionChanger::Awake();
  const Engine::Resolution current = Engine::Screen::CurrentResolution();
  for (Engine::Resolution resolution : Engine::Screen::Resolutions()) {
    // With the rate made equal, modes that differ only in it become duplicates: 1920 x 1080 at 60
    // and at 144 Hz yields one option.
    resolution.refreshRate = current.refreshRate;
    if (std::ranges::count(resolutions_, resolution) > 0) continue;
    resolutions_.push_back(resolution);
    Options.push_back(Caption(resolution));
    // The caption has just been added, so the last index is this resolution's. `resolutions_` and
    // `Options` must grow together, because `Apply` uses one index for both.
    if (resolution == current) StartAt(OptionCount() - 1);
  }
}

void ResolutionChanger::Start() { ShowText(Caption(Engine::Screen::CurrentResolution())); }

void ResolutionChanger::Apply() {
  const Engine::Resolution& chosen = resolutions_[CurrentIndex];
  Engine::Screen::SetResolution(chosen.width, chosen.height, Engine::Screen::FullScreen());
}

void LanguageChanger::Describe(Engine::Fields<LanguageChanger>& fields) {
  fields.Inherit<OptionChanger>()
      .Add("leftNavigator", &LanguageChanger::leftNavigator_)
      .Add("rightNavigator", &LanguageChanger::rightNavigator_);
}

void LanguageChanger::Awake() {
  OptionChanger::Awake();
  for (const auto& language : kLanguages) Options.emplace_back(language.second);
}

void LanguageChanger::Start() {
  for (int i = 0; i < OptionCount(); ++i) {
    if (kLanguages[i].first == LocalizationLanguage::Language()) StartAt(i);
  }
  RefreshArrows();
}

void LanguageChanger::Apply() {
  LocalizationLanguage::SetLanguage(kLanguages[CurrentIndex].first);
  RefreshArrows();
}

void LanguageChanger::RefreshArrows() {
  // With three languages, index 0 leaves only the right arrow, 1 shows both and 2 leaves only the
  // left.
  leftNavigator_->SetActive(CurrentIndex > 0);
  rightNavigator_->SetActive(CurrentIndex < OptionCount() - 1);
}

}  // namespace Drov
