#pragma once

#include "core/entities/base_entity.h"

namespace Drov {

/// An entity whose cell is where its object stands; the record's position is left alone.
/// Subclasses that override `Awake` or `Start` call these.
class TransformEntity : public BaseEntity {
 public:
  void Awake() override { SetIsActive(true); }
  /// Snaps the object to its cell.
  void Start() override { SetCurrentPosition(CurrentPosition()); }

  void SetCurrentPosition(GridPosition cell) override { Self()->SetPosition(cell.ToVector()); }
  GridPosition CurrentPosition() const override { return GridPosition(Self()->Position()); }
};

}  // namespace Drov
