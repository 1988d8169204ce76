#pragma once

#include <map>

#include "solve/prober.h"

namespace Solve {

struct Query {
  /// Pointers into the state, and the values that they must all have.
  std::vector<std::pair<std::string, Engine::Json>> goal;
  std::vector<std::string_view> inputs = {"up", "down", "left", "right"};
  bool withoutDamage = false;
  /// Goes on into other rooms.
  bool roam = false;
  /// Visits every state, not just those up to the goal, so that traps can be told.
  bool exhaustive = false;
  std::size_t maxStates = 5000;
};

/// A breadth-first search over the states of the real game. Two states count as one when they
/// print alike but for the frame and the move count.
class Search {
 public:
  Search(Prober& prober, Query query);

  /// The shortest route to the goal, as a line of script.
  std::optional<std::string> Solution() const;
  /// For each cell where the hero can stop with no way to the goal or out of the room, the
  /// shortest route that leaves it so. Means nothing unless the search `IsComplete`.
  std::map<std::string, std::string> Traps() const;
  /// Routes on which the game got stuck or crashed.
  const std::vector<std::string>& Faults() const { return faults_; }
  std::size_t StateCount() const { return nodes_.size(); }
  bool IsComplete() const { return frontier_.empty(); }

 private:
  struct Node {
    Route route;
    /// The route with its taps.
    std::string script;
    std::string cell;
    int health = 0;
    /// The goal, the way out of the room, or a death that sends the hero back.
    bool isWayOn = false;
    bool isPlaying = false;
    std::vector<std::size_t> comesFrom;
  };

  void Expand();
  /// Gives the index of the state's node, which is `node` if the state is new.
  std::size_t Visit(Node node, Engine::Json state);
  bool IsGoal(const Engine::Json& state) const;

  Prober& prober_;
  Query query_;
  Engine::Json startRoom_;
  std::vector<Node> nodes_;
  std::map<std::string, std::size_t> nodeOfState_;
  std::vector<std::size_t> frontier_;
  std::optional<std::size_t> solution_;
  std::vector<std::string> faults_;
};

}  // namespace Solve
