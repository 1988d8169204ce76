#pragma once

#include "engine/scene/component.h"
#include "presentation/platform/platform_handlers.h"

namespace Drov {

/// Starts the game service, and leads the achievements to it.
class MobilePlatform : public Engine::Component, public IPlatformHandler {
 public:
  void Init() override;
  /// This platform cannot tell, and throws `std::logic_error`.
  bool IsReady() const override;
  void RunUpdate() override {}
  /// Knows no Chinese; the game's own choice is `LocalizationLanguage`'s.
  Localization GetSystemLanguage() const override;
  void Vibrate() override {}
  void StopVibrate() override {}
  void DeInit() override {}
};

}  // namespace Drov
