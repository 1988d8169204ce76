#pragma once

#include <span>
#include <vector>

#include "enemies/path/path.h"
#include "engine/scene/component.h"

namespace Drov::inline Enemy {

struct PathNode;

/// A* over the room's path grid. A search is worked out in one step, and handed to the request
/// manager beside it in the next frame. Other enemies are not in the way.
class AstarPathfinding : public Engine::Component {
 public:
  static int GetDistance(const PathNode& a, const PathNode& b);
  /// The largest `int` when there are no targets.
  static int GetMinDistance(const PathNode& from, std::span<PathNode* const> targets);
  /// The cells after the start, in walking order.
  static std::vector<GridPosition> RetracePath(const PathNode& startNode, const PathNode& endNode);

  void StartFindPath(GridPosition startPos, GridPosition targetPos);

 protected:
  /// The targets in the order they were reached; none unless all of them were.
  static std::vector<PathNode*> Search(PathNode& startNode, std::vector<PathNode*> remaining);

 private:
  Engine::Routine FindPath(GridPosition startPos, GridPosition targetPos);
};

class AstarMultiPathfinding : public AstarPathfinding {
 public:
  /// Finds the ways to the nearest targets. An empty path comes last when there is no such way, or
  /// when the start is a target itself.
  void StartFindPath(GridPosition startPos, std::vector<GridPosition> targetsPos);

 private:
  static std::vector<Path> CheapestPaths(const PathNode& startNode,
                                         std::span<PathNode* const> targetNodes);
  Engine::Routine FindPath(GridPosition startPos, std::vector<GridPosition> targetsPos);
};

}  // namespace Drov::inline Enemy
