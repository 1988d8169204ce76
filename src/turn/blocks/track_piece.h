#pragma once

#include "core/entities/transform_entity.h"
#include "engine/render/sprite.h"

namespace Drov::inline Element {

/// One cell of a cart's track. Picks and turns its sprite so that the rails meet its neighbours'.
class TrackPiece : public TransformEntity {
 public:
  static void Describe(Engine::Fields<TrackPiece>& fields);
  static bool LiesAt(GridPosition cell);

  void Start() override;

 private:
  /// Each is drawn with its rails leading up, and then on clockwise.
  Engine::Sprite end_;
  Engine::Sprite straight_;
  Engine::Sprite bend_;
  Engine::Sprite tee_;
  Engine::Sprite cross_;
};

}  // namespace Drov::inline Element
