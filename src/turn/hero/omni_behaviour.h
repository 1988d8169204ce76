#pragma once

#include "core/framework/base_component.h"

namespace Drov::inline Player {

/// The punch's effect: an arm to each side, but none into a wall.
class OmniBehaviour : public BaseComponent {
 public:
  static void Describe(Engine::Fields<OmniBehaviour>& fields);

  void OnEnable() override;

 private:
  Engine::Handle<Engine::Object> leftGFX_;
  Engine::Handle<Engine::Object> rightGFX_;
  Engine::Handle<Engine::Object> upGFX_;
  Engine::Handle<Engine::Object> downGFX_;
};

}  // namespace Drov::inline Player
