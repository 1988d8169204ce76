#pragma once

#include <string>

#include "engine/data/json.h"

namespace Replay {

/// What `state` prints and `expect` looks into. Outside checks rely on it: add to it, but do not
/// change it.
Engine::Json GameState();

/// Nothing is under way, and either the hero can move or a screen offers something to press.
bool WaitsForPlayer();

/// Who holds the input lock, in words.
std::string LockHolders();

}  // namespace Replay
