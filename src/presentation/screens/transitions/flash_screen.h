#pragma once

#include <optional>

#include "engine/ui/graphics/image.h"
#include "presentation/screens/director/screen_behaviour.h"

namespace Drov::inline Screen {

/// One kind of flash.
struct FlashOptions {
  static void Describe(Engine::Fields<FlashOptions>& fields);

  std::string Name;
  Engine::Color InitialColor;
  float FlashTime = 0;
  Engine::Ease FlashEase = Engine::Ease::Linear;
};

/// A colour that fades off the screen; the parameter "Name" picks the kind.
class FlashScreen : public ScreenBehaviour {
 public:
  static void Describe(Engine::Fields<FlashScreen>& fields);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void CheckData() override;

  /// Does nothing while the game is paused.
  void Show() override;
  void Hide() override { Self()->SetActive(false); }
  /// Ends the running flash now.
  void CompleteFade();

 private:
  void CompletedFade();

  std::vector<FlashOptions> flashProperties_;
  Engine::Handle<Engine::Image> childImage_;
  std::optional<FlashOptions> currentFlash_;
};

}  // namespace Drov::inline Screen
