#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The player's ears. Filters on its object act on everything that is heard.
class AudioListener : public Component {
 public:
  static void Describe(Fields<AudioListener>& fields);

  /// Of the listener that was enabled last; the origin when there is none.
  static Vec2 Position();

  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Hears from where the main camera is, rather than from its own object.
  bool followsCamera_ = false;
};

}  // namespace Engine
