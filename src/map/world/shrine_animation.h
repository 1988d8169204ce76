#pragma once

#include <string>

#include "core/entities/animator_map.h"
#include "engine/scene/object.h"
#include "engine/time/tween.h"

namespace Drov::inline Map {

/// A shrine's building on the world map: asleep, waking, awake or won.
class ShrineAnimation : public Engine::Component {
 public:
  static void Describe(Engine::Fields<ShrineAnimation>& fields);

  /// `CHARGE` and `VICTORY` also zoom the camera, until their clips call `ResetCamera`.
  void PlayAnimation(AnimatorMap::Bool anim);
  /// Cuts back to the view of the last camera area.
  void ResetCamera();

  std::string LevelMap;

 private:
  float finalCameraSize_ = 8;
  float cameraResizeTime_ = 3.5f;
  Engine::Ease cameraSizeEase_ = Engine::Ease::Linear;
  Engine::Tween cameraTweener_;
};

}  // namespace Drov::inline Map
