#pragma once

#include "core/framework/base_component.h"
#include "engine/ui/graphics/image.h"

namespace Drov::inline HUD {

/// The key, shown while the hero carries it.
class HUDItems : public BaseComponent {
 public:
  static void Describe(Engine::Fields<HUDItems>& fields) {
    fields.Add("keyImage", &HUDItems::keyImage_);
  }

  void Awake() override { RemoveKey(); }

  void AddKey() { keyImage_->Self()->SetActive(true); }
  void RemoveKey() { keyImage_->Self()->SetActive(false); }
  void Clear() { RemoveKey(); }

 private:
  Engine::Handle<Engine::Image> keyImage_;
};

}  // namespace Drov::inline HUD
