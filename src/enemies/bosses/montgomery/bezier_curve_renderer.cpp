#include "enemies/bosses/montgomery/bezier_curve_renderer.h"

#include "engine/render/effects/line_renderer.h"

namespace Drov::inline Utils {

void BezierCurveRenderer::DrawBezierCurve(Engine::Vec2 startPos, Engine::Vec2 endPos,
                                          int vertexCount, Engine::LineRenderer& lineComponent) {
  constexpr float kArchHeight = 3;
  constexpr int kSortingOrder = 50;
  const Engine::Vec2 control{(startPos.x + endPos.x) / 2,
                             std::max(startPos.y, endPos.y) + kArchHeight};
  std::vector<Engine::Vec2> points;
  // Stepping in single precision is the point count's rule: with 10 the tenth step lands just
  // above 1, so the curve has 10 points, not 11.
  // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
  for (float t = 0; t <= 1; t += 1 / static_cast<float>(vertexCount)) {
    points.push_back(
        Engine::Lerp(Engine::Lerp(startPos, control, t), Engine::Lerp(control, endPos, t), t));
  }
  lineComponent.SetUseWorldSpace(true);
  lineComponent.SetLayer(Engine::SortingLayer::Top);
  lineComponent.SetSortingOrder(kSortingOrder);
  lineComponent.SetPoints(std::move(points));
}

}  // namespace Drov::inline Utils
