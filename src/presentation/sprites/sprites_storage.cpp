/*
 * Fills both lists once, in Awake, so renderers added later are not listed.
 */
#include "presentation/sprites/sprites_storage.h"

namespace Drov {

void SpritesStorage::Awake() {
  if (const Engine::Object* body = Self()->Child(0)) CollectBelow(body);
  if (auto* own = Self()->Get<Engine::SpriteRenderer>()) listSprites_.emplace_back(own);
}

// Goes depth first, a child before its own children. The starting object's own components are not
// collected.
void SpritesStorage::CollectBelow(const Engine::Object* object) {
  for (const Engine::Object* child : object->Children()) {
    if (auto* sprite = child->Get<Engine::SpriteRenderer>()) listSprites_.emplace_back(sprite);
    if (auto* particles = child->Get<Engine::ParticleSystem>())
      listParticles_.emplace_back(particles);
    CollectBelow(child);
  }
}

}  // namespace Drov
