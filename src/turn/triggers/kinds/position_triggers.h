#pragma once

#include "core/grid/grid_position.h"
#include "turn/triggers/trigger.h"

namespace Drov {

/// Fires after a move of the hero that has to do with its cell. It makes up its mind before the
/// move, so that no further move is accepted meanwhile.
class AbstractPositionTrigger : public Trigger {
 public:
  void Awake() override;

  /// The hero's move has been calculated.
  virtual void SetPlayerLastPosition();
  /// The hero has moved.
  virtual void CheckNewPlayerPosition();

 protected:
  virtual bool FiresOnMove(GridPosition from, GridPosition to) const = 0;
  bool StandsOn(GridPosition cell) const { return cell.ToVector() == Self()->Position(); }

 private:
  bool willTrigger_ = false;
};

/// The move ends on its cell. Sliding across it does not count.
class EnterPositionTrigger : public AbstractPositionTrigger {
 protected:
  bool FiresOnMove(GridPosition /*from*/, GridPosition to) const override { return StandsOn(to); }
};

/// The move leaves its cell.
class ExitPositionTrigger : public AbstractPositionTrigger {
 protected:
  bool FiresOnMove(GridPosition from, GridPosition to) const override {
    return from != to && StandsOn(from);
  }
};

}  // namespace Drov
