/*
 * Starts the same named state on each listed animator and steps it forward by hand, so the pose
 * does not wait for the next animation update.
 */
#include "core/animation/zor_animator_write_defaults.h"

#include <limits>

#include "engine/scene/object.h"

namespace Zor::Animator {

void ZorAnimatorWriteDefaults::Describe(Engine::Fields<ZorAnimatorWriteDefaults>& fields) {
  fields.Add("defaultState", &ZorAnimatorWriteDefaults::defaultState_)
      .Add("animatorsToWrite", &ZorAnimatorWriteDefaults::animatorsToWrite_)
      .Action("WriteDefaults", &ZorAnimatorWriteDefaults::WriteDefaults);
}

void ZorAnimatorWriteDefaults::WriteDefaults() const {
  // For a float, `min()` is the smallest positive normal value, about 1.2e-38, so time passes
  // without visibly moving the clip.
  constexpr float kInstant = std::numeric_limits<float>::min();
  for (Engine::Animator* animator : animatorsToWrite_) {
    if (!animator || !animator->Self()->ActiveInHierarchy()) continue;
    animator->Play(defaultState_);
    animator->Advance(kInstant);
    animator->Advance(kInstant);
  }
}

}  // namespace Zor::Animator
