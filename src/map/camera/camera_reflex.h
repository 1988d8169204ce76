#pragma once

#include "engine/scene/object.h"

namespace Drov {

/// Keeps a reference to a screen filter, and does nothing with it.
class CameraReflex : public Engine::Component {
 public:
  static void Describe(Engine::Fields<CameraReflex>& fields) {
    fields.Add("filter", &CameraReflex::filter_);
  }

 private:
  Engine::Handle<Engine::Object> filter_;
};

}  // namespace Drov
