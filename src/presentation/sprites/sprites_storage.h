#pragma once

#include <vector>

#include "core/framework/base_component.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace Drov {

/// Collects the renderers below the object's first child, and then the object's own sprite.
class SpritesStorage : public BaseComponent {
 public:
  using Sprites = std::vector<Engine::Handle<Engine::SpriteRenderer>>;
  using Particles = std::vector<Engine::Handle<Engine::ParticleSystem>>;

  const Sprites& GetSprites() const { return listSprites_; }
  const Particles& GetParticles() const { return listParticles_; }

  void Awake() override;

 private:
  void CollectBelow(const Engine::Object* object);

  Sprites listSprites_;
  Particles listParticles_;
};

}  // namespace Drov
