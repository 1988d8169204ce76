#include "solve/search.h"

#include <algorithm>

#include <fmt/format.h>

#include "replay/driver/game_state.h"
#include "replay/driver/script.h"

namespace Solve {
namespace {

using Engine::Json;

Json At(const Json& state, const std::string& pointer) {
  const Json* value = Replay::Follow(state, pointer);
  return value ? *value : Json();
}

int HealthIn(const Json& state) {
  const Json health = At(state, "/hero/health");
  return health.AsNumber() ? static_cast<int>(*health.AsNumber()) : 0;
}

}  // namespace

Search::Search(Prober& prober, Query query) : prober_(prober), query_(std::move(query)) {
  const Json start = Replay::GameState();
  startRoom_ = At(start, "/room");
  Visit({}, start);
  while (!frontier_.empty() && nodes_.size() < query_.maxStates &&
         (query_.exhaustive || !solution_)) {
    Expand();
  }
}

void Search::Expand() {
  const std::vector<std::size_t> parents = std::exchange(frontier_, {});
  std::vector<Route> routes;
  for (const std::size_t parent : parents) {
    for (const std::string_view input : query_.inputs) {
      routes.push_back(nodes_[parent].route);
      routes.back().push_back(input);
    }
  }

  std::vector<Outcome> outcomes = prober_.Try(routes);
  for (std::size_t i = 0; i < routes.size(); ++i) {
    const std::size_t parent = parents[i / query_.inputs.size()];
    std::string script = nodes_[parent].script;
    script += fmt::format("{}{}", script.empty() ? "" : " ", routes[i].back());
    for (int tap = 0; tap < outcomes[i].taps; ++tap) script += " tap";

    if (outcomes[i].state.IsNull()) {
      faults_.push_back(script);
    } else if (!query_.withoutDamage || HealthIn(outcomes[i].state) >= nodes_[parent].health) {
      const std::size_t node = Visit({routes[i], script}, std::move(outcomes[i].state));
      nodes_[node].comesFrom.push_back(parent);
    }
  }
}

std::size_t Search::Visit(Node node, Json state) {
  const bool isGoal = IsGoal(state);
  state["frame"] = state["moves"] = nullptr;
  // A flash (a hit, a checkpoint) fades by itself while the hero moves on.
  if (At(state, "/overlay") == Json("FlashScreen")) state["overlay"] = nullptr;
  const auto [entry, isNew] = nodeOfState_.emplace(state.Dump(), nodes_.size());
  if (!isNew) return entry->second;

  const bool hasLeft = !query_.roam && At(state, "/room") != startRoom_;
  const bool isAlive = At(state, "/hero/alive") == true;
  node.cell = fmt::format("({}, {}) of room {}", At(state, "/hero/x").Dump(),
                          At(state, "/hero/y").Dump(), At(state, "/room").Dump());
  node.health = HealthIn(state);
  node.isPlaying = isAlive && At(state, "/overlay").IsNull();
  // A death is a way on too: the hero tries again from the last checkpoint.
  node.isWayOn = isGoal || hasLeft || !node.isPlaying;
  if (isGoal && !solution_) solution_ = nodes_.size();
  if (node.isPlaying && !node.isWayOn) frontier_.push_back(nodes_.size());
  nodes_.push_back(std::move(node));
  return entry->second;
}

bool Search::IsGoal(const Json& state) const {
  return std::ranges::all_of(query_.goal, [&](const auto& condition) {
    return At(state, condition.first) == condition.second;
  });
}

std::optional<std::string> Search::Solution() const {
  return solution_ ? std::optional(nodes_[*solution_].script) : std::nullopt;
}

std::map<std::string, std::string> Search::Traps() const {
  std::vector<bool> leadsOn(nodes_.size());
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].isWayOn) open.push_back(i);
  }
  while (!open.empty()) {
    const std::size_t node = open.back();
    open.pop_back();
    if (leadsOn[node]) continue;
    leadsOn[node] = true;
    open.insert(open.end(), nodes_[node].comesFrom.begin(), nodes_[node].comesFrom.end());
  }

  std::map<std::string, std::string> traps;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].isPlaying && !leadsOn[i]) traps.emplace(nodes_[i].cell, nodes_[i].script);
  }
  return traps;
}

}  // namespace Solve
