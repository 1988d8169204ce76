#pragma once

#include <vector>

#include "engine/render/effects/particle_system.h"

namespace Drov {

/// Scales the particles of a whole effect.
class ParticlesResizer : public Engine::Component {
 public:
  /// Calls multiply up.
  void Resize(float newScale);

  void Awake() override;

 private:
  std::vector<Engine::Handle<Engine::ParticleSystem>> particleSystems_;
};

}  // namespace Drov
