/*
 * Defines rows that let the developer menu edit DebugVariables: on/off rows over one flag each,
 * and a row over the game speed. Three rows extend Apply, so that a new flag also reaches objects
 * already in the scene.
 */
#pragma once

#include "presentation/developer/debug_variables.h"
#include "presentation/options/option_changer.h"

/// The rows of the developer menu. Their texts are not translated.
namespace Drov {

/// Switches one flag.
class DebugOptionChanger : public OptionChanger {
 public:
  static void Describe(Engine::Fields<DebugOptionChanger>& fields);

  void Awake() override;
  void OnEnable() override;
  void Apply() override { DebugVariables::DebugFlags[debugFlag_] = IsOn(); }

 protected:
  // Relies on the order that Awake gives the options: index 0 is OFF, 1 is ON.
  bool IsOn() const { return CurrentIndex == 1; }

 private:
  DebugVariables::Flags debugFlag_ = DebugVariables::Flags::BOSS_CAP_HEALTH;
};

class DebugLevelBlockerChanger : public DebugOptionChanger {
 public:
  void Apply() override;
};

class DebugPowersChanger : public DebugOptionChanger {
 public:
  void Apply() override;
};

class DebugTriggersActiveChanger : public DebugOptionChanger {
 public:
  void Apply() override;
};

class TimeScaleChanger : public OptionChanger {
 public:
  void Awake() override;
  void Apply() override;
};

}  // namespace Drov
