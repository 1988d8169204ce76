/*
 * Fills in the texts of one mission mark and shakes the view when its animation clip calls the
 * `Shake` action. `VictoryScreen` calls `ChangeText` as it builds the marks.
 */
#include "presentation/screens/outcome/star_victory_screen.h"

#include "core/scenes/game_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/text.h"

namespace Drov::inline Screen {

void StarVictoryScreen::Describe(Engine::Fields<StarVictoryScreen>& fields) {
  fields.Add("starsShakeGameStrength", &StarVictoryScreen::starsShakeGameStrength_)
      .Add("starsShakeScreenStrength", &StarVictoryScreen::starsShakeScreenStrength_)
      .Add("starsShakeTime", &StarVictoryScreen::starsShakeTime_)
      .Add("textName", &StarVictoryScreen::textName_)
      .Add("textDescription", &StarVictoryScreen::textDescription_)
      .Action("Shake", &StarVictoryScreen::Shake);
}

void StarVictoryScreen::ChangeText(std::string_view name, std::string_view description) {
  textName_->SetText(name);
  textDescription_->SetText(description);
}

void StarVictoryScreen::Shake() {
  constexpr int kVibrato = 100;
  // Both shakes share duration and vibrato; only the strengths differ, as their units do.
  Engine::Tween::Shake(GameManager::Instance()->MainCamera()->Self(), starsShakeTime_,
                       starsShakeGameStrength_, kVibrato);
  // Two levels up: for a star that `VictoryScreen` put under its `starsParent_`, this is the
  // parent of `starsParent_`.
  Engine::Tween::Shake(Self()->Parent()->Parent(), starsShakeTime_, starsShakeScreenStrength_,
                       kVibrato);
}

}  // namespace Drov::inline Screen
