/*
 * Keeps a list of the enabled renderers, decides which of two lies further back, and tells
 * components when a renderer enters or leaves view. OnEnable and OnDisable maintain the list along
 * with each renderer's index in it. UpdateVisibility walks the list, compares the result with the
 * stored flag and sends notices only on a change.
 */
#include "engine/render/renderer.h"

#include <tuple>

#include "engine/render/camera.h"

namespace Engine {
namespace {

std::vector<Renderer*> enabledRenderers;

}  // namespace

void Renderer::Describe(Fields<Renderer>& fields) {
  fields.Add("sortingLayer", &Renderer::layer_)
      .Animatable("sortingOrder", &Renderer::order_)
      .Animatable("color", &Renderer::Tint, &Renderer::SetTint)
      .Animatable("alpha", &Renderer::Alpha, &Renderer::SetAlpha)
      .Animatable("flash", &Renderer::Flash, &Renderer::SetFlash)
      .Add("additive", &Renderer::SetAdditive);
}

const std::vector<Renderer*>& Renderer::All() { return enabledRenderers; }

void Renderer::OnEnable() {
  indexInAll_ = enabledRenderers.size();
  enabledRenderers.push_back(this);
}

void Renderer::OnDisable() {
  // One that is switched off while it is still waking was never listed.
  if (indexInAll_ >= enabledRenderers.size() || enabledRenderers[indexInAll_] != this) return;
  // The last renderer fills the gap and takes over its index, so nothing else has to shift. With
  // [A, B, C], removing A leaves [C, B], and C now has index 0.
  enabledRenderers.back()->indexInAll_ = indexInAll_;
  enabledRenderers[indexInAll_] = enabledRenderers.back();
  enabledRenderers.pop_back();
}

bool Renderer::IsBehind(const Renderer& other) const {
  // The id breaks ties, so equal layers and orders still compare the same way each time.
  return std::tuple(layer_, order_, InstanceId()) <
         std::tuple(other.layer_, other.order_, other.InstanceId());
}

void Renderer::UpdateVisibility() {
  static std::vector<std::pair<const Camera*, Rect>> views;
  static std::vector<Handle<Renderer>> changed;
  views.clear();
  for (const Camera* camera : Camera::All()) views.emplace_back(camera, camera->View());
  changed.clear();
  // At most every enabled renderer changes, so the loop below does not reallocate this list.
  changed.reserve(enabledRenderers.capacity());

  // Disabled renderers are not visited: their flag keeps its last value and disabling sends no
  // notice.
  for (Renderer* renderer : enabledRenderers) {
    const std::optional<Rect> bounds = renderer->Bounds();
    const bool visible =
        bounds && std::ranges::any_of(views, [&](const auto& view) {
          return view.second.Overlaps(*bounds) && view.first->Sees(renderer->Self()->Layer());
        });
    if (std::exchange(renderer->visible_, visible) != visible) changed.emplace_back(renderer);
  }
  // Afterwards, as a listener may enable and destroy renderers.
  for (const Renderer* renderer : changed) {
    if (renderer) renderer->NotifyVisibility();
  }
}

void Renderer::NotifyVisibility() const {
  const auto& listeners = Self()->Components();
  for (std::size_t i = 0; i < listeners.size(); ++i) {  // A listener may add more.
    visible_ ? listeners[i]->OnBecameVisible() : listeners[i]->OnBecameInvisible();
  }
}

}  // namespace Engine
