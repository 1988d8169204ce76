#pragma once

union SDL_Event;

namespace Engine {

/// Queues the raw event, if any, that a system event stands for, and opens and closes controllers
/// as they come and go. The window's pump hands every event to this.
void TranslateInputEvent(const SDL_Event& event);

}  // namespace Engine
