/*
 * OnEnable decides once, each time the effect is enabled, which of the four arms to show, and
 * ShowArm judges each side by the cell next to the hero there.
 */
#include "turn/hero/omni_behaviour.h"

#include "core/scenes/shortcuts.h"
#include "enemies/path/path_node.h"
#include "enemies/roster/enemies_manager.h"
#include "map/level/map_controller.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Player {
namespace {

void ShowArm(Engine::Object* arm, GridPosition side) {
  const GridPosition cell = Hero()->NextPosition() + side;
  // The bounds check comes first, so Tile is not asked about a cell outside the room. An enemy's
  // cell gets its arm even when it is not walkable.
  arm->SetActive(
      MapController::IsInsideRoom(cell) &&
      (Level().Tile(cell).Walkable || EnemiesManager::Instance()->HasEnemy(cell, false)));
}

}  // namespace

void OmniBehaviour::Describe(Engine::Fields<OmniBehaviour>& fields) {
  fields.Add("leftGFX", &OmniBehaviour::leftGFX_)
      .Add("rightGFX", &OmniBehaviour::rightGFX_)
      .Add("upGFX", &OmniBehaviour::upGFX_)
      .Add("downGFX", &OmniBehaviour::downGFX_);
}

void OmniBehaviour::OnEnable() {
  if (!Hero()) return;
  ShowArm(leftGFX_, GridPosition::left);
  ShowArm(rightGFX_, GridPosition::right);
  ShowArm(upGFX_, GridPosition::up);
  ShowArm(downGFX_, GridPosition::down);
}

}  // namespace Drov::inline Player
