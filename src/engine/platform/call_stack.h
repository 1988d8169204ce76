#pragma once

#include <string>

namespace Engine {

/// The qualified name, such as "Drov::Door::Open", of the function that many calls above the
/// caller. Empty when the program keeps no name for it.
std::string CallerName(int framesUp);

}  // namespace Engine
