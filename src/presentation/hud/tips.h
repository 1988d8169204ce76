/*
 * Lists the kinds of tip, from doors to retry and play.
 */
#pragma once

#include "engine/base/named_enum.h"

namespace Drov::inline HUD {

ENGINE_ENUM(Tips, ENTER_DOOR, KEY_DOOR, CLOSED_DOOR, INTERACT, RETRY, UNLOCK, PLAY);

}  // namespace Drov::inline HUD
