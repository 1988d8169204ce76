#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/event.h"

namespace Engine {

enum class SystemLanguage {
  Unknown,
  English,
  Portuguese,
  Japanese,
  /// Chinese with no word on its script.
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
};

/// The language of a locale name such as "pt_BR.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace Engine

/// The running program and the system around it.
namespace Engine::Application {

/// The game has no editor to run in.
inline constexpr bool kIsEditor = false;

/// The main loop ends after the current step.
void Quit();
bool IsQuitting();
/// For a host that plays on as a new run of the program would, such as a test.
void CancelQuit();

/// Raised with the new state, between steps.
inline Event<bool> OnFocusChanged;
bool HasFocus();
void SetFocus(bool focused);

/// The user's language; English with no window, so that replays do not depend on the machine.
SystemLanguage Language();
std::string_view Version();

/// The most frames drawn in a second; zero or less for no limit but the step rate.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Shows an http or https address in the user's browser; anything else is logged and refused.
/// With no window it is only logged.
void OpenUrl(std::string_view url);

/// The user's folder for what the game keeps, made if missing. Throws std::runtime_error.
std::filesystem::path DataFolder(std::string_view gameName);
/// The baked packs beside the program.
std::filesystem::path PackFolder();

}  // namespace Engine::Application
