#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/controls.h"
#include "replay/driver/room_sketch.h"

namespace Rooms {

/// One input, and the frames that pass before the next. Most of them land in mid-turn.
struct Press {
  std::string input;
  int frames = 0;
};

/// A one-room map and a way to play it, drawn from a seed alone.
struct Room {
  std::uint64_t seed = 0;
  Engine::DeviceKind device = Engine::DeviceKind::Keyboard;
  /// From the top, with the walls around.
  std::vector<std::string> rows;
  /// The skills that the hero has from the start.
  std::vector<std::string> skills;
  /// Between two rounds the game settles and its menus are left.
  std::vector<std::vector<Press>> rounds;
  /// A door on the edge of a one-room map leads nowhere, and says so in the log.
  bool hasDoorOut = false;
};

/// Every piece that a room may hold, by its letter.
const Replay::Legend& RoomLegend();
Room MakeRoom(std::uint64_t seed);
/// The room as a test would draw it, its pieces and its inputs.
std::string Describe(const Room& room);

}  // namespace Rooms
