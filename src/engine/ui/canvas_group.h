#pragma once

#include "engine/scene/object.h"

namespace Engine {

/// Fades everything below its object as one, and can put its controls out of use.
class CanvasGroup : public Component {
 public:
  static void Describe(Fields<CanvasGroup>& fields) {
    fields.Animatable("alpha", &CanvasGroup::alpha_)
        .Animatable("interactable", &CanvasGroup::interactable_);
  }

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
};

/// Nothing below its object is drawn or pressed outside the object's rectangle.
class RectMask : public Component {};

}  // namespace Engine
