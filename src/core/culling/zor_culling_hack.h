#pragma once

#include <limits>

#include "core/culling/zor_cullable_monobehaviour.h"

namespace Zor::Culling {

/// Shows the whole scene to the main camera once, behind the loading screen, and then reveals it.
/// Only what has been in view is ever told that it has left it.
class ZorCullingHack : public ZorCullableMonobehaviour {
 public:
  static constexpr float TargetMaxOrtho = 1000;

  /// Zooms out, and deactivates the object; the zoom back follows by itself.
  void ForceCullingHack();
  /// Hides the loading screen and fades the scene in.
  void RestoreCullingHack();

  void Awake() override;

 private:
  static constexpr ZorLog<ZorCullingHack> Log{};

  Engine::Routine ForceWhenReady();
  Engine::Routine ZoomBack();

  float originalOrthoSize_ = std::numeric_limits<float>::lowest();
  bool forceCulling_ = false;
};

}  // namespace Zor::Culling
