#pragma once

#include "core/framework/zor_log.h"
#include "engine/scene/object.h"

namespace Engine {
class Animator;
}

namespace Zor::Culling {

/// Switches itself and its object's animator off while no camera sees the object.
class ZorCullableMonobehaviour : public Engine::Component {
 public:
  static void Describe(Engine::Fields<ZorCullableMonobehaviour>& fields);

  /// Also when a culling group manages it.
  void ForceChangeState(bool enable) { ChangeState(enable); }

  void Awake() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

  /// A culling group switches it; its own visibility is ignored.
  bool ManagedByCullingGroup = false;

 protected:
  static constexpr ZorLog<ZorCullableMonobehaviour> Log{};

 private:
  void ChangeState(bool enable);

  Engine::Handle<Engine::Animator> anim_;
};

}  // namespace Zor::Culling
