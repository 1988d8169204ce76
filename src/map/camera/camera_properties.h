/*
 * Names the steps of a camera shake and bundles a choice of them into a preset that data can set.
 */
#pragma once

#include "engine/data/fields.h"

namespace Drov {

// The order matters: the values index the shake tables in `CameraController`.
struct CameraShakeMap {
  ENGINE_MEMBER_ENUM(Intensity, VeryWeak, Weak, Mild, Strong, VeryStrong, SuperStrong);
  ENGINE_MEMBER_ENUM(Duration, VeryShort, Short, Medium, Long, VeryLong, SuperLong);
};

/// One shake preset.
struct CameraProperties {
  static void Describe(Engine::Fields<CameraProperties>& fields);

  CameraShakeMap::Intensity Intensity = CameraShakeMap::Intensity::VeryWeak;
  CameraShakeMap::Duration Duration = CameraShakeMap::Duration::VeryShort;
  /// Picks how many jolts a second.
  CameraShakeMap::Intensity Vibration = CameraShakeMap::Intensity::VeryWeak;
};

}  // namespace Drov
