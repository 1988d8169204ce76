/*
 * Restarts or shifts animations so that copies differ, or so that one begins afresh when the
 * application regains focus.
 */
#include "presentation/widgets/animator_aids.h"

#include "engine/animation/animator.h"
#include "engine/platform/application.h"
#include "presentation/widgets/widget_random.h"

namespace Drov {
namespace {

void ReplayState(const Engine::Object& object, float normalizedTime) {
  if (auto* animator = object.Get<Engine::Animator>()) {
    // Plays the state it is already in, so only the position changes: 0 starts it over, 0.5 enters
    // it halfway.
    animator->Play(animator->CurrentState(), normalizedTime);
  }
}

}  // namespace

void RandomAnimationStart::OnEnable() { ReplayState(*Self(), WidgetRandom().Value()); }

void RandomCycleOffset::Start() {
  if (auto* animator = Self()->Get<Engine::Animator>()) {
    animator->SetFloat("Offset", WidgetRandom().Value());
  }
}

void RestartAnimatorOnFocus::Awake() {
  Engine::Application::OnFocusChanged.Subscribe(this, [this](bool focused) {
    // The subscription is made once in `Awake` and outlasts a disabling, hence the check that the
    // object is active.
    if (focused && Self()->ActiveInHierarchy()) ReplayState(*Self(), 0);
  });
}

}  // namespace Drov
