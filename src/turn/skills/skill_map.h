#pragma once

#include "engine/base/named_enum.h"

namespace Drov {

/// The values are stored in the saved game.
ENGINE_ENUM(SkillMap, GLOBAL_STUN, HEALING, NINJA_SUIT, RETURN_DMG, REGEN, SHIELD, SHURIKEN);

}  // namespace Drov
