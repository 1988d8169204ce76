/*
 * Keeps lists of callbacks by event name in one shared instance and calls them in order when that
 * name is dispatched. A listener is identified by its shared pointer, so whoever adds one must
 * keep that pointer to remove it.
 */
#include "presentation/developer/aids/event_dispatcher.h"

namespace Drov::inline Utils {

EventDispatcher& EventDispatcher::Instance() {
  static EventDispatcher instance;
  return instance;
}

void EventDispatcher::AddListener(const std::string& eventName, DelegatedEvent callback) {
  // Removing first keeps a listener from being called twice for one event.
  RemoveListener(eventName, callback);
  listeners_[eventName].push_back(std::move(callback));
}

void EventDispatcher::RemoveListener(const std::string& eventName, const DelegatedEvent& callback) {
  std::erase(listeners_[eventName], callback);
}

void EventDispatcher::Dispatch(const std::string& eventName, const std::any& eventParam) {
  // A copy, since a listener may add or remove others.
  const std::vector<DelegatedEvent> listeners = listeners_[eventName];
  // A listener removed during this loop is still called in this round.
  for (const DelegatedEvent& listener : listeners) (*listener)(eventParam);
}

}  // namespace Drov::inline Utils
