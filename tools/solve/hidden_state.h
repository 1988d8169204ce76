#pragma once

#include "engine/data/json.h"

namespace Solve {

/// What the rules remember of the room beyond what the replay's state shows: shields, stuns,
/// counters, phases, mines' countdowns and which checkpoints are lit. Two states that differ only
/// here still play on differently.
Engine::Json HiddenState();

/// Where an enemy died and with what health changes nothing that follows: it has left the grid
/// (a blob that waits to rise stays active). Keeps only the kind of each dead one.
void ForgetTheDead(Engine::Json& state);

}  // namespace Solve
