#pragma once

#include <vector>

#include "core/entities/movable_entity.h"
#include "engine/base/event.h"
#include "presentation/sound/sound_clip.h"

namespace Drov::inline Element {

/// A block that the hero pushes, one cell at a time.
class BlockMovable : public MovableEntity {
 public:
  /// Gives the old cell and the new one, where the grid has the block already.
  using BlockMoveAction = Engine::Event<GridPosition, GridPosition>;
  static inline BlockMoveAction OnBlockMove;

  static void Describe(Engine::Fields<BlockMovable>& fields);

  void Start() override;

  void Assemble(GridPosition pos);
  /// How many cells a push would move it: 0 or 1.
  virtual int CalcTiles(GridPosition direction);
  /// The push as the rules see it. Gives the cells moved.
  int CalcBlockMovement(GridPosition direction);
  /// The push as the player sees it.
  void MoveBlock(GridPosition direction);

  bool ShouldReset = false;

 protected:
  static bool IsInTheWay(const ObjectProperties& record);

 private:
  void StartMove() const;
  void OnCompleteMove();

  float moveTime_ = 0.3f;
  Engine::Ease easeMove_ = Engine::Ease::OutQuad;
  std::vector<SoundClip> moveBlockAudio_;
  int tiles_ = 0;
};

}  // namespace Drov::inline Element
