#pragma once

#include "engine/time/ease.h"
#include "presentation/sound/sound_clip.h"
#include "turn/triggers/trigger_action.h"

namespace Drov {

struct CameraSizeToggle {
  static void Describe(Engine::Fields<CameraSizeToggle>& fields);

  bool ChangeToDefaultSize = false;
  float Size = 0;
};

/// Takes the camera somewhere. The world map uses it without a sequencer too.
class AbstractCameraTriggerAction : public DelayedTriggerAction {
 public:
  static void Describe(Engine::Fields<AbstractCameraTriggerAction>& fields);

  using TriggerAction::DoAction;
  void DoAction() override;
  void DoAction(TriggerAction* parent) override;
  /// Without the delay.
  void MoveCamera();
  /// Takes position and size from the camera as it stands.
  void EditorCopyCameraSettings();

  Engine::Ease Ease() const { return ease_; }
  const CameraSizeToggle& CameraSizeSettings() const { return sizeSettings_; }
  Engine::Vec2 MovePosition() const { return movePosition_; }
  float MoveTime() const { return moveTime_; }

 protected:
  virtual void DoMove(Engine::Vec2 target) = 0;
  virtual void Completed();
  bool ChangesSize() const { return changeSize_; }

 private:
  static Engine::Vec2 RoomView();

  /// Back to where the room is seen from, in place of `movePosition_`.
  bool moveToDefaultPosition_ = false;
  Engine::Vec2 movePosition_;
  float moveTime_ = 1;
  Engine::Ease ease_ = Engine::Ease::Linear;
  bool changeSize_ = false;
  CameraSizeToggle sizeSettings_;
  SoundClip easeAudio_;
};

class CameraMoveTriggerAction : public AbstractCameraTriggerAction {
 protected:
  void DoMove(Engine::Vec2 movePos) override;
};

}  // namespace Drov
