/*
 * Replaces the free-cell test that CalcBlockMovement uses: the cart moves one cell only onto a
 * track cell with nothing else in the way, and a refusal also calls WrongWay.
 */
#include "turn/blocks/cart_movable.h"

#include <algorithm>

#include "core/scenes/shortcuts.h"
#include "core/tiled/check_type.h"
#include "map/level/map_controller.h"
#include "turn/blocks/track_piece.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Element {

void CartMovable::Describe(Engine::Fields<CartMovable>& fields) { fields.Inherit<BlockMovable>(); }

int CartMovable::CalcTiles(GridPosition direction) {
  const GridPosition target = NextPosition() + direction;
  const auto blocks = [](const ObjectRecord& record) {
    // Track records are skipped, since an active one would otherwise count as an obstacle on the
    // very cell the cart needs.
    return !CheckType::IsTrackType(record->type) && IsInTheWay(*record);
  };
  if (TrackPiece::LiesAt(target) && std::ranges::none_of(Grid().ObjectsAt(target), blocks))
    return 1;
  Level().WrongWay();
  return 0;
}

}  // namespace Drov::inline Element
