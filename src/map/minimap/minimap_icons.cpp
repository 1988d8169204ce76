// How the rules reach the minimap's tiles.

#include "map/level/map_controller.h"
#include "map/minimap/minimap_manager.h"

namespace Drov {

// Each call here ends in this lookup. It yields null without a map, without a minimap or for a
// room that has no tile, so callers need a single check. `room` counts from 0, as the tiles' own
// numbers do.
MinimapRoom* MinimapManager::Tile(int room) {
  const MapController* map = MapController::Instance();
  const MinimapManager* minimap = map ? map->MinimapManager() : nullptr;
  if (!minimap) return nullptr;
  const auto found = minimap->levelRooms_.find(room);
  return found == minimap->levelRooms_.end() ? nullptr : found->second.Get();
}

// Needs a `MapController`: the current room is read before `Tile` can check for one.
MinimapRoom* MinimapManager::CurrentTile() {
  return Tile(MapController::Instance()->CurrentRoom());
}

void MinimapManager::ChangeElementState(GridPosition currentPos, ElementState state) {
  if (MinimapRoom* tile = CurrentTile()) tile->ChangeElementState(currentPos, state);
}

void MinimapManager::ChangeElementState(int room, GridPosition currentPos, ElementState state) {
  if (MinimapRoom* tile = Tile(room)) tile->ChangeElementState(currentPos, state);
}

// Can only uncover an icon, since the tile passes `false` to `SetHiddenness`.
void MinimapManager::ChangeElementHidenness(GridPosition currentPos) {
  if (MinimapRoom* tile = CurrentTile()) tile->ChangeElementHidenness(currentPos);
}

// Later calls must name `newPos`, since icons are looked up by where they stand now.
void MinimapManager::ChangeElementPosition(GridPosition currentPos, GridPosition newPos) {
  if (MinimapRoom* tile = CurrentTile()) tile->ChangeElementPosition(currentPos, newPos);
}

void MinimapManager::SetElementActive(GridPosition currentPos, bool active) {
  if (MinimapRoom* tile = CurrentTile()) tile->SetElementActive(currentPos, active);
}

void MinimapManager::ChangeAllElementsHidenness() {
  if (MinimapRoom* tile = CurrentTile()) tile->ChangeAllElementsHidenness();
}

// One way only; the secret area is covered again when `LoadElementsState` resets the tile.
void MinimapManager::RevealSecretArea() {
  if (MinimapRoom* tile = CurrentTile()) tile->SetSecretRevealed(true);
}

void MinimapManager::SetOverlayActive(int room, MinimapOverlay::OverlayType type, bool active) {
  if (MinimapRoom* tile = Tile(room)) tile->SetOverlayActive(type, active);
}

}  // namespace Drov
