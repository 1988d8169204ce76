#pragma once

#include "core/framework/singleton.h"
#include "core/grid/grid_position.h"

namespace Drov {

inline namespace Player {
class PlayerController;
}

/// Makes the room answer each move of the hero, phase by phase. It holds the order, not the rules.
class TurnManager : public Singleton<TurnManager> {
 public:
  void OnEnable() override;
  void OnDisable() override;

  /// Cuts a running turn short. The new one runs up to its first wait inside the call.
  void StartNewTurn(GridPosition direction);
  /// None of the turn's later phases runs, but the enemies still get their turn-end event.
  void EndTurn();
  void Clear() { EndTurn(); }
  bool IsTurnRunning() const { return turnRunning_; }
  void SetPlayer();

  /// False once the hero's move of this turn has been refused.
  bool ValidAction() const { return validAction_; }
  void SetValidAction(bool valid) { validAction_ = valid; }

 private:
  Engine::Routine NewTurn(GridPosition direction);
  Engine::Routine ResolveMovementCalculation(GridPosition direction);
  Engine::Routine MoveAll();

  Engine::Handle<PlayerController> player_;
  bool turnRunning_ = false;
  bool validAction_ = true;
};

}  // namespace Drov
