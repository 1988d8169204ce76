#pragma once

#include "engine/scene/object.h"

namespace Drov {

class CameraMoveTriggerAction;

/// On the world map: holds the camera on the view of its object's camera action while the hero is
/// in its object's area.
class CameraAreaHandler : public Engine::Component {
 public:
  void Awake() override;
  void CheckData() override;

 private:
  void EnterFader();
  void ExitFader();

  Engine::Handle<CameraMoveTriggerAction> cameraTrigger_;
  float defaultFollowVelocity_ = 0;
};

}  // namespace Drov
