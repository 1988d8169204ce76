#pragma once

#include "core/entities/transform_entity.h"
#include "engine/base/event.h"
#include "engine/scene/template.h"
#include "presentation/sound/sound_clip.h"

namespace Drov {

inline namespace Element {
class SimpleSwitchBehaviour;
}

inline namespace Utils {

class SwitchGroup;

/// In a room's art: the look and the sounds of the switch on its cell.
class SwitchIconScript : public TransformEntity {
 public:
  using SetStateAction = Engine::Event<>;
  static inline SetStateAction OnStateSet;

  static void Describe(Engine::Fields<SwitchIconScript>& fields);

  void Awake() override;
  void Start() override;

  void SetState(bool isActivated, bool playSound);
  bool GetState() const { return IsActive(); }
  /// Null before `Start`, and on a cell without a switch.
  SimpleSwitchBehaviour* SwitchScript() const;
  /// Null unless its parent is one.
  SwitchGroup* Group() const;

 private:
  SoundClip switchOnSFXClip_;
  SoundClip switchOffSFXClip_;
  Engine::Template switchOn_;
  Engine::Template switchOff_;
  Engine::Handle<Engine::Object> switchOnPF_;
  Engine::Handle<Engine::Object> switchOffPF_;
  Engine::Handle<SimpleSwitchBehaviour> switchScript_;
};

}  // namespace Utils
}  // namespace Drov
