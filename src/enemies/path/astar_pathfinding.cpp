/*
 * A* runs from one start until it has reached each of its targets, and the results are traced back
 * through the nodes' `Parent` links. Costs and links live in the level's own nodes, so they hold
 * only until another search writes there. Both `FindPath` coroutines therefore copy the cells out,
 * wait a frame, and then hand them to the request manager on the same object.
 */
#include "enemies/path/astar_pathfinding.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "core/scenes/shortcuts.h"
#include "enemies/path/heap.h"
#include "enemies/path/path_node.h"
#include "enemies/path/path_request_manager.h"
#include "map/level/map_controller.h"

namespace Drov::inline Enemy {
namespace {

constexpr int kUnreachable = std::numeric_limits<int>::max();

}  // namespace

// Cells (1,2) and (4,0) are 3 + 2 = 5 apart. This serves both as the cost of a step and as the
// estimate of what remains.
int AstarPathfinding::GetDistance(const PathNode& a, const PathNode& b) {
  return std::abs(a.Position.x - b.Position.x) + std::abs(a.Position.y - b.Position.y);
}

int AstarPathfinding::GetMinDistance(const PathNode& from, std::span<PathNode* const> targets) {
  int least = kUnreachable;
  for (const PathNode* target : targets) least = std::min(least, GetDistance(from, *target));
  return least;
}

std::vector<GridPosition> AstarPathfinding::RetracePath(const PathNode& startNode,
                                                        const PathNode& endNode) {
  std::vector<GridPosition> cells;
  // `endNode` must have been reached by a search from `startNode`, as the links are followed
  // without a null check. When both are the same node, the result is empty.
  for (const PathNode* node = &endNode; node != &startNode; node = node->Parent) {
    cells.push_back(node->Position);
  }
  std::ranges::reverse(cells);
  return cells;
}

// The targets must be distinct. A repeated one would stay in `remaining` after its node is closed,
// and the search would end with nothing.
std::vector<PathNode*> AstarPathfinding::Search(PathNode& startNode,
                                                std::vector<PathNode*> remaining) {
  if (!startNode.Walkable || remaining.empty()) return {};

  // One slot for each cell is enough: a node is added only when it is neither open nor closed.
  Heap<PathNode> openSet(MapController::columns * MapController::rows);
  std::unordered_set<const PathNode*> closedSet;
  std::vector<PathNode*> reached;
  // Other nodes may still hold costs from an earlier search. They do no harm, as a neighbour's
  // `gCost` is compared only while it is in the open set.
  startNode.gCost = 0;
  startNode.hCost = GetMinDistance(startNode, remaining);
  openSet.Add(&startNode);

  while (openSet.Count() > 0) {
    PathNode* current = openSet.RemoveFirst();
    closedSet.insert(current);
    // A target's `hCost` was worked out while it was still sought, so it is 0 and its `fCost()` is
    // the plain length of the way: 4 for a target 4 steps off.
    if (const auto target = std::ranges::find(remaining, current); target != remaining.end()) {
      remaining.erase(target);
      reached.push_back(current);
      if (remaining.empty()) return reached;
    }

    for (PathNode* neighbour : Level().GetNeighbours(*current)) {
      // A cell that is not walkable may still be entered while it is a wanted target.
      const bool passable = neighbour->Walkable || std::ranges::count(remaining, neighbour) > 0;
      if (!passable || closedSet.contains(neighbour)) continue;
      const int newCost = current->gCost + GetDistance(*current, *neighbour);
      const bool isOpen = openSet.Contains(neighbour);
      // On equal cost the first parent found stays, which helps decide between equally short ways.
      if (isOpen && newCost >= neighbour->gCost) continue;

      neighbour->gCost = newCost;
      neighbour->hCost = GetMinDistance(*neighbour, remaining);
      neighbour->Parent = current;
      if (isOpen) {
        openSet.UpdateItem(neighbour);
      } else {
        openSet.Add(neighbour);
      }
    }
  }
  return {};
}

void AstarPathfinding::StartFindPath(GridPosition startPos, GridPosition targetPos) {
  Engine::Scheduler::Run(this, FindPath(startPos, targetPos));
}

/// The path is traced before the wait, as a cell's node starts afresh when its contents change.
Engine::Routine AstarPathfinding::FindPath(GridPosition startPos, GridPosition targetPos) {
  PathNode& startNode = Level().Tile(startPos);
  Path path;
  // Runs once at most, as there is one target. If it was not reached, `path` stays empty and is
  // still delivered.
  for (const PathNode* target : Search(startNode, std::vector(1, &Level().Tile(targetPos)))) {
    path = Path(RetracePath(startNode, *target), target->fCost());
  }
  co_await Engine::NextFrame();
  Self()->Get<PathRequestManager>()->FinishedProcessingPath(path);
}

void AstarMultiPathfinding::StartFindPath(GridPosition startPos,
                                          std::vector<GridPosition> targetsPos) {
  Engine::Scheduler::Run(this, FindPath(startPos, std::move(targetsPos)));
}

Engine::Routine AstarMultiPathfinding::FindPath(GridPosition startPos,
                                                std::vector<GridPosition> targetsPos) {
  PathNode& startNode = Level().Tile(startPos);
  std::vector<PathNode*> targets;
  targets.reserve(targetsPos.size());
  for (const GridPosition cell : targetsPos) targets.push_back(&Level().Tile(cell));
  const std::vector<Path> paths = CheapestPaths(startNode, Search(startNode, std::move(targets)));
  co_await Engine::NextFrame();
  Self()->Get<MultiPathRequestManager>()->FinishedProcessingPath(paths);
}

std::vector<Path> AstarMultiPathfinding::CheapestPaths(const PathNode& startNode,
                                                       std::span<PathNode* const> targetNodes) {
  std::vector<Path> paths;
  bool startIsTarget = false;
  int best = kUnreachable;
  for (const PathNode* target : targetNodes) {
    // The start would win with a cost of 0, so it is kept out of the comparison and answered by
    // the empty path below.
    if (target == &startNode) {
      startIsTarget = true;
    } else if (target->fCost() <= best) {
      // Costs of 5, 3, 3 and 4 leave two paths: the first 3 clears the 5, the second joins it, and
      // the 4 is skipped.
      if (target->fCost() < best) paths.clear();
      best = target->fCost();
      paths.emplace_back(RetracePath(startNode, *target), best);
    }
  }
  if (startIsTarget || paths.empty()) paths.emplace_back(std::vector<GridPosition>{}, kUnreachable);
  return paths;
}

}  // namespace Drov::inline Enemy
