#pragma once

namespace Engine {

/// Puts the engine's own components into the component table.
void RegisterEngineComponents();

}  // namespace Engine
