#pragma once

#include "engine/scene/component.h"
#include "presentation/sound/sound_clip.h"

namespace Drov::inline Sound {

/// Makes a piece the scene's music when its object is first shown.
class ThemePlayer : public Engine::Component {
 public:
  static void Describe(Engine::Fields<ThemePlayer>& fields);
  void Start() override;

 private:
  SoundClip theme_;
};

}  // namespace Drov::inline Sound
