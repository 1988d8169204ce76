/*
 * Turns a room drawn in characters into the JSON text of a Tiled map, with one layer of tiles and
 * one of objects. In a drawing '#' is wall and '.' is floor; any other character is looked up in a
 * legend, which gives the piece's number and properties. EnemyLegend supplies letters for enemies,
 * to be passed to TiledMap, which adds its own letters to them.
 */
#include "replay/driver/room_sketch.h"

#include <fmt/format.h>

#include "core/tiled/element_codes.h"
#include "core/utils/utils_functions.h"

namespace Replay {

std::string TiledMap(std::vector<std::string> rows, Legend legend,
                     const std::string& mapProperties) {
  constexpr int kTile = 32;
  constexpr int kWall = 10;
  constexpr int kFloor = 1;
  // Inserting does not replace entries, so where the caller's legend already has a character, the
  // caller's meaning wins.
  legend.insert({{'H', {3}},
                 {'O', {4}},
                 {'D', {5, R"("id": "1")"}},
                 {'K', {6}},
                 {'F', {4, R"("final": "true")"}},
                 {'k', {16}},
                 {'s', {15, R"("type": "0")"}},
                 {'z', {8}},
                 {'c', {22}},
                 {'b', {9}},
                 {'x', {17}},
                 {'=', {19}},
                 {'C', {21}},
                 {'w', {23}},
                 {'m', {13}},
                 {'t', {20}}});
  // Needs at least one row, and the first sets the width: longer rows are cut off, and a shorter
  // one makes at() throw. Rows of wall are then added up to a multiple of 9, so 7 rows become 9.
  const std::size_t width = rows[0].size();
  while (rows.size() % 9 != 0) rows.emplace_back(width, '#');

  std::vector<int> tiles;
  std::vector<std::string> objects;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < width; ++column) {
      const char symbol = rows[row].at(column);
      bool wall = symbol == '#';
      if (!wall && symbol != '.') {
        // Throws std::out_of_range for a character that no legend knows.
        const Piece& piece = legend.at(symbol);
        // Some pieces stand on wall instead of floor; the game's own check on the number decides
        // which.
        wall = Drov::UtilsFunctions::replaceableElement(std::to_string(piece.gid));
        // Tiled places a tile object by its bottom left corner, hence row + 1: a piece in row 0,
        // column 2 gets x 64 and y 32.
        objects.push_back(fmt::format(
            R"({{"gid": {}, "x": {}, "y": {}{}}})", piece.gid, column * kTile, (row + 1) * kTile,
            piece.properties.empty() ? "" : R"(, "properties": {)" + piece.properties + "}"));
      }
      tiles.push_back(wall ? kWall : kFloor);
    }
  }
  // The map's properties are pasted in as they are, so they must be JSON members without the outer
  // braces.
  return fmt::format(R"({{"tileheight": {}, "properties": {{{}}}, "layers": [
      {{"width": {}, "height": {}, "data": [{}]}}, {{"objects": [{}]}}]}})",
                     kTile, mapProperties, width, rows.size(), fmt::join(tiles, ","),
                     fmt::join(objects, ","));
}

Legend EnemyLegend() {
  using namespace Drov::EnemiesConstants;
  // All enemies share the number 14 and differ only in their type. Case matters in the letters:
  // 'Z' is an enemy, while 'z' belongs to TiledMap.
  const auto enemy = [](std::string_view type) {
    return Piece{14, fmt::format(R"("type": "{}")", type)};
  };
  return {
      {'d', enemy(DUMMY_STILL)},    {'e', enemy(DUMMY_MOVING)}, {'Z', enemy(ZOMBIE)},
      {'W', enemy(ZOMBIE_WEAPON)},  {'T', enemy(ZOMBIE_TANK)},  {'R', enemy(ZOMBIE_SPEEDY)},
      {'S', enemy(ZOMBIE_SHOOTER)}, {'G', enemy(GHOST)},        {'B', enemy(IMMORTAL_BLOB)},
      {'U', enemy(ROBOT_GUARD)},    {'N', enemy(NINJA_BOT)},    {'Y', enemy(ROBOT_SENTRY)},
  };
}

}  // namespace Replay
