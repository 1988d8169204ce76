#pragma once

#include <map>
#include <string>
#include <vector>

namespace Replay {

/// A map object: its tile number, and its properties as the members of a JSON object.
struct Piece {
  int gid = 0;
  std::string properties;
};

using Legend = std::map<char, Piece>;

/// Turns rooms drawn in text into a Tiled map. Rows run from the top, 15 characters a room; fewer
/// than nine are filled up with wall at the bottom, so the first row is always y = 8.
///
///     #  wall        .  floor        H  hero start   O D K  open, closed and key door
///     F  final door  k  key          s  sword        z      Zevezi
///     c  checkpoint  b  movable      x  breakable    = C    track and cart
///     w  low wall    m  land mine    t  turret
///
/// `legend` adds to these or overrides them: `{{'Z', {14, R"("type": "6")"}}}`. Doors and switches
/// get their wall.
std::string TiledMap(std::vector<std::string> rows, Legend legend = {},
                     const std::string& mapProperties = "");

/// One letter for each kind of enemy that a level may place:
///
///     d  still dummy   e  moving dummy   Z  zombie   W  armed zombie   T  tank    R  fast zombie
///     S  shooter       G  ghost          B  blob     U  guard          N  ninja   Y  sentry
Legend EnemyLegend();

}  // namespace Replay
