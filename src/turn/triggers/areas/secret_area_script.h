#pragma once

#include "core/framework/base_component.h"
#include "core/save/records/visit_states.h"

namespace Drov {

/// A hidden part of a room. It is announced once a visit to the level.
class SecretAreaScript : public BaseComponent {
 public:
  static void Describe(Engine::Fields<SecretAreaScript>& fields);

  void Awake() override;
  void CheckData() override;

  /// Enters it in the level's list, where it is known by its room and cell.
  SecretAreaState& SetCurrentState();
  /// It has not been found yet.
  bool IsTriggerActive() { return SetCurrentState().IsActive; }
  void ShowSecret();

 private:
  static Engine::Routine WaitForTransitionAndShowSecretTip();
  void MeltCover();

  /// The false wall that hides it, and the dust that it leaves; both may be null.
  Engine::Handle<Engine::Object> cover_;
  Engine::Handle<Engine::Object> meltEffect_;
  float meltTime_ = 0.45f;
};

}  // namespace Drov
