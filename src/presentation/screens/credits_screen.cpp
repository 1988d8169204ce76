/*
 * Opens the credits with a fade and leads back to the world map when the scene's "BackToMap"
 * action fires.
 */
#include "presentation/screens/credits_screen.h"

#include "core/scenes/scene_field.h"
#include "core/scenes/stage_controller.h"
#include "core/settings/game_global_variables.h"
#include "core/time/game_time.h"
#include "engine/scene/world.h"
#include "presentation/screens/transitions/fading_screen.h"

namespace Drov::inline Screen {

void CreditsScreen::Describe(Engine::Fields<CreditsScreen>& fields) {
  fields.Action("BackToMap", &CreditsScreen::BackToMap);
}

void CreditsScreen::Start() {
  GameTime::ResetTimeScale();
  // Set before the fade, so that it starts from full alpha.
  FadingScreen::Instance()->SetScreenAlpha(1);
  FadingScreen::Instance()->FadeOut(true, 1, {});
}

void CreditsScreen::BackToMap() {
  // Set before the level change, so the flag is already in place when the map loads.
  GameGlobalVariables::returnToMap = true;
  Engine::World::Find<StageController>()->ChangeLevel(SceneMap::WORLD_MAP, true);
}

}  // namespace Drov::inline Screen
