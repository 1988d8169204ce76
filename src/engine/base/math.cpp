/*
 * Holds the longer vector and transform calculations: a critically damped approach to a target,
 * and the building, inverting and bounding of affine transforms.
 */
#include "engine/base/math.h"

namespace Engine {

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
  // The floor avoids dividing by zero. From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5,
  // omega is 2 and the result about 2.64.
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  const Vec2 offset = current - target;
  const Vec2 push = (velocity + offset * omega) * deltaTime;
  velocity = (velocity - push * omega) * decay;
  const Vec2 nextOffset = (offset + push) * decay;
  if (Dot(offset, nextOffset) < 0) {  // It would swing past the target.
    velocity = {};
    return target;
  }
  return target + nextOffset;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  Affine inverse;
  // A transform flattened to a line or point has no inverse, so the axes keep their defaults.
  if (std::abs(determinant) > 1e-12f) {
    inverse.xAxis = Vec2{yAxis.y, -xAxis.y} / determinant;
    inverse.yAxis = Vec2{-yAxis.x, xAxis.x} / determinant;
  }
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // A 4 by 2 rectangle turned by 90 degrees gets bounds of 2 by 4.
  return Rect::Around(Point(rect.Center()),
                      {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                       std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
}

}  // namespace Engine
