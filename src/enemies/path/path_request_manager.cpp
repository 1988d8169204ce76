/*
 * Two queues, for one target and for many, take turns so that a single search is under way at a
 * time. A request is queued and started when nothing else runs; the finished search delivers its
 * result and starts the next. The flag in the level is shared by both queues, while
 * `isProcessingPath_` belongs to each.
 */
#include "enemies/path/path_request_manager.h"

#include "core/scenes/shortcuts.h"
#include "enemies/path/astar_pathfinding.h"
#include "map/level/map_controller.h"

namespace Drov::inline Enemy {

template <class Manager, class Search, class End, class Result>
void PathQueue<Manager, Search, End, Result>::RequestPath(GridPosition pathStart, End pathEnd,
                                                          Engine::Owner requester,
                                                          Callback callback) {
  PathQueue& queue = *Manager::Instance();
  queue.pathRequestQueue_.push_back(
      {pathStart, std::move(pathEnd), requester, std::move(callback)});
  queue.TryProcessNext(true);
}

template <class Manager, class Search, class End, class Result>
void PathQueue<Manager, Search, End, Result>::TryProcessNext(bool checkNextRequestManager) {
  if (isProcessingPath_ || Level().FindingPath()) return;
  // Requests whose owner is gone are dropped before they cost a search.
  std::erase_if(pathRequestQueue_,
                [](const PathRequest& request) { return request.requester.Expired(); });
  if (pathRequestQueue_.empty()) {
    // Passing false keeps two empty queues from calling each other without end.
    if (checkNextRequestManager) Manager::Other::Instance()->TryProcessNext(false);
    return;
  }

  Level().SetFindingPath(true);
  currentPathRequest_ = std::move(pathRequestQueue_.front());
  pathRequestQueue_.pop_front();
  isProcessingPath_ = true;
  this->Self()->template Get<Search>()->StartFindPath(currentPathRequest_.pathStart,
                                                      currentPathRequest_.pathEnd);
}

template <class Manager, class Search, class End, class Result>
void PathQueue<Manager, Search, End, Result>::FinishedProcessingPath(const Result& result) {
  Level().SetFindingPath(false);
  // The owner may have gone during the search's frame of waiting, and its callback may capture it.
  if (!currentPathRequest_.requester.Expired()) currentPathRequest_.callback(result);
  // Cleared only after the callback. A request made from inside it then just joins this queue, and
  // does not overwrite `currentPathRequest_` while its callback is running.
  isProcessingPath_ = false;
  TryProcessNext(true);
}

// The member templates are defined in this source file, so each queue type used elsewhere needs
// its instantiation here to link.
template class PathQueue<PathRequestManager, AstarPathfinding, GridPosition, Path>;
template class PathQueue<MultiPathRequestManager, AstarMultiPathfinding, std::vector<GridPosition>,
                         std::vector<Path>>;

}  // namespace Drov::inline Enemy
