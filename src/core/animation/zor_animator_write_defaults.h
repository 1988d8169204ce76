#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"

namespace Zor::Animator {

/// Puts a list of animators back into their default state.
class ZorAnimatorWriteDefaults : public Engine::Component {
 public:
  static void Describe(Engine::Fields<ZorAnimatorWriteDefaults>& fields);

  /// Those that are active take the state's pose inside the call.
  void WriteDefaults() const;

 private:
  std::string defaultState_ = "Default";
  std::vector<Engine::Handle<Engine::Animator>> animatorsToWrite_;
};

}  // namespace Zor::Animator

using Zor::Animator::ZorAnimatorWriteDefaults;
