#pragma once

namespace Zor::PlataformUtils {

/// Constants of this build.
struct PlatformUtils {
  static constexpr bool IsStandalone = false;
  static constexpr bool IsMobileBuild = true;
  static constexpr bool IsHandHeld = false;
  /// The engine would show a splash of its own, in place of the game's.
  static constexpr bool HasEngineSplash = false;
};

}  // namespace Zor::PlataformUtils

using Zor::PlataformUtils::PlatformUtils;
