/*
 * Raises one shared event when something enters or leaves the object's trigger area, provided
 * PauseBreak is set and the mode has a trigger bit. Both callbacks go through BreakIfAsked, and a
 * tool can subscribe to OnDebugBreak to act on it.
 */
#pragma once

#include "engine/base/event.h"
#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

namespace DebugUtils {

/// Asks a tool to pause when something enters or leaves its object's area.
class ZorMonobehaviourEventDebugger : public Engine::Component {
 public:
  ENGINE_MEMBER_ENUM(EDebugMode, GoEnable = 0, GoDisable = 1, Trigger2DEnter = 2, Trigger2DExit = 3,
                     EnableDisable = 1, TriggerEnterAndExit = 3);

  /// The game itself does not listen.
  static inline Engine::Event<> OnDebugBreak;

  static void Describe(Engine::Fields<ZorMonobehaviourEventDebugger>& fields) {
    fields.Add("DebugMode", &ZorMonobehaviourEventDebugger::DebugMode)
        .Add("PauseBreak", &ZorMonobehaviourEventDebugger::PauseBreak);
  }

  void OnTriggerEnter2D() const { BreakIfAsked(); }
  void OnTriggerExit2D() const { BreakIfAsked(); }

  EDebugMode DebugMode = EDebugMode::Trigger2DExit;
  // Off by default, so a new component raises nothing until this is set.
  bool PauseBreak = false;

 private:
  void BreakIfAsked() const {
    // The mask is 3: the default mode gives 3 & 3 = 3 and passes, while mode 0 gives 0 and stays
    // silent.
    constexpr int kTriggerBits = static_cast<int>(EDebugMode::TriggerEnterAndExit);
    if (PauseBreak && (static_cast<int>(DebugMode) & kTriggerBits) != 0) OnDebugBreak.Raise();
  }
};

}  // namespace DebugUtils
