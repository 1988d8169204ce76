#pragma once

#include "engine/base/random.h"

namespace Drov {

/// For what is only looked at. It begins as a copy of the game's stream and never draws from it, so
/// adding a decoration does not change how a level plays.
inline Engine::Random& WidgetRandom() {
  static Engine::Random stream = Engine::Random::Shared();
  return stream;
}

}  // namespace Drov
