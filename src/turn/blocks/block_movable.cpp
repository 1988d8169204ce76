/*
 * Moves a block in two stages. CalcBlockMovement asks CalcTiles whether the next cell is free,
 * then at once updates the next position and the grid, and keeps the result in `tiles_`. MoveBlock
 * must come after it, as it animates towards that next position; the current position catches up
 * only when the tween completes.
 */
#include "turn/blocks/block_movable.h"

#include <algorithm>

#include "core/scenes/shortcuts.h"
#include "core/tiled/check_type.h"
#include "core/time/tween_map.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/path/path_node.h"
#include "map/camera/camera_controller.h"
#include "map/level/map_controller.h"
#include "map/minimap/minimap_manager.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Element {

void BlockMovable::Describe(Engine::Fields<BlockMovable>& fields) {
  fields.Add("moveTime", &BlockMovable::moveTime_)
      .Add("easeMove", &BlockMovable::easeMove_)
      .Add("moveBlockAudio", &BlockMovable::moveBlockAudio_);
}

void BlockMovable::Start() {
  Assemble(CurrentPosition());
  // A track that the map lists after its cart has opened the cell to paths again.
  if (IsActive()) Level().Tile(CurrentPosition()).Walkable = false;
}

void BlockMovable::Assemble(GridPosition pos) {
  SetCurrentPosition(pos);
  SetNextPosition(pos);
}

bool BlockMovable::IsInTheWay(const ObjectProperties& record) {
  // Inactive records and lasers never block, and an enemy blocks only while it is colliding. Any
  // other active record does.
  if (!record.active || CheckType::IsLaserType(record.type)) return false;
  const auto* enemy = ComponentOf<EnemyBehaviour>(record);
  return !enemy || enemy->IsColliding();
}

int BlockMovable::CalcTiles(GridPosition direction) {
  // Counted from the next position, not the current one, so a push that is still being animated is
  // already taken into account.
  const GridPosition target = NextPosition() + direction;
  const auto blocks = [](const ObjectRecord& record) { return IsInTheWay(*record); };
  const bool free =
      MapController::IsInsideRoom(target) && std::ranges::none_of(Grid().ObjectsAt(target), blocks);
  return free ? 1 : 0;
}

int BlockMovable::CalcBlockMovement(GridPosition direction) {
  tiles_ = CalcTiles(direction);
  // A refused push changes neither position nor grid, and the 0 kept in `tiles_` stops MoveBlock
  // before it animates.
  if (tiles_ > 0) {
    SetNextPosition(NextPosition() + direction);
    Grid().MoveObject(ObjectData(), NextPosition());
  }
  return tiles_;
}

void BlockMovable::MoveBlock(GridPosition direction) {
  Level().SortLevelLayer();
  if (tiles_ <= 0) return;
  MoveTransform(NextPosition(), moveTime_)
      .SetEase(easeMove_)
      .SetId(TweenMap::PLAYER_MOVE)
      .OnComplete(this, [this] { OnCompleteMove(); });
  StartMove();
  // The next position was advanced earlier, so the old cell is found by stepping back: with (4,2)
  // and direction (1,0), the event gives (3,2) and (4,2).
  OnBlockMove.Raise(NextPosition() - direction, NextPosition());
  MinimapManager::ChangeElementPosition(CurrentPosition(), NextPosition());
}

void BlockMovable::StartMove() const {
  PlayRandomSound(moveBlockAudio_);
  CameraController& camera = *CameraController::Instance();
  camera.ShakeCamera(camera.BlockMoveShake);
}

void BlockMovable::OnCompleteMove() {
  SetCurrentPosition(NextPosition());
  Level().SortLevelLayer();
}

}  // namespace Drov::inline Element
