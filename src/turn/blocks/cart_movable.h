#pragma once

#include "turn/blocks/block_movable.h"

namespace Drov::inline Element {

/// A movable block that keeps to its track.
class CartMovable : public BlockMovable {
 public:
  static void Describe(Engine::Fields<CartMovable>& fields);

  /// A refusal is shown and heard.
  int CalcTiles(GridPosition direction) override;
};

}  // namespace Drov::inline Element
