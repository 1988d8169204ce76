#pragma once

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace Testing {

/// An engine with the baked packs, played through raw events. Positions are a finger's.
class InputTest : public EngineTest {
 protected:
  using Finger = Engine::FingerEvent::Kind;

  InputTest() : EngineTest({.packFolder = DROV_PACKS}) {}

  /// Injects the events and steps until they have been seen, and once more.
  void Play(std::initializer_list<Engine::RawEvent> events) {
    for (const Engine::RawEvent& event : events) Engine::Input::Inject(event);
    while (Engine::Input::HasPendingEvents()) Step();
    Step();
  }
  void Hit(Engine::Key key) { Play({Engine::KeyEvent{key, true}, Engine::KeyEvent{key, false}}); }
  void Tap(Engine::Vec2 at) { Drag(at, at); }
  void Drag(Engine::Vec2 from, Engine::Vec2 to) {
    using Engine::FingerEvent;
    Play({FingerEvent{Finger::Down, from}, FingerEvent{Finger::Move, to},
          FingerEvent{Finger::Up, to}});
  }
};

}  // namespace Testing
