/*
 * Makes a random room, and the inputs to play in it, from a seed alone. `MakeRoom` draws the floor
 * plan, the skills and the rounds of key presses from one stream in a fixed order, so the same
 * seed gives the same room again. `RoomLegend` gives the map builder the letters that the sketches
 * lack, and `Describe` uses the same legend to print a room as text.
 */
#include "rooms/random_room.h"

#include <set>

#include <fmt/format.h>

#include "engine/base/named_enum.h"
#include "engine/base/random.h"
#include "turn/skills/skill_map.h"

namespace Rooms {
namespace {

constexpr int kWidth = 15;
constexpr int kHeight = 9;

/// What may stand inside the room. Most letters are those of the sketches; the rest are below.
constexpr std::string_view kInside =
    "deZWTRSGBUNYP"         // every kind of enemy, and a sentry that shuts doors "y"
    "m0123456789tfgij"      // mines of every countdown, turrets of every phase
    "bpxwln ouQVXkhszyc#";  // blocks, low walls, switches, sequences, pick-ups, walls
/// What may stand in the room's wall.
constexpr std::string_view kDoors = "ODEKLFAIJM";

// The four directions stand here twice, which makes them 8 of the 15 entries, so about half of all
// inputs are moves.
constexpr std::string_view kInputs[] = {"up",     "down",   "left",   "right",  "up",
                                        "down",   "left",   "right",  "tap",    "skill1",
                                        "skill2", "skill3", "cancel", "select", "start"};

Replay::Legend MakeLegend() {
  Replay::Legend legend = Replay::EnemyLegend();
  // `insert` leaves an existing key as it is, so a letter already in the enemy legend keeps its
  // meaning there. The doors below that have an id use "1" or "y", the same two values as the
  // `door_change` entries, so pieces drawn independently still refer to each other.
  legend.insert({{'P', {14, R"("type": "14", "id": "y")"}},
                 {'f', {20, R"("phase": "0")"}},
                 {'g', {20, R"("phase": "1")"}},
                 {'i', {20, R"("phase": "2")"}},
                 {'j', {20, R"("phase": "3")"}},
                 {'p', {9, R"("reset": true)"}},
                 {'l', {11, R"("door_change": "1")"}},
                 {'n', {11}},
                 {'o', {11, R"("door_change": "y", "group": "2")"}},
                 {'u', {11, R"("final": "true")"}},
                 {'Q', {12, R"("order": "0", "door_change": "1")"}},
                 {'V', {12, R"("order": "1", "door_change": "1")"}},
                 {'X', {12, R"("order": "2", "door_change": "1")"}},
                 {'h', {16, R"("door_change": "1")"}},
                 {'y', {8, R"("door_change": "1", "value": "3")"}},
                 {'E', {5}},
                 {'L', {6, R"("id": "1")"}},
                 {'A', {4, R"("autothru": "true")"}},
                 {'I', {4, R"("id": "1")"}},
                 {'J', {5, R"("id": "y")"}},
                 {'M', {4, R"("id": "y")"}}});
  for (char countdown = '0'; countdown <= '9'; ++countdown) {
    // '7' becomes tile 13 with `"countdown": "7"`.
    legend.insert({countdown, {13, fmt::format(R"("countdown": "{}")", countdown)}});
  }
  return legend;
}

// Draws until it hits floor, so it ends only if some is left. `MakeRoom` sees to that: of the 13 x
// 7 = 91 inner cells, at most 15 go to walls, 1 to the hero, 8 to track and 23 to pieces, which
// leaves 44.
char& RandomCell(std::vector<std::string>& rows, Engine::Random& random) {
  for (;;) {
    char& cell = rows[1 + random.Index(kHeight - 2)][1 + random.Index(kWidth - 2)];
    if (cell == '.') return cell;
  }
}

/// A straight run of track, with one or two carts on it.
void LayTrack(std::vector<std::string>& rows, Engine::Random& random) {
  const bool across = random.Index(2) == 0;
  const int length = 3 + random.Index(6);
  int x = 1 + random.Index(kWidth - 2);
  int y = 1 + random.Index(kHeight - 2);
  std::vector<char*> laid;
  // Ends at the outer wall, so a run that starts near it may be a single cell long. Cells already
  // taken are stepped over and leave a gap, which keeps the hero and the walls in place.
  for (int i = 0; i < length && x < kWidth - 1 && y < kHeight - 1; ++i) {
    char& cell = rows[y][x];
    if (cell == '.') {
      cell = '=';
      laid.push_back(&cell);
    }
    across ? ++x : ++y;
  }
  // Both carts may draw the same cell and then count as one. A run that found no floor gets none.
  for (int carts = 1 + random.Index(2); carts > 0 && !laid.empty(); --carts) {
    *laid[random.Index(laid.size())] = 'C';
  }
}

// Leaves out the corners: along the top and bottom the column is 1 to 13, at the sides the row is
// 1 to 7. A second door on the same cell replaces the first.
void PlaceDoor(std::vector<std::string>& rows, Engine::Random& random) {
  const char door = kDoors[random.Index(kDoors.size())];
  switch (random.Index(4)) {
    case 0:
      rows[0][1 + random.Index(kWidth - 2)] = door;
      break;
    case 1:
      rows[kHeight - 1][1 + random.Index(kWidth - 2)] = door;
      break;
    case 2:
      rows[1 + random.Index(kHeight - 2)][0] = door;
      break;
    default:
      rows[1 + random.Index(kHeight - 2)][kWidth - 1] = door;
      break;
  }
}

}  // namespace

const Replay::Legend& RoomLegend() {
  static const Replay::Legend legend = MakeLegend();
  return legend;
}

// The order and number of the draws are part of what a seed means: one more draw, or a letter
// added to `kInside`, changes the rooms of known seeds.
Room MakeRoom(std::uint64_t seed) {
  // Apart from the game's own stream, which the same seed also starts.
  Engine::Random random(seed ^ 0xa0761d6478bd642fULL);
  Room room{.seed = seed};
  room.device = static_cast<Engine::DeviceKind>(random.Index(3));

  room.rows.assign(kHeight, std::string(kWidth, '#'));
  for (int y = 1; y < kHeight - 1; ++y) room.rows[y].replace(1, kWidth - 2, kWidth - 2, '.');
  // The product of two draws runs from 0 to 15 and favours small numbers; with even draws, three
  // rooms in eight get no inner wall.
  for (int walls = random.Index(4) * random.Index(6); walls > 0; --walls) {
    RandomCell(room.rows, random) = '#';
  }
  // The only hero, since `kInside` has no 'H'. Placed before track and pieces, which take free
  // floor only.
  RandomCell(room.rows, random) = 'H';
  if (random.Index(3) == 0) LayTrack(room.rows, random);
  for (int pieces = 4 + random.Index(20); pieces > 0; --pieces) {
    // The blank in `kInside` is no piece and is drawn again.
    char piece = ' ';
    while (piece == ' ') piece = kInside[random.Index(kInside.size())];
    RandomCell(room.rows, random) = piece;
  }
  for (int doors = random.Index(4); doors > 0; --doors) {
    PlaceDoor(room.rows, random);
    // Set for a door of any kind; the player of the rooms then excuses the message about a door
    // that leads out of the map.
    room.hasDoorOut = true;
  }

  for (const Engine::Enumerator& skill : Engine::Enumerators<Drov::SkillMap>()) {
    if (random.Index(4) == 0) room.skills.emplace_back(skill.name);
  }
  // One to six rounds of one to six inputs, each followed by 0 to 39 frames.
  for (int rounds = 1 + random.Index(6); rounds > 0; --rounds) {
    std::vector<Press>& round = room.rounds.emplace_back();
    for (int presses = 1 + random.Index(6); presses > 0; --presses) {
      const std::string_view input = kInputs[random.Index(std::size(kInputs))];
      round.push_back({std::string(input), random.Index(40)});
    }
  }
  return room;
}

// Prints the rows as quoted strings with commas, ready to paste into a list of rows, followed by
// the meaning of the letters, the skills and the inputs.
std::string Describe(const Room& room) {
  constexpr std::string_view kDevices[] = {"keyboard", "pad", "touch"};
  std::string text =
      fmt::format("room {} ({})\n", room.seed, kDevices[static_cast<std::size_t>(room.device)]);
  // A set, so each letter is explained once however often it stands in the room.
  std::set<char> used;
  for (const std::string& row : room.rows) {
    text += fmt::format("    \"{}\",\n", row);
    used.insert(row.begin(), row.end());
  }
  const Replay::Legend& legend = RoomLegend();
  for (const char letter : used) {
    const auto piece = legend.find(letter);
    // Letters that only the sketches themselves define, such as '#' and 'H', are not in this
    // legend and get no line.
    if (piece == legend.end()) continue;
    // The doubled braces print as single ones: 'n', which has no properties, gives `n  11 {}`.
    text += fmt::format("  {}  {} {{{}}}\n", letter, piece->second.gid, piece->second.properties);
  }
  if (!room.skills.empty()) text += fmt::format("  skills {}\n", fmt::join(room.skills, " "));
  for (const std::vector<Press>& round : room.rounds) {
    // A round reads `inputs up 12, tap 0, settle`, the number being the frames stepped after the
    // input.
    text += "  inputs";
    for (const Press& press : round) text += fmt::format(" {} {},", press.input, press.frames);
    text += " settle\n";
  }
  return text;
}

}  // namespace Rooms
