#pragma once

#include "core/entities/transform_entity.h"
#include "engine/time/tween.h"

namespace Drov {

class MovableEntity : public TransformEntity {
 public:
  /// Where the planned move ends. The cell (0, 0), always a wall, stands for no planned move.
  GridPosition NextPosition() const {
    return nextPosition_ == GridPosition::zero ? CurrentPosition() : nextPosition_;
  }
  void SetNextPosition(GridPosition cell) { nextPosition_ = cell; }

  /// Drops the object's running tweens and starts a move, in game time.
  Engine::Tween MoveTransform(GridPosition endValue, float duration, bool snapping = false) {
    Engine::Tween::KillTarget(Self());
    return Engine::Tween::Move(Self(), endValue.ToVector(), duration, snapping);
  }

 private:
  GridPosition nextPosition_;
};

}  // namespace Drov
