#pragma once

#include <string>
#include <vector>

#include "core/framework/base_component.h"
#include "core/tiled/tiled_map.h"

namespace Drov::inline Utils {

/// Draws the lines between a room's cells while the game root's `drawDebug` is on.
class GridEditor : public BaseComponent {
 public:
  static constexpr int COLUMNS = 15;
  static constexpr int ROWS = 9;
  static constexpr int TOTAL_TILES_EACH_ROOM = COLUMNS * ROWS;

  static void Describe(Engine::Fields<GridEditor>& fields);
  void LateUpdate() override;

  /// A map's code. Without one nothing is drawn.
  std::string resource;

  // As read when the grid was drawn.
  RootObject currentMap;
  std::vector<int> mapTiles;
  int totalRooms = 0;
  int totalMapCols = 0;

 private:
  void ReadMap();
  void DrawGrid();
  void DrawLine(Engine::Vec2 from, Engine::Vec2 to);

  /// Holds the lines.
  Engine::Handle<Engine::Object> parent_;
};

}  // namespace Drov::inline Utils
