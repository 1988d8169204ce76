/*
 * Fades out the cover of a hidden part of a room when its area is entered, and announces the find.
 * Whether it is still hidden is kept in the grid's list and not in the component, so Awake can ask
 * that list and switch the cover off at once for a secret that is already found.
 */
#include "turn/triggers/areas/secret_area_script.h"

#include <cmath>

#include "core/scenes/shortcuts.h"
#include "engine/render/renderer.h"
#include "map/level/map_controller.h"
#include "map/minimap/minimap_manager.h"
#include "presentation/hud/hud_controller.h"
#include "turn/grid/interactions_manager.h"
#include "turn/triggers/areas/area_detection_handler.h"

namespace Drov {

void SecretAreaScript::Describe(Engine::Fields<SecretAreaScript>& fields) {
  fields.Add("cover", &SecretAreaScript::cover_)
      .Add("meltEffect", &SecretAreaScript::meltEffect_)
      .Add("meltTime", &SecretAreaScript::meltTime_);
}

void SecretAreaScript::Awake() {
  Self()->Get<AreaDetectionHandler>()->RegisterEnterArea(this, [this] { ShowSecret(); });
  if (!IsTriggerActive() && cover_) cover_->SetActive(false);
}

void SecretAreaScript::CheckData() { AreaDetectionHandler::RequireOn(*Self()); }

// The reference points into a vector that may reallocate when another area is added, so use it at
// once and do not keep it.
SecretAreaState& SecretAreaScript::SetCurrentState() {
  // Rounds down rather than towards zero: x = -0.5 belongs to cell -1, not 0.
  const Engine::Vec2 position = Self()->Position();
  const SecretAreaState state{true, Level().CurrentRoom(), static_cast<int>(std::floor(position.x)),
                              static_cast<int>(std::floor(position.y))};
  std::vector<SecretAreaState>& states = Grid().GetSecretAreaStates();
  const auto stored = std::ranges::find(states, state);
  return stored == states.end() ? states.emplace_back(state) : *stored;
}

void SecretAreaScript::ShowSecret() {
  // Reads and clears the flag in one step, so a second entry skips the tip and the fade.
  if (std::exchange(SetCurrentState().IsActive, false)) {
    Engine::Scheduler::Run(this, WaitForTransitionAndShowSecretTip());
    MeltCover();
  }
  MinimapManager::RevealSecretArea();
  MinimapManager::ChangeAllElementsHidenness();
}

Engine::Routine SecretAreaScript::WaitForTransitionAndShowSecretTip() {
  while (!Level().TransitionEnded()) co_await Engine::NextFrame();
  Hud().TipsController()->ShowSecretTip();
}

void SecretAreaScript::MeltCover() {
  if (meltEffect_) meltEffect_->SetActive(true);
  if (!cover_) return;
  for (Engine::Renderer* piece : cover_->GetAllInChildren<Engine::Renderer>()) {
    Engine::Tween::Fade(piece, 0, meltTime_);
  }
  // Waits as long as the fade takes; switched off earlier, the cover would vanish at once.
  Invoke([this] { cover_->SetActive(false); }, meltTime_);
}

}  // namespace Drov
