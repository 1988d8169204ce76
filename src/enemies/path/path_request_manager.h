#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "core/framework/singleton.h"
#include "enemies/path/path.h"

namespace Drov::inline Enemy {

/// Queues searches for the component `Search` beside it. One search runs at a time across both
/// managers, and each answers in the frame after it began.
template <class Manager, class Search, class End, class Result>
class PathQueue : public Singleton<Manager> {
 public:
  using Callback = std::function<void(const Result&)>;

  /// A requester that is destroyed meanwhile gets no answer.
  static void RequestPath(GridPosition pathStart, End pathEnd, Engine::Owner requester,
                          Callback callback);
  void TryProcessNext(bool checkNextRequestManager);
  void FinishedProcessingPath(const Result& result);

 private:
  struct PathRequest {
    GridPosition pathStart;
    End pathEnd;
    Engine::Owner requester;
    Callback callback;
  };

  std::deque<PathRequest> pathRequestQueue_;
  PathRequest currentPathRequest_;
  bool isProcessingPath_ = false;
};

class AstarPathfinding;
class AstarMultiPathfinding;
class MultiPathRequestManager;

/// The shortest way to one cell, which need not be walkable itself.
class PathRequestManager
    : public PathQueue<PathRequestManager, AstarPathfinding, GridPosition, Path> {
 public:
  using Other = MultiPathRequestManager;
};

/// The ways to the nearest of several cells, all of which must be within reach.
class MultiPathRequestManager : public PathQueue<MultiPathRequestManager, AstarMultiPathfinding,
                                                 std::vector<GridPosition>, std::vector<Path>> {
 public:
  using Other = PathRequestManager;
};

}  // namespace Drov::inline Enemy
