#pragma once

#include <span>

#include "engine/render/graphics.h"

namespace Engine {

struct RibbonPoint {
  Vec2 position;
  float width = 0;
  Color color;
  /// How far along the sprite this point is: it repeats at every whole number. It must not fall
  /// from one point to the next.
  float along = 0;
};

/// Draws a band through the points, with the sprite's width along it; plain without a sprite.
void DrawRibbon(Graphics& graphics, std::span<const RibbonPoint> points, Sprite sprite,
                const Affine& toScreen, const Paint& paint);

}  // namespace Engine
