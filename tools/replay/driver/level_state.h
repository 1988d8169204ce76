#pragma once

#include "engine/data/json.h"

namespace Replay {

/// Fills in what the state says about the room, the hero and the run. Needs a level controller.
void AddLevelState(Engine::Json& state);

}  // namespace Replay
