#pragma once

#include "engine/animation/clip.h"

namespace Engine {

/// Writes clips onto the objects below one root. A channel that the playing clip leaves out goes
/// back to its rest value, the one it had when the pose was made, and is then left alone.
class Pose {
 public:
  /// Throws `DataError` when a channel's object or component is missing.
  Pose(Object& root, const std::vector<Channel>& channels);

  /// The present values give way to the clip's over `blend` seconds.
  void Begin(const Clip& clip, float blend);
  /// `delta` advances the blend.
  void Show(float time, float delta);
  void Rest();

 private:
  static constexpr std::size_t kNoKey = -1;

  struct Binding {
    const FieldTable::Property* property;
    Owner owner;
    void* target;
    FieldTable::Value rest;
    FieldTable::Value blendFrom;
    const Track* track = nullptr;
    std::size_t shownKey = kNoKey;
    bool atRest = true;
  };

  static void Show(Binding& binding, float time, float weight);

  std::vector<Binding> bindings_;
  float blend_ = 0;
  float blended_ = 0;
};

}  // namespace Engine
