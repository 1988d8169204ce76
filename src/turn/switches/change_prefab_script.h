#pragma once

#include <vector>

#include "core/framework/base_component.h"

namespace Drov::inline Utils {

class SwitchIconScript;

/// A piece of a room's art that changes, for the rest of the visit, once some switches are all on.
class ChangePrefabScript : public BaseComponent {
 public:
  static void Describe(Engine::Fields<ChangePrefabScript>& fields);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void CheckData() override;

  void CheckChange();
  void Change(bool isActivated);

 private:
  Engine::Handle<Engine::Object> primaryState_;
  Engine::Handle<Engine::Object> secondState_;
  std::vector<Engine::Handle<SwitchIconScript>> activeSwitches_;
  bool alreadyPlayed_ = false;
  bool canPlayParticles_ = true;
};

}  // namespace Drov::inline Utils
