#pragma once

#include "core/framework/base_component.h"
#include "engine/render/renderer.h"

namespace Drov {

/// A shadow that shrinks and changes colour as the thing above it rises.
class ShadowHover : public BaseComponent {
 public:
  static void Describe(Engine::Fields<ShadowHover>& fields);

  void Start() override;
  void Update() override;

 private:
  Engine::Handle<Engine::Object> source_;
  Engine::Vec2 initialSize_{1, 1};
  float scaleMultiplier_ = 1;
  /// At no size, and at a size of 1 or more.
  Engine::Color colorStart_;
  Engine::Color colorEnd_;
  Engine::Handle<Engine::Renderer> renderer_;
};

}  // namespace Drov
