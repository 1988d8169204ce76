#pragma once

#include <functional>
#include <string_view>

#include "engine/base/event.h"

/// The player's account with its achievements. It is local: they are kept with the stored settings,
/// apart from any saved game.
namespace Engine::GameService {

using Answer = std::function<void(bool success)>;

/// Until then, every sign-in fails.
void Activate();

/// Signs in the local player. The answer comes in the next frame.
void Authenticate(Answer answer);
bool IsAuthenticated();

/// 100 per cent unlocks the achievement for good. The answer comes inside the call, and is a
/// failure when nobody is signed in or the unlock could not be stored.
void ReportProgress(std::string_view achievement, double percent, const Answer& answer);
bool IsUnlocked(std::string_view achievement);

/// The service has no pictures or texts of its own, so the game draws the list.
inline Event<> OnShowAchievements;
inline void ShowAchievements() { OnShowAchievements.Raise(); }

/// For the runtime.
void Reset();

}  // namespace Engine::GameService
