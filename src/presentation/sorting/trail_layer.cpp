/*
 * Puts the object's trail high in the background layer, and does nothing if it has no trail
 * renderer.
 */
#include "presentation/sorting/trail_layer.h"

#include "engine/render/effects/trail_renderer.h"

namespace Drov {

void TrailLayer::Start() {
  constexpr int kAboveFloor = 10'000;
  auto* trail = Self()->Get<Engine::TrailRenderer>();
  if (!trail) return;
  trail->SetLayer(Engine::SortingLayer::Background);
  trail->SetSortingOrder(kAboveFloor);
}

}  // namespace Drov
