#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class DataNode;
}

/// A map as the Tiled editor writes it in its older JSON form. Fields are named after their keys;
/// those without a comment are carried along but mean nothing to the game.
namespace Drov::inline Utils {

/// The custom properties of an object or of the map. Numbers are decimal texts.
struct Properties {
  using Text = std::optional<std::string>;

  /// Names a door or a sentry bot; on a level node or blocker, the level's map code.
  Text id;
  /// The room that a door leads to, counting from 1.
  Text to_board;
  /// A block is put back whenever its room is built.
  bool reset = false;
  /// The `id` of the door that a switch or pick-up opens.
  Text door_change;
  /// A sequential switch's place in its sequence.
  Text order;
  /// "true": the door, switch or item ends the level.
  Text final;
  /// A switch's group.
  Text group;
  /// One of `EnemiesConstants` or `CollectibleConstants`.
  Text type;
  /// In Zevezis: what an element is worth, or what a level node costs.
  Text value;
  Text floors;
  Text hidden;
  /// "true": the hero goes through the opened door without being asked.
  Text autothru;
  /// "true" on a shrine's map.
  Text shrine;
  /// A land mine's turns.
  Text countdown;
  /// A turret's first phase.
  Text phase;
  /// The hero starts facing right.
  bool turn_right = false;
};

struct ObjectMap {
  /// One of `ElementsConstants`; empty when the object is no tile.
  std::string gid;
  int height = 0;
  int id = 0;
  std::string name;
  /// May be absent.
  std::optional<Properties> properties;
  int rotation = 0;
  std::string type;
  bool visible = false;
  int width = 0;
  /// Pixels from the map's left edge to the object's left edge.
  int x = 0;
  /// Pixels from the map's top edge to the object's *bottom* edge.
  int y = 0;
};

/// Shared, so that what was built from an object may outlive the map it was read from.
using ObjectList = std::vector<std::shared_ptr<const ObjectMap>>;

struct Layer {
  /// The value of a wall in `data`; every other value is floor.
  static constexpr int kWallTile = 10;

  /// The tile layer's values, row by row from the top left.
  std::vector<int> data;
  /// In tiles.
  int height = 0;
  std::string name;
  double opacity = 0;
  std::string type;
  bool visible = false;
  /// In tiles.
  int width = 0;
  int x = 0;
  int y = 0;
  std::string draworder;
  /// The object layer's objects.
  ObjectList objects;
};

struct Tileset {
  int firstgid = 0;
  std::string image;
  int imageheight = 0;
  int imagewidth = 0;
  int margin = 0;
  std::string name;
  std::optional<Properties> properties;
  int spacing = 0;
  int tileheight = 0;
  int tilewidth = 0;
};

struct RootObject {
  static constexpr std::size_t kTileLayer = 0;
  static constexpr std::size_t kObjectLayer = 1;

  int height = 0;
  /// A map that was read has at least the two above.
  std::vector<Layer> layers;
  int nextobjectid = 0;
  std::string orientation;
  /// Only `shrine` counts.
  std::optional<Properties> properties;
  std::string renderorder;
  /// A tile's size in pixels, on both axes.
  int tileheight = 0;
  std::vector<Tileset> tilesets;
  int tilewidth = 0;
  int version = 0;
  int width = 0;
};

/// Fails only over what the game reads: any other key may hold anything.
void ReadData(const Engine::DataNode& node, RootObject& map);

}  // namespace Drov::inline Utils
