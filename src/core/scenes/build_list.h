#pragma once

#include <array>

namespace Drov {

/// The scenes by build index. The game starts, and starts over, at index 0.
inline constexpr std::array kBuildList{"Splash", "Engagement", "00-Main", "02-Level"};

}  // namespace Drov
