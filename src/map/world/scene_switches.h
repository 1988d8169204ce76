#pragma once

#include <string>

#include "engine/scene/object.h"

namespace Drov::inline Map {

/// Keeps its object out of shrines.
class DisableIfShrine : public Engine::Component {
 public:
  void OnEnable() override;
};

/// Shows one object until the last level is completed, and another from then on.
class FinalLevelCheckObjectActivator : public Engine::Component {
 public:
  static void Describe(Engine::Fields<FinalLevelCheckObjectActivator>& fields);

  void Awake() override;

 private:
  void Choose();

  std::string finalLevel_ = "010";
  Engine::Handle<Engine::Object> initialObject_, postConditionObject_;
};

}  // namespace Drov::inline Map
