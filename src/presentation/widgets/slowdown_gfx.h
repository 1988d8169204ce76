#pragma once

#include "engine/scene/component.h"

namespace Drov {

/// Slow motion for as long as its object is active, or until a newer one takes over.
class SlowdownGFX : public Engine::Component {
 public:
  static void Describe(Engine::Fields<SlowdownGFX>& fields);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool IsClaimant() const;

  float timeScale_ = 0.5f;
  /// Locks the input and zooms in; somebody else has to undo both.
  bool lockInput_ = false;
  float lastTimeScale_ = 0;
};

}  // namespace Drov
