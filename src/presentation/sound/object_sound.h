#pragma once

#include "core/framework/base_component.h"
#include "presentation/sound/sound_clip.h"

namespace Drov::inline Sound {

/// A loop heard from where its object starts, until the map is cleared.
class ObjectSound : public BaseComponent {
 public:
  static void Describe(Engine::Fields<ObjectSound>& fields);

  void Start() override;

 private:
  float pitch_ = 1;
  float minDistance_ = 1;
  float maxDistance_ = 20;
  SoundClip sound_;
};

}  // namespace Drov::inline Sound
