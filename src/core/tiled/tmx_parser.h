#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/zor_log.h"
#include "core/grid/grid_position.h"
#include "core/tiled/tiled_map.h"

namespace Engine {
class Pack;
}

namespace Drov::inline Utils {

/// Reads a Tiled map and cuts it into rooms, which count from 0, row by row from the top left.
class TMXParser {
 public:
  struct TMXObject {
    /// A tile's size in pixels, on both axes.
    int TileHeight = 0;
    int totalRoomsHorizontal = 0;
    int totalRoomsVertical = 0;
    /// In file order.
    ObjectList MapElements;
    /// By room, then by cell, row by row from the room's top left. A room whose first tile is 0 is
    /// empty, and all zeros.
    std::vector<std::vector<int>> RoomTiles;
    /// By room column, then room row.
    std::vector<std::vector<ObjectList>> ElementsRoom;
    RootObject MapObject;
  };

  /// The entry of the pack "other" that holds the map of that code.
  static std::string MapEntry(std::string_view code);
  /// `path` is the map's code, with or without "maps/". A missing map is logged and has no rooms.
  /// One that is not valid throws `Engine::DataError`, naming the map and the cause, unlogged.
  static TMXObject ReadTMX(const Engine::Pack* bundle, std::string_view path, int rows,
                           int columns);
  /// With the room size of `MapController`.
  static TMXObject ReadTMX(const Engine::Pack* bundle, std::string_view path);
  static TMXObject SetupTMX(std::optional<std::string_view> textAsset, std::string_view path,
                            int rows, int columns);
  /// Reads the entry named exactly `path`, from any open pack, in the next frame. A map that is not
  /// valid is logged and has no rooms.
  static void ReadTMXAsync(std::string path, int rows, int columns,
                           std::function<void(TMXObject)> onComplete);

  /// Sorts the objects into rooms of `MapController`'s size, the starting hero spawner first.
  static void OrganizeElements(TMXObject& tmxObject);

  /// The room's column and row.
  static GridPosition GetRoomPosition(int room, const TMXObject& tmxObject);
  /// Empty for a room without objects, and for one that the map does not have.
  static const ObjectList& GetElementsFromRoom(int room, const TMXObject& tmxObject);
  /// Where the object stands in its room, which is of `MapController`'s size.
  static GridPosition GetCell(const ObjectMap& object, const TMXObject& tmxObject);

  static constexpr ZorLog<TMXParser> Log{};
};

}  // namespace Drov::inline Utils
