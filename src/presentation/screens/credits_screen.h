#pragma once

#include "engine/scene/component.h"

namespace Drov::inline Screen {

/// The root of the scene that follows an ending.
class CreditsScreen : public Engine::Component {
 public:
  static void Describe(Engine::Fields<CreditsScreen>& fields);

  void Start() override;
  void BackToMap();
};

}  // namespace Drov::inline Screen
