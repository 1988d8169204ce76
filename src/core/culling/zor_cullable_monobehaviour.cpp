/*
 * The visibility callbacks and the forced switch all end in `ChangeState`, which gives this
 * component and the animator looked up in `Awake` the same enabled state.
 */
#include "core/culling/zor_cullable_monobehaviour.h"

#include "engine/animation/animator.h"

namespace Zor::Culling {

void ZorCullableMonobehaviour::Describe(Engine::Fields<ZorCullableMonobehaviour>& fields) {
  fields.Add("ManagedByCullingGroup", &ZorCullableMonobehaviour::ManagedByCullingGroup);
}

void ZorCullableMonobehaviour::Awake() { anim_ = Self()->Get<Engine::Animator>(); }

void ZorCullableMonobehaviour::OnBecameVisible() {
  if (!ManagedByCullingGroup) ChangeState(true);
}

void ZorCullableMonobehaviour::OnBecameInvisible() {
  if (!ManagedByCullingGroup) ChangeState(false);
}

void ZorCullableMonobehaviour::ChangeState(bool enable) {
  // An unmanaged component switches itself off here, so it depends on `OnBecameVisible` still
  // reaching it while disabled.
  SetEnabled(enable);
  if (anim_) anim_->SetEnabled(enable);
}

}  // namespace Zor::Culling
