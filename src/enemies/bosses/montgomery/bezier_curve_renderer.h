#pragma once

#include "engine/base/math.h"

namespace Engine {
class LineRenderer;
}

namespace Drov::inline Utils {

struct BezierCurveRenderer {
  /// Lays the line in an arch over everything else. It takes `vertexCount` steps, whose rounding
  /// errors add up: with 10 it stops one short of the end.
  static void DrawBezierCurve(Engine::Vec2 startPos, Engine::Vec2 endPos, int vertexCount,
                              Engine::LineRenderer& lineComponent);
};

}  // namespace Drov::inline Utils
