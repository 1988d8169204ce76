#pragma once

#include "engine/data/fields.h"
#include "engine/render/sprite.h"

namespace Drov {

/// The glyph sets: the keyboard's, and those of the two styles of controller.
ENGINE_ENUM(Platform, PC, PLAYSTATION, XBOX);

/// One action's glyph in each set.
struct PlatformIcons {
  static void Describe(Engine::Fields<PlatformIcons>& fields) {
    fields.Add("PC", &PlatformIcons::PC)
        .Add("PLAYSTATION", &PlatformIcons::PLAYSTATION)
        .Add("XBOX", &PlatformIcons::XBOX);
  }

  Engine::Sprite Of(Platform platform) const {
    return platform == Platform::PC ? PC : platform == Platform::XBOX ? XBOX : PLAYSTATION;
  }

  Engine::Sprite PC, PLAYSTATION, XBOX;
};

}  // namespace Drov
