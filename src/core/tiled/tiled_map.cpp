/*
 * Turns the JSON tree of a Tiled map into the plain structs of RootObject. ReadData() walks the
 * tree from the top, and Keys picks a Read() overload for each member by the field's type; those
 * for lists and properties go back through Keys for their own members. How strictly a key is
 * treated is chosen at each call: it may be required, optional but well formed, or ignored when
 * malformed. Layers are told apart by position alone, the first for tiles and the second for
 * objects.
 */
#include "core/tiled/tiled_map.h"

#include "engine/data/data_node.h"

namespace Drov::inline Utils {
namespace {

using Engine::DataNode;

// An explicit null counts as absent, so it leaves the field's default in place.
bool Holds(const DataNode& node, std::string_view key) {
  const Engine::Json* value = node.Value().Find(key);
  return value && !value->IsNull();
}

/// Tiled writes a property as a text, a number or a boolean, as the designer typed it.
std::string AsText(const DataNode& node) {
  const Engine::Json& value = node.Value();
  return value.AsNumber() || value.AsBool() ? value.Dump() : node.Text();
}

template <class T>
void Read(const DataNode& node, T& field) {
  field = node.As<T>();
}

// Lets a `gid` of 11 or "11" both become "11", the form in which ElementsConstants are compared.
void Read(const DataNode& node, std::string& text) { text = AsText(node); }
// A key that is present yields a value even if the text is empty; only an absent one leaves
// nullopt.
void Read(const DataNode& node, Properties::Text& text) { text = AsText(node); }

// Accepts both true and "true". The comparison is exact, so "True" or 1 is refused.
void Read(const DataNode& node, bool& flag) {
  const std::string text = AsText(node);
  if (text != "true" && text != "false") node.Fail("expected true or false");
  flag = text == "true";
}

// Declared ahead of Keys because its templates find these overloads only if they are already
// visible. Otherwise the generic Read() above would be chosen for these types.
void Read(const DataNode& node, std::optional<Properties>& properties);
void Read(const DataNode& node, ObjectList& objects);
void Read(const DataNode& node, std::vector<Tileset>& tilesets);

/// Reads the members of one JSON object, each by how much the game depends on it.
class Keys {
 public:
  // Keeps a reference only, so the node must outlive the Keys object.
  explicit Keys(const DataNode& node) : node_(node) {}

  template <class T>
  Keys& Required(std::string_view key, T& field) {
    Read(node_[key], field);
    return *this;
  }

  // Tolerates absence but not a wrong value: a malformed one still fails the read.
  template <class T>
  Keys& Optional(std::string_view key, T& field) {
    return Holds(node_, key) ? Required(key, field) : *this;
  }

  template <class T>
  Keys& Unread(std::string_view key, T& field) {
    try {
      Optional(key, field);
    } catch (const Engine::DataError&) {
      // Clears whatever was read before the failure, such as the first entries of a list whose
      // third is malformed.
      field = {};
    }
    return *this;
  }

 private:
  const DataNode& node_;
};

/// False for the empty list, which is how some exporters write "no properties".
bool HasProperties(const DataNode& node) {
  if (const auto* list = node.Value().AsArray()) {
    if (list->empty()) return false;
    // Only a list with entries gets here. An object is the one form that Keys can read by name.
    node.Fail("the properties are in Tiled's newer form, a list; export the map as JSON1");
  }
  if (!node.Value().AsObject()) node.Fail("expected an object");
  return true;
}

void Read(const DataNode& node, std::optional<Properties>& properties) {
  if (!HasProperties(node)) return;
  // Created before its members are read, so an object with no known keys still yields Properties
  // holding defaults.
  Properties& read = properties.emplace();
  Keys(node)
      .Optional("id", read.id)
      .Optional("to_board", read.to_board)
      .Optional("reset", read.reset)
      .Optional("door_change", read.door_change)
      .Optional("order", read.order)
      .Optional("final", read.final)
      .Optional("group", read.group)
      .Optional("type", read.type)
      .Optional("value", read.value)
      .Unread("floors", read.floors)
      .Unread("hidden", read.hidden)
      .Optional("autothru", read.autothru)
      .Unread("shrine", read.shrine)
      .Optional("countdown", read.countdown)
      .Optional("phase", read.phase)
      .Optional("turn_right", read.turn_right);
}

ObjectMap ReadObject(const DataNode& node) {
  ObjectMap object;
  // Position is required, since the object's room and cell are worked out from it. The `type` read
  // here is the object's own and is ignored if malformed; the one that selects an enemy or
  // collectible is in the properties.
  Keys(node)
      .Optional("gid", object.gid)
      .Unread("height", object.height)
      .Unread("id", object.id)
      .Unread("name", object.name)
      .Optional("properties", object.properties)
      .Unread("rotation", object.rotation)
      .Unread("type", object.type)
      .Unread("visible", object.visible)
      .Unread("width", object.width)
      .Required("x", object.x)
      .Required("y", object.y);
  return object;
}

void Read(const DataNode& node, ObjectList& objects) {
  for (std::size_t index = 0; index < node.Items().size(); ++index) {
    objects.push_back(std::make_shared<const ObjectMap>(ReadObject(node.Item(index))));
  }
}

void Read(const DataNode& node, std::vector<Tileset>& tilesets) {
  for (std::size_t index = 0; index < node.Items().size(); ++index) {
    Tileset& tileset = tilesets.emplace_back();
    // The whole chain stays in one statement, so the node handed to Keys lives until the last key
    // is read.
    Keys(node.Item(index))
        .Unread("firstgid", tileset.firstgid)
        .Unread("image", tileset.image)
        .Unread("imageheight", tileset.imageheight)
        .Unread("imagewidth", tileset.imagewidth)
        .Unread("margin", tileset.margin)
        .Unread("name", tileset.name)
        .Unread("properties", tileset.properties)
        .Unread("spacing", tileset.spacing)
        .Unread("tileheight", tileset.tileheight)
        .Unread("tilewidth", tileset.tilewidth);
  }
}

Layer ReadLayer(const DataNode& node, std::size_t index) {
  Layer layer;
  Keys keys(node);
  keys.Unread("name", layer.name)
      .Unread("opacity", layer.opacity)
      .Unread("type", layer.type)
      .Unread("visible", layer.visible)
      .Unread("x", layer.x)
      .Unread("y", layer.y)
      .Unread("draworder", layer.draworder);
  if (index == RootObject::kTileLayer) {
    if (!Holds(node, "data")) node.Fail("the first layer must be a tile layer");
    // Tiled writes CSV tile data as an array of numbers and its encoded formats as one string,
    // which cannot be read as a list of ints.
    if (node["data"].Value().AsString()) node.Fail("the tile layer's format must be CSV");
    keys.Required("data", layer.data)
        .Required("height", layer.height)
        .Required("width", layer.width);
  } else {
    keys.Unread("data", layer.data).Unread("height", layer.height).Unread("width", layer.width);
  }
  if (index == RootObject::kObjectLayer) {
    if (!Holds(node, "objects")) node.Fail("the second layer must be an object layer");
    keys.Required("objects", layer.objects);
  } else {
    // Layers after the second, and objects on the first, are read if possible but can never make
    // the map fail.
    keys.Unread("objects", layer.objects);
  }
  return layer;
}

// Reads `shrine` again, strictly. If the map has a malformed `reset` beside "shrine": "true", the
// lenient read drops all the properties; this one creates them anew and sets shrine to "true".
void ReadShrineProperty(const DataNode& node, RootObject& map) {
  if (!HasProperties(node)) return;
  if (!map.properties) map.properties.emplace();
  Keys(node).Optional("shrine", map.properties->shrine);
}

}  // namespace

// Appends to map.layers, so it expects a freshly constructed map. The map's own width and height
// may be malformed because room cutting uses the first layer's size.
void ReadData(const DataNode& node, RootObject& map) {
  Keys(node)
      .Unread("height", map.height)
      .Unread("nextobjectid", map.nextobjectid)
      .Unread("orientation", map.orientation)
      .Unread("properties", map.properties)
      .Unread("renderorder", map.renderorder)
      .Required("tileheight", map.tileheight)
      .Unread("tilesets", map.tilesets)
      .Unread("tilewidth", map.tilewidth)
      .Unread("version", map.version)
      .Unread("width", map.width);
  // Has to follow the lenient read above, which would otherwise clear or overwrite the result.
  if (Holds(node, "properties")) ReadShrineProperty(node["properties"], map);

  const DataNode layers = node["layers"];
  // kObjectLayer is index 1, so fewer than two layers are refused.
  if (layers.Items().size() <= RootObject::kObjectLayer) {
    layers.Fail("a map needs a tile layer and then an object layer");
  }
  for (std::size_t index = 0; index < layers.Items().size(); ++index) {
    map.layers.push_back(ReadLayer(layers.Item(index), index));
  }
}

}  // namespace Drov::inline Utils
