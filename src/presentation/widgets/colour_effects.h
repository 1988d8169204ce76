#pragma once

#include "core/framework/base_component.h"
#include "engine/time/ease.h"

namespace Engine {
class Image;
class Renderer;
}  // namespace Engine

namespace Drov {

/// Tints its object's renderer to and fro between two colours.
class Pulse : public BaseComponent {
 public:
  static void Describe(Engine::Fields<Pulse>& fields);
  void Update() override;

 protected:
  virtual void Paint(Engine::Color color);

 private:
  /// Of one way.
  float duration_ = 1;
  Engine::Color colorStart_{1, 0, 0, 1};
  Engine::Color colorEnd_{0, 1, 0, 1};
};

/// The same for an image of the interface.
class PulseUI : public Pulse {
 protected:
  void Paint(Engine::Color color) override;
};

/// Switches its object's renderer off and on at random.
class Flicker : public BaseComponent {
 public:
  static void Describe(Engine::Fields<Flicker>& fields);
  void Start() override;
  void Update() override;

 private:
  /// The share of frames in which nothing changes.
  float range_ = 0.9f;
  Engine::Handle<Engine::Renderer> rend_;
};

/// Flashes an image whenever it is enabled. Only one glow fades at a time.
class ImageGlow : public BaseComponent {
 public:
  static void Describe(Engine::Fields<ImageGlow>& fields);
  void OnEnable() override;

 private:
  float glowTime_ = 0;
  Engine::Ease easeGlow_ = Engine::Ease::OutQuad;
  /// Only the first time.
  bool firstTime_ = false;
  Engine::Handle<Engine::Image> glowImage_;
  bool glowActive_ = false;
};

}  // namespace Drov
