#pragma once

#include <functional>
#include <optional>

#include "engine/scene/object.h"

namespace Engine {

class Graphics;

/// How an object of the interface appears, given the groups, masks and controls above it.
struct Appearance {
  Affine worldToScreen;
  Color tint;
  std::optional<Rect> clip;  ///< In screen pixels.
};

using InterfaceVisitor = std::function<void(const Object&, const Appearance&)>;

/// Visits what shows of `root` and its descendants, back to front. Drawing and hit tests share
/// this, so what is seen is what is pressed.
void WalkInterface(const Object& root, Appearance appearance, const InterfaceVisitor& visit);
void DrawInterface(Graphics& graphics, const Object& root, const Appearance& appearance);

/// A canvas on the object or above it is disabled.
bool IsHiddenByCanvas(const Object& object);

}  // namespace Engine
