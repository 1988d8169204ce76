#pragma once

#include "engine/scene/object.h"

namespace Drov {

/// Whether the player owns the ninja suit, and so wears it: the hero puts it on for good.
bool OwnsNinjaSuit();

/// Shows one of two objects, by whether the player owns the ninja suit.
class NinjaSuitObjectActivator : public Engine::Component {
 public:
  static void Describe(Engine::Fields<NinjaSuitObjectActivator>& fields);

  void OnEnable() override;

 private:
  Engine::Handle<Engine::Object> defaultObject_;
  Engine::Handle<Engine::Object> suitObject_;
};

/// Keeps the event of its object for the owners of the ninja suit, or for everybody else.
class NinjaSuitTriggerValidator : public Engine::Component {
 public:
  static void Describe(Engine::Fields<NinjaSuitTriggerValidator>& fields);

  /// On waking rather than at the next step's start: the room's events are set up, and a start
  /// event played, in the step that builds the room.
  void Awake() override;
  void CheckData() override;

 private:
  bool inverseBehaviour_ = false;
};

}  // namespace Drov
