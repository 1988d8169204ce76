#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The player's ears. Filters on its object act on everything that is heard.
class AudioListener : public Component {
 public:
  /// Of the listener that was enabled last; the origin when there is none.
  static Vec2 Position();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
