#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Drov::inline Utils {

/// Shared, so that the same listener can be named again.
using DelegatedEvent = std::shared_ptr<const std::function<void(const std::any&)>>;

class IEventDispatcher {
 public:
  virtual ~IEventDispatcher() = default;
  /// A listener that is listed already moves to the end.
  virtual void AddListener(const std::string& eventName, DelegatedEvent callback) = 0;
  virtual void RemoveListener(const std::string& eventName, const DelegatedEvent& callback) = 0;
  virtual void Dispatch(const std::string& eventName, const std::any& eventParam) = 0;
};

/// Events that go by a name instead of a declaration.
class EventDispatcher : public IEventDispatcher {
 public:
  static EventDispatcher& Instance();

  void AddListener(const std::string& eventName, DelegatedEvent callback) override;
  void RemoveListener(const std::string& eventName, const DelegatedEvent& callback) override;
  void Dispatch(const std::string& eventName, const std::any& eventParam) override;

 private:
  std::map<std::string, std::vector<DelegatedEvent>> listeners_;
};

}  // namespace Drov::inline Utils
