/*
 * Connects the game to the mobile game service and translates the device's language into one of
 * the game's. `Init` has to run before achievements can reach the service through
 * `AchievementController`.
 */
#include "presentation/platform/mobile_platform.h"

#include <stdexcept>

#include "engine/platform/application.h"
#include "engine/platform/game_service.h"
#include "presentation/achievements/mobile_service_achievement.h"

namespace Drov {

void MobilePlatform::Init() {
  Engine::GameService::Activate();
  AchievementController::PlatformAchievement = std::make_unique<MobileServiceAchievement>();
}

bool MobilePlatform::IsReady() const {
  throw std::logic_error("MobilePlatform.IsReady is not implemented");
}

Localization MobilePlatform::GetSystemLanguage() const {
  switch (Engine::Application::Language()) {
    case Engine::SystemLanguage::Portuguese:
      return Localization::PORTUGUESE;
    case Engine::SystemLanguage::Japanese:
      return Localization::JAPANESE;
    // A device set to French, for instance, gets English, so callers always receive a language.
    default:
      return Localization::ENGLISH;
  }
}

}  // namespace Drov
