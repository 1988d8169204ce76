/*
 * Builds small level maps as JSON, passes them through TMXParser and checks the rooms, objects and
 * errors that come out. MapWith makes a valid map, which tests then extend or spoil before Read
 * hands its text to SetupTMX. Other tests read maps through a pack or asynchronously, and the last
 * one covers the obstacle rule of CheckType.
 */
#include "core/tiled/tmx_parser.h"

#include <fmt/format.h>

#include "core/entities/object_properties.h"
#include "core/tiled/check_type.h"
#include "core/tiled/elements.h"
#include "engine/storage/pack.h"
#include "support/engine_test.h"

namespace Drov {
namespace {

using Engine::Json;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::StartsWith;

Json Parse(std::string_view text) { return Json::Parse(text, "test"); }
// Returns a reference into the map, so assigning to it changes the map itself.
Json& LayerOf(Json& map, int index) { return map["layers"].AsArray()->at(index); }

/// Two by two rooms of 32-pixel tiles. A tile's value is its index, so the first room is empty.
Json MapWith(std::string_view objects = "") {
  // Doubled braces are literal ones for fmt. The only placeholder takes the objects of the second
  // layer.
  Json map = Parse(fmt::format(
      R"({{"tileheight": 32, "layers": [{{"width": 30, "height": 18}}, {{"objects": [{}]}}]}})",
      objects));
  Json::Array tiles;
  // 30 by 18 tiles make 540 values, where the tile at a given row and column holds row * 30 +
  // column.
  for (int index = 0; index < 30 * 18; ++index) tiles.emplace_back(index);
  LayerOf(map, 0)["data"] = tiles;
  return map;
}

// Rooms are 9 rows by 15 columns, and "900" is the name that error messages must quote.
TMXParser::TMXObject Read(const Json& map) { return TMXParser::SetupTMX(map.Dump(), "900", 9, 15); }

using TiledMap = Testing::EngineTest;

TEST_F(TiledMap, IsCutIntoRoomsFromTheTopLeft) {
  // An object's y marks its lower edge: x 512 and y 320 mean column 16 and row 9 from the top.
  // That is room 3, column 1, top row. Cells count upwards from the room's bottom, hence (1, 8)
  // below.
  const auto map = Read(MapWith(R"({"id": 1, "gid": 14, "x": 512, "y": 320},
      {"id": 2, "gid": 3, "x": 928, "y": 576}, {"id": 3, "gid": 3, "x": 480, "y": 320},
      {"id": 4, "gid": 8, "x": 448, "y": 288})"));
  ASSERT_EQ(map.RoomTiles.size(), 4u);
  // Only the first of this room's tiles is 0 in the file, yet all 135 are expected to read as 0.
  EXPECT_THAT(map.RoomTiles[0], AllOf(testing::SizeIs(135), Each(0)));
  // Index 16 is row 1, column 1 of room 1, so map column 16: 30 + 16 = 46. Room 3 begins at row 9,
  // column 15: 270 + 15 = 285.
  EXPECT_EQ(map.RoomTiles[1][16], 46);
  EXPECT_EQ(map.RoomTiles[3][0], 285);
  // Works by arithmetic alone, even past the four rooms: with two rooms per row, 5 is column 1 of
  // row 2.
  EXPECT_EQ(TMXParser::GetRoomPosition(5, map), GridPosition(1, 2));

  const ObjectList& last = TMXParser::GetElementsFromRoom(3, map);
  ASSERT_EQ(last.size(), 3u);
  // Objects come back in the reverse of their order in the file.
  EXPECT_THAT((std::array{last[0]->id, last[1]->id, last[2]->id}), testing::ElementsAre(3, 2, 1));
  EXPECT_EQ(TMXParser::GetCell(*last[2], map), GridPosition(1, 8));
  EXPECT_EQ(TMXParser::GetCell(*TMXParser::GetElementsFromRoom(0, map).at(0), map),
            GridPosition(14, 0));
  // Room 1 exists but holds no objects, while -1 and 4 lie outside the map. All three must give an
  // empty list.
  for (const int room : {-1, 1, 4}) EXPECT_TRUE(TMXParser::GetElementsFromRoom(room, map).empty());
}

TEST_F(TiledMap, TakesPropertiesHoweverTypedAndUnreadKeysWhateverTheyHold) {
  // Numbers, booleans and text are mixed on purpose, and keys such as "name" and "width" hold
  // values that would fail if they were read.
  Json file = MapWith(R"({"gid": 14, "x": 0, "y": 32.0, "rotation": 0.5, "name": [], "width": 1e30,
      "properties": {"type": 11, "final": true, "reset": "true", "hidden": {}, "other": 1}},
      {"x": 0, "y": 32})");
  file["version"] = 1.1;
  file["tilesets"] = Parse(R"([{"properties": [{"name": "a"}]}, 5])");
  file["properties"] = Parse(R"({"shrine": true, "reset": 7})");
  // A third layer with unusable data and an object off the grid must be ignored, since only the
  // first two layers count.
  file["layers"].AsArray()->push_back(Parse(R"({"data": "AAAA", "objects": [{"x": 0.5}]})"));

  const auto map = Read(file);
  const Properties& properties = map.MapElements.at(0)->properties.value();
  EXPECT_TRUE(CheckType::IsEnemyType(map.MapElements[0]->gid));
  EXPECT_EQ(Elements::enemies.at(properties.type.value()), "BLOB");
  // A JSON true becomes the text "true" here, while the text "true" becomes a flag for reset.
  EXPECT_EQ(properties.final, "true");
  EXPECT_TRUE(properties.reset);
  EXPECT_FALSE(properties.value);
  EXPECT_FALSE(map.MapElements.at(1)->properties);
  EXPECT_EQ(map.MapObject.properties.value().shrine, "true");
}

TEST_F(TiledMap, ThatIsNotValidGivesOneErrorNamingItAndTheCause) {
  // The height of 900000000 divides evenly by 9, so it passes the whole-rooms check and must fail
  // on the tile count, without the product overflowing. Columns 0 to 29 are valid, so x 960 is
  // just outside, as is y 608, one row below the last. A y of 0 would be the row above the first,
  // and 300 is no multiple of 32.
  const std::pair<void (*)(Json&), const char*> cases[] = {
      {[](Json& m) { m = 7; }, "expected an object"},
      {[](Json& m) { m["layers"].AsArray()->pop_back(); }, "object layer"},
      {[](Json& m) { LayerOf(m, 1) = LayerOf(m, 0); }, "must be an object layer"},
      {[](Json& m) { LayerOf(m, 0) = LayerOf(m, 1); }, "must be a tile layer"},
      {[](Json& m) { LayerOf(m, 0)["data"] = "AAAA"; }, "CSV"},
      {[](Json& m) { LayerOf(m, 0)["width"] = 31; }, "no whole number of rooms"},
      {[](Json& m) { LayerOf(m, 0)["height"] = 0; }, "no whole number of rooms"},
      {[](Json& m) { LayerOf(m, 0)["height"] = 900000000; }, "holds 540 tiles"},
      {[](Json& m) { m["tileheight"] = 0; }, "tileheight"},
      {[](Json& m) { m["properties"] = Parse(R"([{"name": "shrine"}])"); }, "newer form"},
      {[](Json& m) { m = MapWith(R"({"x": 0, "y": 32, "properties": [{}]})"); }, "newer form"},
      {[](Json& m) { m = MapWith(R"({"x": 960, "y": 32})"); }, "outside the map"},
      {[](Json& m) { m = MapWith(R"({"x": -32, "y": 32})"); }, "outside the map"},
      {[](Json& m) { m = MapWith(R"({"x": 0, "y": 0})"); }, "outside the map"},
      {[](Json& m) { m = MapWith(R"({"x": 0, "y": 608})"); }, "outside the map"},
      {[](Json& m) { m = MapWith(R"({"x": 0, "y": 300})"); }, "off the grid"},
  };
  for (const auto& [spoil, cause] : cases) {
    Json map = MapWith();
    spoil(map);
    EXPECT_THAT(ErrorOf([&] { Read(map); }),
                AllOf(StartsWith("Level map \"900\""), HasSubstr(cause)));
  }
}

TEST_F(TiledMap, IsFoundInItsPackByCodeOrElseReportedMissing) {
  const auto pack = Engine::Pack::Open(DROV_PACKS "/other");
  // The override supplies the map under its full asset path, which both the bare code and
  // "maps/900" must lead to.
  Engine::Assets::Override("assets/prefabs/dynamic/maps/900.json", MapWith().Dump());
  EXPECT_EQ(TMXParser::ReadTMX(pack.get(), "900").totalRoomsVertical, 2);
  EXPECT_EQ(TMXParser::ReadTMX(pack.get(), "maps/900").totalRoomsVertical, 2);

  // A missing map is logged and still gives a result that can be asked for its rooms.
  const auto missing = TMXParser::ReadTMX(pack.get(), "maps/901");
  EXPECT_TRUE(TMXParser::GetElementsFromRoom(0, missing).empty());
  EXPECT_THAT(log, Contains("[TMXParser/StageController] ERROR: Level map \"901\" not found!"));
}

TEST_F(TiledMap, CanBeReadInTheNextFrame) {
  Engine::Assets::Override("loose", MapWith().Dump());
  std::size_t rooms = 0;
  TMXParser::ReadTMXAsync("loose", 9, 15, [&](const auto& map) { rooms = map.RoomTiles.size(); });
  // The callback must not run inside the call, only in the next step. It writes to a local
  // variable, which therefore has to live until then.
  EXPECT_EQ(rooms, 0u);
  Step();
  EXPECT_EQ(rooms, 4u);
}

TEST_F(TiledMap, ObstaclesAreWallsAndWhatLiesOnTheObstacleLayer) {
  // A wall needs no object behind it, while type "5" depends on the layer of its instance.
  EXPECT_TRUE(CheckType::IsObstacle({.type = "0"}));
  const ObjectProperties door{.type = "5", .instance = Engine::Object::Create("Door")};
  EXPECT_FALSE(CheckType::IsObstacle(door));
  door.instance->SetLayer("Obstacle");
  EXPECT_TRUE(CheckType::IsObstacle(door));
  // The properties still refer to the destroyed door, which must no longer count as an obstacle.
  door.instance->DestroyNow();
  EXPECT_FALSE(CheckType::IsObstacle(door));
}

}  // namespace
}  // namespace Drov
