/*
 * Keeps the sign-in as a flag in memory and each unlocked achievement as a non-zero number in the
 * settings. `Reset` therefore signs the player out but leaves the unlocks stored.
 */
#include "engine/platform/game_service.h"

#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/storage/settings.h"
#include "engine/time/scheduler.h"

namespace Engine::GameService {
namespace {

bool activated = false;
bool signedIn = false;

std::string KeyOf(std::string_view achievement) {
  return "Achievement." + std::string(achievement);
}

Routine SignIn(Answer answer) {
  co_await NextFrame();
  // Read a frame after the request, so an `Activate` that follows `Authenticate` within the same
  // frame still counts.
  signedIn = activated;
  answer(signedIn);
}

bool StoreUnlock(std::string_view achievement) {
  // The save below runs even for a known unlock, so a repeated report retries one that failed.
  if (!IsUnlocked(achievement)) Settings::SetInt(KeyOf(achievement), 1);
  try {
    Settings::Save();
    return true;
  } catch (const std::runtime_error& failure) {
    Log::Warning(failure.what());
    return false;
  }
}

}  // namespace

void Activate() { activated = true; }

void Authenticate(Answer answer) { Scheduler::Run({}, SignIn(std::move(answer))); }

bool IsAuthenticated() { return signedIn; }

void ReportProgress(std::string_view achievement, double percent, const Answer& answer) {
  // Signed in, 50 per cent succeeds without storing anything; signed out, nothing is stored at
  // all.
  answer(signedIn && (percent < 100 || StoreUnlock(achievement)));
}

bool IsUnlocked(std::string_view achievement) { return Settings::GetInt(KeyOf(achievement)) != 0; }

void Reset() { activated = signedIn = false; }

}  // namespace Engine::GameService
