/*
 * Gathers the particle systems once, in Awake, so ones added later are not scaled. Resize(2) and
 * then Resize(0.5) restores the size.
 */
#include "presentation/sprites/particles_resizer.h"

namespace Drov {

void ParticlesResizer::Awake() {
  const auto found = Self()->GetAllInChildren<Engine::ParticleSystem>();
  particleSystems_.assign(found.begin(), found.end());
}

void ParticlesResizer::Resize(float newScale) {
  for (Engine::ParticleSystem* system : particleSystems_) {
    if (system) system->SetStartSizeMultiplier(system->StartSizeMultiplier() * newScale);
  }
}

}  // namespace Drov
