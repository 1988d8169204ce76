#pragma once

#include "engine/scene/object.h"

namespace Engine {
class Animator;
}

namespace Drov {

/// Hurries the credits roll along while a finger is on the screen.
class CreditsController : public Engine::Component {
 public:
  static void Describe(Engine::Fields<CreditsController>& fields);
  void FixedUpdate() override;

 private:
  Engine::Handle<Engine::Animator> creditsAnimator_;
  float skipSpeed_ = 8;
};

}  // namespace Drov
