#pragma once

#include "core/entities/transform_entity.h"
#include "engine/scene/template.h"

namespace Drov::inline Element {

/// Puts the hero in its own place when it starts.
class StartingHeroSpawner : public TransformEntity {
 public:
  static void Describe(Engine::Fields<StartingHeroSpawner>& fields);

  void Start() override;
  void SetSpawnDirection(GridPosition direction) { spawnDirection_ = direction; }

 private:
  const Engine::Template& ChooseHero() const;

  Engine::Template gameHero_;
  Engine::Template worldmapHero_;
  Engine::Template ninjaHero_;
  GridPosition spawnDirection_ = GridPosition::left;
};

}  // namespace Drov::inline Element
