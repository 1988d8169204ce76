/*
 * Looks sprites up by name and answers questions about them from their atlas entry, with Entry
 * supplying an empty one for no sprite.
 */
#include "engine/render/sprite.h"

#include "engine/data/data_node.h"
#include "engine/render/atlas.h"
#include "engine/render/graphics.h"

namespace Engine {

Sprite Sprite::Find(std::string_view name) { return Sprite(Atlas::Find(name)); }

const AtlasEntry& Sprite::Entry() const {
  static const AtlasEntry none;
  return entry_ ? *entry_ : none;
}

std::string_view Sprite::Name() const { return Entry().name; }

Vec2 Sprite::PixelSize() const {
  return {static_cast<float>(Region().width), static_cast<float>(Region().height)};
}

float Sprite::PixelsPerUnit() const { return Entry().pixelsPerUnit; }
SpriteBorder Sprite::Border() const { return Entry().border; }
const Rect& Sprite::Bounds() const { return Entry().bounds; }

Vec2 Sprite::Pivot() const {
  // Bounds have the pivot at the origin, so x from -1 to 3 gives 1 / 4 = 0.25. No sprite is
  // handled apart, as its zero size would divide zero by zero.
  return entry_ ? Vec2{-Bounds().min.x / Size().x, -Bounds().min.y / Size().y} : Vec2{};
}

const Texture& Sprite::Page() const {
  return entry_ ? Atlas::Load(*entry_->page) : Graphics::White();
}

const PixelRect& Sprite::Region() const { return Entry().region; }

void ReadData(const DataNode& node, Sprite& sprite) {
  sprite = node.Value().IsNull() ? Sprite() : Sprite::Find(node.Text());
  // Null clears the sprite without complaint; only a name that is not found fails.
  if (!sprite && !node.Value().IsNull()) node.Fail("unknown sprite \"" + node.Text() + "\"");
}

}  // namespace Engine
