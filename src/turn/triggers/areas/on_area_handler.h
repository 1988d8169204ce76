#pragma once

#include "engine/scene/object.h"

namespace Drov {

class AreaDetectionHandler;

/// Treats the areas on and below its object as one.
class OnAreaHandler : public Engine::Component {
 public:
  static void Describe(Engine::Fields<OnAreaHandler>& fields);

  void Awake() override;

  bool InsideCollider() const { return !currentAreaHandlersId_.empty(); }
  /// `id` is the area's instance id.
  void EnterCollider(int id);
  void ExitCollider(int id);

 protected:
  bool InverseBehaviour() const { return inverseBehaviour_; }
  virtual void OnEnterBehaviour() = 0;
  virtual void OnExitBehaviour() = 0;

 private:
  void Behave(bool entered);

  /// Swaps the two behaviours.
  bool inverseBehaviour_ = false;
  std::vector<int> currentAreaHandlersId_;
  std::vector<Engine::Handle<AreaDetectionHandler>> areaHandlers_;
};

/// Shows objects while the hero is in its areas.
class OnAreaObjectActivator : public OnAreaHandler {
 public:
  static void Describe(Engine::Fields<OnAreaObjectActivator>& fields);

 protected:
  void OnEnterBehaviour() override { Show(true); }
  void OnExitBehaviour() override { Show(false); }

 private:
  void Show(bool shown);

  std::vector<Engine::Handle<Engine::Object>> objectsToActivate_;
};

}  // namespace Drov
