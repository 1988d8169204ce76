#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace Engine {

struct AtlasEntry;
class DataNode;

/// The edges of a sprite that slicing does not stretch, in pixels.
struct SpriteBorder {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr bool operator==(const SpriteBorder&) const = default;
};

/// A named picture of the atlases, or none. Cheap to copy and valid for the whole run. Its measures
/// are known without a display; those of no sprite are zero.
class Sprite {
 public:
  Sprite() = default;
  /// No sprite when the atlases hold no such name.
  static Sprite Find(std::string_view name);

  explicit operator bool() const { return entry_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  std::string_view Name() const;
  Vec2 PixelSize() const;
  float PixelsPerUnit() const;
  SpriteBorder Border() const;
  /// In units, with the pivot at the origin.
  const Rect& Bounds() const;
  Vec2 Size() const { return Bounds().Size(); }
  /// From (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 Pivot() const;

  /// The atlas page, read from its pack when first asked for. Do not keep it beyond the frame.
  const Texture& Page() const;
  /// The sprite's place on its page.
  const PixelRect& Region() const;

 private:
  explicit Sprite(const AtlasEntry* entry) : entry_(entry) {}
  const AtlasEntry& Entry() const;

  const AtlasEntry* entry_ = nullptr;
};

/// In data, a sprite is its name, or null.
void ReadData(const DataNode& node, Sprite& sprite);

}  // namespace Engine
