// A dormant sentry bot's beam: a record in each cell for the slide to meet, and one picture.

#include "core/scenes/shortcuts.h"
#include "core/tiled/element_codes.h"
#include "enemies/path/path_node.h"
#include "enemies/sentry/sentry_bot_enemy_behaviour.h"
#include "map/level/map_controller.h"
#include "turn/cross/four_way_attack_utils.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Enemy {
namespace {

constexpr float kBeamWidth = 0.5f;
constexpr float kScalePerCell = 0.9f;

/// The grid opens a cell to paths when a laser comes or goes, even if another bot sleeps there.
template <class Change>
void KeepingWalkability(GridPosition cell, Change change) {
  const bool walkable = Level().Tile(cell).Walkable;
  change();
  Level().Tile(cell).Walkable = walkable;
}

}  // namespace

int SentryBotEnemyBehaviour::BeamStopRow() const {
  return ObstacleBounds::Towards(GridPosition::down, CurrentPosition(), true).y;
}

void SentryBotEnemyBehaviour::HandleObjectsInLaserLine() {
  // Once marked to wake, a bot's beam is no longer adjusted; it stays as it was until it is
  // switched off.
  if (!IsActive() || !IsDormant()) return;
  RemoveLaserFromPosY(BeamStopRow());
  // After the cut, `lasers_` is an unbroken run from just below the bot, so its size gives the
  // next row. For a bot in row 8 with cells 7, 6 and 5 left, that is 8 - 1 - 3 = 4; with the
  // obstacle in row 1, rows 4, 3 and 2 are added.
  SpawnLaserFromPosY(CurrentPosition().y - 1 - static_cast<int>(lasers_.size()));
  RenderLaser();
}

void SentryBotEnemyBehaviour::SpawnLaserFromPosY(int posY) {
  const int stop = BeamStopRow();
  for (int y = posY; y > stop; --y) CreateLaserObject({CurrentPosition().x, y});
}

void SentryBotEnemyBehaviour::CreateLaserObject(GridPosition cell) {
  auto* laser = Engine::Object::Create("SentryLaser", Self())->Add<BaseEntity>();
  // The entity, `lasers_` and the grid share this one record, which is how the grid can later be
  // told exactly which one to remove.
  const ObjectRecord record = laser->ObjectData();
  record->type = ElementsConstants::LASER;
  record->position = cell;
  record->instance = laser->Self();
  lasers_.push_back(record);
  KeepingWalkability(cell, [&] { Grid().AddObject(record, cell.x, cell.y); });
}

void SentryBotEnemyBehaviour::RemoveLaserFromPosY(int posY) {
  // Cells are stored from the top down, so the lowest are at the back and the loop can stop at the
  // first one above `posY`. The pop comes after the body, which still uses the record by
  // reference.
  for (; !lasers_.empty() && lasers_.back()->position.y <= posY; lasers_.pop_back()) {
    const ObjectRecord& record = lasers_.back();
    if (record->instance) record->instance->Destroy();
    KeepingWalkability(record->position, [&] { Grid().RemoveObject(record); });
  }
}

void SentryBotEnemyBehaviour::RenderLaser() const {
  // The obstacle's row is counted too: from row 8 to a stop in row 1 this gives 7, though the beam
  // has only 6 cells.
  const auto cells = static_cast<float>(CurrentPosition().y - BeamStopRow());
  if (laserQuad_) laserQuad_->SetLocalScale({kBeamWidth, kScalePerCell * cells});
}

void SentryBotEnemyBehaviour::SwitchOffLaser() {
  if (laserQuad_) laserQuad_->SetActive(false);
  // No beam cell lies above that row, so the whole list is emptied. A second call finds nothing
  // left to remove.
  RemoveLaserFromPosY(MapController::rows);
}

}  // namespace Drov::inline Enemy
