#pragma once

#include "replay/driver/room_sketch.h"

namespace Testing {

using Replay::Legend;
using Replay::Piece;
using Replay::TiledMap;

}  // namespace Testing
