#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "replay/driver/player.h"

namespace Solve {

/// Indices into the search's inputs, in order.
using Route = std::vector<std::uint8_t>;

/// What the search needs to know of a state, small enough to pass between processes.
struct Sight {
  /// A fingerprint of everything that decides what comes next; 0 when the game got stuck or
  /// crashed on the way.
  std::uint64_t key = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t room = -1;
  std::int32_t health = 0;
  /// The taps it took to get through the dialogues and popups that the last input opened.
  std::uint8_t taps = 0;
  bool isGoal = false;
  /// The hero is alive and nothing covers the room.
  bool isPlaying = false;
  /// The goal, the way out of the room, or a death that sends the hero back.
  bool isWayOn = false;
};

/// Tells the state that the game is in now.
using Look = std::function<Sight()>;

/// A move of the hero between two states, as the exploring processes report it.
struct Step {
  std::uint64_t from = 0;
  Sight to;
  std::uint8_t input = 0;
  /// This process was the first to reach `to`, and so the one that goes on from it.
  bool isFirst = false;
  /// It reached `to` too deep down to go on, and left that to a later round.
  bool isPutOff = false;
};

/// Tries routes on copies of this process, so that the game itself stays where it is.
class Prober {
 public:
  Prober(Replay::Session& session, Replay::Player& player, std::vector<std::string_view> inputs,
         int jobs);

  /// The routes are equally long, and those that begin alike stand together: what they share is
  /// then played only once.
  std::vector<Sight> Try(std::span<const Route> routes, const Look& look);

  /// Visits every state that can be reached from the end of each route, depth first, each state
  /// once, however many processes look at once. `known` are the keys already visited, the ends of
  /// the routes among them. Returns every move made, and the keys of no more than `most` states.
  std::vector<Step> Explore(std::span<const Route> starts, std::span<const std::uint64_t> known,
                            const Look& look, std::size_t most, bool withoutDamage);
  /// The last exploration gave up somewhere: it ran out of room for states, or a copy failed.
  bool HasGivenUp() const { return hasGivenUp_; }

 private:
  struct Shared;

  void Walk(std::span<const Route> routes, std::size_t firstIndex, std::size_t depth, int file,
            const Look& look);
  /// Tries every input from `here`, which is this process's state, in `generation` copies of the
  /// game that explored first.
  void Branch(const Sight& here, int generation, int file, const Look& look, bool withoutDamage);
  /// Plays the input from `here`, and goes on from where it leads. Gives the copy's status.
  int TryInput(const Sight& here, std::uint8_t input, int generation, int file, const Look& look,
               bool withoutDamage);
  int Play(std::uint8_t input);

  Replay::Session& session_;
  Replay::Player& player_;
  std::vector<std::string_view> inputs_;
  int jobs_;
  Shared* shared_ = nullptr;
  bool hasGivenUp_ = false;
};

}  // namespace Solve
