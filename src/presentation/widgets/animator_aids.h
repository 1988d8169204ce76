#pragma once

#include "engine/scene/object.h"

/// Components that stand beside an `Engine::Animator`.
namespace Drov {

/// Keeps copies of a template from moving in step.
class RandomAnimationStart : public Engine::Component {
 public:
  void OnEnable() override;
};

/// Sets the parameter "Offset" to a value from 0 to 1.
class RandomCycleOffset : public Engine::Component {
 public:
  void Start() override;
};

class RestartAnimatorOnFocus : public Engine::Component {
 public:
  void Awake() override;
};

}  // namespace Drov
