#pragma once

#include <span>

#include "core/framework/base_component.h"
#include "enemies/path/path.h"

namespace Drov::inline Enemy {

class EnemyBehaviour;

/// Chooses where the enemy beside it wants to go: straight for the hero.
class EnemyPathfinding : public BaseComponent {
 public:
  void Awake() override;
  /// The answer goes to the enemy's `OnCompletePathMove`.
  virtual void RequestPath();

 protected:
  Engine::Handle<EnemyBehaviour> enemy_;
};

/// Makes for the nearest cell in line with the hero and, among those, the farthest from the hero.
class ShooterEnemyPathfinding : public EnemyPathfinding {
 public:
  void RequestPath() override { FindAllPossiblePaths(); }

 private:
  void FindAllPossiblePaths();
  void OnCompletePathCalculation(std::span<const Path> paths);
};

}  // namespace Drov::inline Enemy
