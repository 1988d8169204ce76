/*
 * Searches the game as a graph, with a node for each distinct fingerprint and a move for each
 * input that leads from one to another. Look makes the fingerprint, and the prober calls it in
 * copies of the game, whose reports Visit and AddMove turn into the graph. The constructor runs
 * everything: Expand adds one input at a time until a goal turns up, while ExploreAll lets the
 * prober go through all that can be reached. Retrace then settles the shortest ways, on which
 * Solution and Traps rely. Node 0 is the start throughout.
 */
#include "solve/search.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "replay/driver/game_state.h"
#include "replay/driver/script.h"
#include "solve/hidden_state.h"

namespace Solve {
namespace {

using Engine::Json;

Json At(const Json& state, const std::string& pointer) {
  const Json* value = Replay::Follow(state, pointer);
  return value ? *value : Json();
}

// Gives the fallback both when nothing is there and when the value is no number.
std::int32_t NumberAt(const Json& state, const std::string& pointer, std::int32_t otherwise) {
  const Json value = At(state, pointer);
  return value.AsNumber() ? static_cast<std::int32_t>(*value.AsNumber()) : otherwise;
}

}  // namespace

Search::Search(Prober& prober, Query query)
    : prober_(prober),
      query_(std::move(query)),
      maxStates_(query_.maxStates.value_or(query_.exhaustive ? 2'000'000 : 5000)) {
  // Has to be set before the first Look, which compares the current room with it.
  startRoom_ = At(Replay::GameState(), "/room");
  const std::size_t start = Visit(Look());
  // A start that is already a goal, or where the hero cannot play, is not explored any further.
  if (nodes_[start].sight.isPlaying && !nodes_[start].sight.isWayOn) frontier_.push_back(start);
  if (query_.exhaustive && frontier_.empty()) {
    isComplete_ = true;
  } else if (query_.exhaustive) {
    ExploreAll();
  } else {
    // Goal and limit are checked only between levels, so the last level may push the count past
    // the limit. Each level is one input longer than the one before, so the first goal found is a
    // nearest one.
    const auto solved = [&] { return std::ranges::any_of(nodes_, &Sight::isGoal, &Node::sight); };
    while (!frontier_.empty() && nodes_.size() < maxStates_ && !solved()) Expand();
    isComplete_ = frontier_.empty();
  }
  Retrace();
}

// Plays every input from each node of the frontier. These nodes all lie equally deep and were
// added in route order, so the routes are equally long and those with a common beginning stand
// together, as Prober::Try asks.
void Search::Expand() {
  const std::vector<std::size_t> parents = std::exchange(frontier_, {});
  std::vector<Route> routes;
  for (const std::size_t parent : parents) {
    const Route route = RouteTo(parent);
    for (std::size_t input = 0; input < query_.inputs.size(); ++input) {
      routes.push_back(route);
      routes.back().push_back(static_cast<std::uint8_t>(input));
    }
  }

  const std::vector<Sight> outcomes = prober_.Try(routes, [this] { return Look(); });
  for (std::size_t i = 0; i < routes.size(); ++i) {
    // Each parent has a run of as many routes as there are inputs. With 4 inputs, outcome 6
    // belongs to parent 1 and input 2.
    const std::size_t parent = parents[i / query_.inputs.size()];
    const Sight& sight = outcomes[i];
    if (sight.key == 0) {
      // Health is compared with the parent, not the start, so healing first does not make up for a
      // later loss.
      faults_.push_back(fmt::format("{}{}{}", ScriptTo(parent), parent == 0 ? "" : " ",
                                    query_.inputs[routes[i].back()]));
    } else if (!query_.withoutDamage || sight.health >= nodes_[parent].sight.health) {
      // Visit gives an old index for a known state, so only an index at or beyond this count is
      // new and joins the frontier.
      const std::size_t count = nodes_.size();
      const std::size_t node = Visit(sight);
      AddMove(parent, node, routes[i].back(), sight.taps);
      if (node >= count && sight.isPlaying && !sight.isWayOn) frontier_.push_back(node);
    }
  }
}

/// Explores in rounds: each goes as deep as the processes may, and the next one goes on from
/// where the last one stopped, along a shortest route there.
void Search::ExploreAll() {
  // One empty route: the first round begins where the game stands now.
  std::vector<Route> starts = {{}};
  bool hasGivenUp = false;
  while (!starts.empty()) {
    std::vector<std::uint64_t> known;
    for (const Node& node : nodes_) known.push_back(node.sight.key);
    const std::vector<Step> steps = prober_.Explore(
        starts, known, [this] { return Look(); }, maxStates_, query_.withoutDamage);
    hasGivenUp |= prober_.HasGivenUp();

    // A state is reported before the moves of other processes into it only by chance.
    std::vector<std::size_t> putOff;
    // All new states get their nodes first, so that the second pass can look up both ends of a
    // move whatever the order of the reports.
    for (const Step& step : steps) {
      if (!step.isFirst) continue;
      const std::size_t node = Visit(step.to);
      if (step.isPutOff) putOff.push_back(node);
    }
    for (const Step& step : steps) {
      const auto from = nodeOfKey_.find(step.from);
      const auto to = nodeOfKey_.find(step.to.key);
      if (from == nodeOfKey_.end()) {
        hasGivenUp = true;  // The game went another way on a second try.
      } else if (step.to.key == 0) {
        faults_.push_back(fmt::format("{}{}{}", ScriptTo(from->second),
                                      from->second == 0 ? "" : " ", query_.inputs[step.input]));
      } else if (to != nodeOfKey_.end()) {
        AddMove(from->second, to->second, step.input, step.to.taps);
      }
    }
    if (hasGivenUp) break;
    // First parents follow the order of the reports and may lie on a detour, so the shortest ways
    // are settled before the next starts are read.
    Retrace();
    starts.clear();
    for (const std::size_t node : putOff) starts.push_back(RouteTo(node));
  }
  isComplete_ = !hasGivenUp;
}

// A known key keeps its first sight. The taps may differ from one way to another, which is why
// moves carry their own.
std::size_t Search::Visit(const Sight& sight) {
  const auto [entry, isNew] = nodeOfKey_.emplace(sight.key, nodes_.size());
  if (isNew) nodes_.push_back({sight});
  return entry->second;
}

void Search::AddMove(std::size_t from, std::size_t to, std::uint8_t input, std::uint8_t taps) {
  moves_.push_back({static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(to), input, taps});
  // A first parent, so that a later round can find its way to the states put off.
  if (nodes_[to].parent == kNone && to != 0) {
    nodes_[to].parent = from;
    nodes_[to].input = input;
    nodes_[to].taps = taps;
  }
}

// Goes breadth first over all moves, so order_ lists the nodes by number of inputs, not counting
// taps. With moves 0 to 1, 1 to 2 and 0 to 2, node 2 ends up with parent 0, even if 1 was its
// first.
void Search::Retrace() {
  std::vector<std::vector<const Move*>> next(nodes_.size());
  for (const Move& move : moves_) next[move.from].push_back(&move);
  std::vector<bool> isReached(nodes_.size());
  order_ = {0};
  isReached[0] = true;
  for (std::size_t at = 0; at < order_.size(); ++at) {
    for (const Move* move : next[order_[at]]) {
      if (isReached[move->to]) continue;
      isReached[move->to] = true;
      order_.push_back(move->to);
      nodes_[move->to].parent = move->from;
      nodes_[move->to].input = move->input;
      nodes_[move->to].taps = move->taps;
    }
  }
}

Route Search::RouteTo(std::size_t node) const {
  Route route;
  for (; nodes_[node].parent != kNone; node = nodes_[node].parent) {
    route.push_back(nodes_[node].input);
  }
  std::ranges::reverse(route);
  return route;
}

// Unlike RouteTo, this writes out the taps: Prober::Play adds them by itself, but a script has to
// name them. An input "left" with two taps gives "left tap tap".
std::string Search::ScriptTo(std::size_t node) const {
  std::vector<std::size_t> line;
  for (; nodes_[node].parent != kNone; node = nodes_[node].parent) line.push_back(node);
  std::string script;
  std::reverse(line.begin(), line.end());
  for (const std::size_t at : line) {
    script += fmt::format("{}{}", script.empty() ? "" : " ", query_.inputs[nodes_[at].input]);
    for (int tap = 0; tap < nodes_[at].taps; ++tap) script += " tap";
  }
  return script;
}

Sight Search::Look() const {
  Json state = Replay::GameState();
  Sight sight;
  // Judged before anything is cleared below, so a goal may still ask for the frame, the time or a
  // flash.
  sight.isGoal = std::ranges::all_of(query_.goal, [&](const auto& condition) {
    return At(state, condition.first) == condition.second;
  });
  // What only counts the way there.
  state["frame"] = state["moves"] = state["time"] = nullptr;
  // A flash (a hit, a checkpoint) fades by itself while the hero moves on.
  if (At(state, "/overlay") == Json("FlashScreen")) state["overlay"] = nullptr;
  state["hidden"] = HiddenState();
  ForgetTheDead(state);
  // Key 0 stands for a game that got stuck, and for an empty slot in the prober's table, so a hash
  // of 0 becomes 1.
  sight.key = std::max<std::uint64_t>(std::hash<std::string>()(state.Dump()), 1);
  sight.x = NumberAt(state, "/hero/x", 0);
  sight.y = NumberAt(state, "/hero/y", 0);
  sight.room = NumberAt(state, "/room", -1);
  sight.health = NumberAt(state, "/hero/health", 0);
  // Unless the query roams, leaving the first room ends the exploration there.
  const bool hasLeft = !query_.roam && At(state, "/room") != startRoom_;
  sight.isPlaying = At(state, "/hero/alive") == true && At(state, "/overlay").IsNull();
  // A death is a way on too: the hero tries again from the last checkpoint.
  sight.isWayOn = sight.isGoal || hasLeft || !sight.isPlaying;
  return sight;
}

std::optional<std::string> Search::Solution() const {
  // The nodes come nearest first, so the first goal has a shortest route.
  for (const std::size_t node : order_) {
    if (nodes_[node].sight.isGoal) return ScriptTo(node);
  }
  return std::nullopt;
}

// Walks the moves backwards from every way on; a playable state that this never meets is a trap.
// With moves 0 to 1, 1 to a goal and 0 to 3, only 3 is one. Under withoutDamage the moves that
// hurt are missing, so a trap may have a painful way out.
std::map<std::string, std::string> Search::Traps() const {
  std::vector<std::vector<std::size_t>> comesFrom(nodes_.size());
  for (const Move& move : moves_) comesFrom[move.to].push_back(move.from);
  std::vector<bool> leadsOn(nodes_.size());
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].sight.isWayOn) open.push_back(i);
  }
  while (!open.empty()) {
    const std::size_t node = open.back();
    open.pop_back();
    // Also ends the walk on moves that run in a circle.
    if (leadsOn[node]) continue;
    leadsOn[node] = true;
    open.insert(open.end(), comesFrom[node].begin(), comesFrom[node].end());
  }

  std::map<std::string, std::string> traps;
  for (const std::size_t i : order_) {
    const Sight& sight = nodes_[i].sight;
    if (!sight.isPlaying || leadsOn[i]) continue;
    // States that share a cell share an entry, and emplace keeps the first, which has the shortest
    // route.
    traps.emplace(fmt::format("({}, {}) of room {}", sight.x, sight.y, sight.room), ScriptTo(i));
  }
  return traps;
}

}  // namespace Solve
