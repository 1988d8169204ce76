#pragma once

#include "engine/base/named_enum.h"

namespace Engine {

// clang-format off
/// After the first two, every curve comes as In, Out and InOut, in that order.
ENGINE_ENUM(Ease, Linear, Step,
            InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad,
            InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
            InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
            InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic,
            InBounce, OutBounce, InOutBounce);
// clang-format on

/// Exactly 0 at `t` = 0 and exactly 1 at `t` = 1. `Step` stays at 0 until the end.
float Evaluate(Ease ease, float t);

}  // namespace Engine
