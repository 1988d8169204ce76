#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "replay/driver/player.h"

namespace Solve {

/// Names of inputs, in order.
using Route = std::vector<std::string_view>;

/// Where a route has led.
struct Outcome {
  /// The game's state; null when the game got stuck or crashed on the way.
  Engine::Json state;
  /// The taps it took to get through the dialogues and popups that the last input opened.
  int taps = 0;
};

/// Tries routes on copies of this process, so that the game itself stays where it is.
class Prober {
 public:
  Prober(Replay::Session& session, Replay::Player& player, int jobs)
      : session_(session), player_(player), jobs_(jobs) {}

  /// The routes are equally long, and those that begin alike stand together: what they share is
  /// then played only once.
  std::vector<Outcome> Try(std::span<const Route> routes);

 private:
  void Walk(std::span<const Route> routes, std::size_t firstIndex, std::size_t depth, int file);
  int Play(std::string_view input);

  Replay::Session& session_;
  Replay::Player& player_;
  int jobs_;
};

}  // namespace Solve
