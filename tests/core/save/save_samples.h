#pragma once

#include <string>

#include "core/save/game_save.h"

namespace Testing {

/// A file of `data/saves` without its line end. The `.b64` ones come from the standard serialiser,
/// and each `.json` is what that reads from its namesake.
std::string SaveSample(const std::string& fileName);

/// In the form of those `.json` files.
std::string ToJson(const Drov::GameSave& save);

}  // namespace Testing
