#pragma once

#include "engine/scene/actions.h"
#include "engine/ui/controls/world_button.h"
#include "presentation/input/input_locker.h"

namespace Drov {

/// A thing in the world that can be tapped while input is free.
class MobileButtonWorld : public Engine::WorldButton {
 public:
  static void Describe(Engine::Fields<MobileButtonWorld>& fields) {
    fields.Add("callback", &MobileButtonWorld::callback_);
  }

  /// Replaces whatever was wired to it.
  void SetCallback(std::function<void()> callback) {
    callback_.Clear();
    callback_.Add(this, std::move(callback));
  }

  bool TakesPresses() const override { return !InputLocker::Locked(); }
  void OnReleasedOver() override { callback_.Invoke(); }

 private:
  Engine::Actions callback_;
};

}  // namespace Drov
