/*
 * Passes its three settings to the camera controller, which stops a running shake first, so the
 * effect enabled last wins.
 */
#pragma once

#include "map/camera/camera_controller.h"

namespace Drov {

/// Shakes the camera each time it is enabled.
class CameraShakeGFX : public Engine::Component {
 public:
  static void Describe(Engine::Fields<CameraShakeGFX>& fields) {
    fields.Add("intensity", &CameraShakeGFX::intensity_)
        .Add("duration", &CameraShakeGFX::duration_)
        .Add("vibration", &CameraShakeGFX::vibration_);
  }

  void OnEnable() override {
    // The instance is used unchecked, so the controller must exist before this object is enabled.
    CameraController::Instance()->ShakeCamera(intensity_, duration_, vibration_);
  }

 private:
  CameraShakeMap::Intensity intensity_{};
  CameraShakeMap::Duration duration_{};
  CameraShakeMap::Intensity vibration_{};
};

}  // namespace Drov
