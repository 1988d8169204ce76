/*
 * Loads a map's text, deserializes it, checks it and cuts it into rooms. ReadTMX() and
 * ReadTMXAsync() differ in where the text comes from and in how errors surface, but both end in
 * SetupTMX(), which calls CutIntoRooms(). The checks run before any cutting, because the later
 * index arithmetic relies on them. The query methods at the end work on the finished TMXObject and
 * share its numbering: room = row * totalRoomsHorizontal + column.
 */
#include "core/tiled/tmx_parser.h"

#include <fmt/format.h>

#include "core/framework/zor_json_convert.h"
#include "core/tiled/element_codes.h"
#include "engine/storage/pack.h"
#include "engine/time/scheduler.h"
#include "map/level/map_controller.h"

namespace Drov::inline Utils {
namespace {

using Engine::DataError;
using TMXObject = TMXParser::TMXObject;

constexpr std::string_view kFolder = "maps/";

// Gives the same code for "maps/3" and "3". After an erase the search resumes at the same
// position, so a repeated folder goes too.
std::string MapCode(std::string_view path) {
  std::string code(path);
  for (auto at = code.find(kFolder); at != code.npos; at = code.find(kFolder, at)) {
    code.erase(at, kFolder.size());
  }
  return code;
}

void CheckTiles(const Layer& tiles, int rows, int columns) {
  // Testing for sizes of 0 or less first keeps the remainders from dividing by zero. With rooms of
  // 15 by 8, 30 by 16 tiles make 2 by 2 rooms, while a width of 31 is refused.
  if (std::min({tiles.width, tiles.height, rows, columns}) <= 0 || tiles.width % columns != 0 ||
      tiles.height % rows != 0) {
    throw DataError(fmt::format("{} by {} tiles are no whole number of rooms of {} by {}",
                                tiles.width, tiles.height, columns, rows));
  }
  // CutRoom() computes offsets without bounds checks, so the count must match exactly. The product
  // is taken in 64 bits so that large sizes cannot overflow int.
  if (std::ssize(tiles.data) != std::int64_t{tiles.width} * tiles.height) {
    throw DataError(fmt::format("the tile layer is {} by {} but holds {} tiles", tiles.width,
                                tiles.height, tiles.data.size()));
  }
}

[[noreturn]] void RefuseObject(const ObjectMap& object, std::string_view cause) {
  throw DataError(fmt::format("object {} at x {}, y {} {}", object.id, object.x, object.y, cause));
}

void CheckObjects(const RootObject& map) {
  const int tile = map.tileheight;
  if (tile <= 0) throw DataError("\"tileheight\" must be above 0");
  const Layer& tiles = map.layers[RootObject::kTileLayer];
  for (const auto& object : map.layers[RootObject::kObjectLayer].objects) {
    // The limits for y differ from those for x because y marks the bottom edge. With 32-pixel
    // tiles and a map of 10 by 10, x may run from 0 to 288 and y from 32 to 320.
    if (object->x < 0 || object->x / tile >= tiles.width || object->y < tile ||
        object->y / tile > tiles.height) {
      RefuseObject(*object, "lies outside the map");
    }
    if (object->x % tile != 0 || object->y % tile != 0) RefuseObject(*object, "is off the grid");
  }
}

/// `left` and `top` are in tiles.
std::vector<int> CutRoom(const Layer& tiles, int left, int top, int rows, int columns) {
  const auto rowStart = [&](int row) {
    // In a map 30 tiles wide, row 1 of the room at left 15, top 8 starts at 9 * 30 + 15 = 285.
    return tiles.data.begin() + std::ptrdiff_t{top + row} * tiles.width + left;
  };
  std::vector<int> room(static_cast<std::size_t>(rows) * columns);
  // The vector starts out all zeros, so a room marked empty ignores whatever its other tiles hold.
  if (*rowStart(0) == 0) return room;
  auto cell = room.begin();
  for (int row = 0; row < rows; ++row) cell = std::copy_n(rowStart(row), columns, cell);
  return room;
}

TMXObject CutIntoRooms(RootObject map, int rows, int columns) {
  const Layer& tiles = map.layers[RootObject::kTileLayer];
  CheckTiles(tiles, rows, columns);
  CheckObjects(map);

  TMXObject result{.TileHeight = map.tileheight,
                   .totalRoomsHorizontal = tiles.width / columns,
                   .totalRoomsVertical = tiles.height / rows,
                   .MapElements = map.layers[RootObject::kObjectLayer].objects};
  // Going through rows outside and columns inside gives RoomTiles the order that GetRoomPosition()
  // undoes.
  for (int top = 0; top < tiles.height; top += rows) {
    for (int left = 0; left < tiles.width; left += columns) {
      result.RoomTiles.push_back(CutRoom(tiles, left, top, rows, columns));
    }
  }
  // Must wait until the loops are done, as `tiles` refers into `map`.
  result.MapObject = std::move(map);
  TMXParser::OrganizeElements(result);
  return result;
}

// Takes its arguments by value: the routine resumes after the caller has returned, when references
// could dangle.
Engine::Routine ReadNextFrame(std::string path, int rows, int columns,
                              std::function<void(TMXObject)> onComplete) {
  co_await Engine::NextFrame();
  TMXObject map;
  try {
    map = TMXParser::SetupTMX(Engine::Assets::Read(path), path, rows, columns);
  } catch (const DataError& error) {
    TMXParser::Log.Error(error.what());
  }
  // Runs after a failure too, with an empty map, so the caller always gets its answer. It stands
  // outside the try, so an error thrown by the callback is not logged as a bad map.
  onComplete(std::move(map));
  TMXParser::Log.Debug("[TMXParser/StageController] Level TMX with path \"{0}\" read complete!",
                       path);
}

}  // namespace

std::string TMXParser::MapEntry(std::string_view code) {
  return fmt::format("assets/prefabs/dynamic/{}{}.json", kFolder, code);
}

TMXObject TMXParser::ReadTMX(const Engine::Pack* bundle, std::string_view path, int rows,
                             int columns) {
  Log.Debug("[TMXParser/StageController] Request to read TMX file with path \"{0}\"...", path);
  const std::string entry = MapEntry(MapCode(path));
  // No bundle is treated like a missing entry: SetupTMX() logs it and returns an empty result.
  return SetupTMX(bundle ? bundle->Read(entry) : std::nullopt, path, rows, columns);
}

TMXObject TMXParser::ReadTMX(const Engine::Pack* bundle, std::string_view path) {
  return ReadTMX(bundle, path, MapController::rows, MapController::columns);
}

TMXObject TMXParser::SetupTMX(std::optional<std::string_view> textAsset, std::string_view path,
                              int rows, int columns) {
  if (!textAsset) {
    Engine::Log::Error(fmt::format(
        "[TMXParser/StageController] ERROR: Level map \"{0}\" not found!", MapCode(path)));
    return {};
  }
  const std::string name = fmt::format("Level map \"{}\"", MapCode(path));
  // Left outside the try because it is given the name itself; the errors from cutting know only
  // the cause and get the name added below.
  auto map = ZorJsonConvert::Deserialize<RootObject>(*textAsset, name);
  try {
    TMXObject result = CutIntoRooms(std::move(map), rows, columns);
    Log.Debug("[TMXParser/StageController] TMX with path \"{0}\" setup complete!", path);
    return result;
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", name, error.what()));
  }
}

void TMXParser::ReadTMXAsync(std::string path, int rows, int columns,
                             std::function<void(TMXObject)> onComplete) {
  Log.Debug(
      "[TMXParser/StageController] Request to read TMX file with path \"{0}\" on separate "
      "thread...",
      path);
  Engine::Scheduler::Run({}, ReadNextFrame(std::move(path), rows, columns, std::move(onComplete)));
}

// Needs TileHeight, the room totals and MapElements to be set. It rebuilds ElementsRoom from
// scratch, so calling it again does not duplicate objects.
void TMXParser::OrganizeElements(TMXObject& tmxObject) {
  tmxObject.ElementsRoom.assign(tmxObject.totalRoomsHorizontal,
                                std::vector<ObjectList>(tmxObject.totalRoomsVertical));
  for (const auto& object : tmxObject.MapElements) {
    const int column = object->x / tmxObject.TileHeight / MapController::columns;
    // y is the bottom edge, so 1 is taken off to stay within the object's own tile. With 32-pixel
    // tiles and 8 rows, y 256 gives 255 / 32 / 8 = 0; without the subtraction it would fall into
    // the room below.
    const int row = (object->y - 1) / tmxObject.TileHeight / MapController::rows;
    // The totals come from the caller's room size but the division uses MapController's, so this
    // guards the indexing when the two differ.
    if (column >= tmxObject.totalRoomsHorizontal || row >= tmxObject.totalRoomsVertical) {
      RefuseObject(*object, "lies outside the map's rooms");
    }
    ObjectList& room = tmxObject.ElementsRoom[column][row];
    const bool goesFirst = object->gid == ElementsConstants::STARTING_HERO_SPAWNER;
    // The other objects keep their file order.
    room.insert(goesFirst ? room.begin() : room.end(), object);
  }
}

GridPosition TMXParser::GetRoomPosition(int room, const TMXObject& tmxObject) {
  // At least 1, so that a map without rooms does not divide by zero. With 3 rooms across, room 5
  // is column 2, row 1.
  const int across = std::max(tmxObject.totalRoomsHorizontal, 1);
  return {room % across, room / across};
}

const ObjectList& TMXParser::GetElementsFromRoom(int room, const TMXObject& tmxObject) {
  // Static because a reference is returned. For an existing room the reference points into
  // tmxObject and is valid only as long as that is.
  static const ObjectList kNoObjects;
  if (room < 0 || room >= std::ssize(tmxObject.RoomTiles)) return kNoObjects;
  const GridPosition position = GetRoomPosition(room, tmxObject);
  return tmxObject.ElementsRoom[position.x][position.y];
}

// Rows are counted from the bottom here, unlike in RoomTiles. With 32-pixel tiles and 8 rows, y 64
// is row 1 from the top and so becomes 8 - 1 - 1 = 6. TileHeight must not be 0, which holds for a
// map that was read successfully.
GridPosition TMXParser::GetCell(const ObjectMap& object, const TMXObject& tmxObject) {
  const int rowFromTop = (object.y / tmxObject.TileHeight - 1) % MapController::rows;
  return {object.x / tmxObject.TileHeight % MapController::columns,
          MapController::rows - 1 - rowFromTop};
}

}  // namespace Drov::inline Utils
