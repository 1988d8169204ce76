#pragma once

#include "engine/base/named_enum.h"

namespace Drov {

/// Names the button whose glyph a hint shows, or that a tutorial waits for.
ENGINE_ENUM(GameActionsMap, DPAD = 50, CONFIRM = 100, CANCEL = 200, START = 300, SELECT = 400,
            SKILL1 = 500, SKILL2 = 600, SKILL3 = 700, LEFT_NAVIGATION = 800, RIGHT_NAVIGATION = 900,
            MINIMAP_TUTORIAL_BOARD = 1000, INPUT_BINDS = 1100);

}  // namespace Drov
