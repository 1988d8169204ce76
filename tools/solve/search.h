#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/data/json.h"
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
  /// None: 5000 states for the shortest route alone, and two million for every state.
  std::optional<std::size_t> maxStates;
};

/// A search over the states of the real game: breadth first up to the goal, or depth first
/// through every state. Two states count as one when they print alike but for the frame and the
/// move count, and hold alike what the rules remember besides.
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
  bool IsComplete() const { return isComplete_; }

 private:
  static constexpr std::size_t kNone = -1;

  struct Node {
    Sight sight;
    /// The state before it on a shortest route, and the input that led here from there.
    std::size_t parent = kNone;
    std::uint8_t input = 0;
    std::uint8_t taps = 0;
  };

  struct Move {
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    std::uint8_t input = 0;
    std::uint8_t taps = 0;
  };

  void Expand();
  void ExploreAll();
  /// Gives the index of the state's node, which is new if the state is.
  std::size_t Visit(const Sight& sight);
  void AddMove(std::size_t from, std::size_t to, std::uint8_t input, std::uint8_t taps);
  /// Finds a shortest route to every state along the moves seen.
  void Retrace();
  Route RouteTo(std::size_t node) const;
  std::string ScriptTo(std::size_t node) const;
  Sight Look() const;

  Prober& prober_;
  Query query_;
  std::size_t maxStates_;
  Engine::Json startRoom_;
  std::vector<Node> nodes_;
  std::unordered_map<std::uint64_t, std::size_t> nodeOfKey_;
  /// Every move seen, from a node to a node.
  std::vector<Move> moves_;
  std::vector<std::size_t> frontier_;
  /// The nodes by distance from the start.
  std::vector<std::size_t> order_;
  bool isComplete_ = false;
  std::vector<std::string> faults_;
};

}  // namespace Solve
