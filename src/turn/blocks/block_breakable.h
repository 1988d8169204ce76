#pragma once

#include <vector>

#include "core/entities/transform_entity.h"
#include "engine/scene/template.h"
#include "presentation/sound/sound_clip.h"

namespace Drov::inline Element {

/// A block that breaks. Movable blocks carry one too, for the sentry bots, and share its record.
class BlockBreakable : public TransformEntity {
 public:
  static void Describe(Engine::Fields<BlockBreakable>& fields);

  void Awake() override;
  void SetIsActive(bool active) override;

  void Assemble(GridPosition pos, bool isActive);
  /// The break as the rules see it.
  void CalcBreak();
  /// The break as the player sees it.
  void TakeDamage();
  /// The cell it stands on, or is being pushed to.
  GridPosition Destination() const;

  /// It is left out of the room's snapshot, and so stands again at every visit.
  bool ShouldReset = false;

 private:
  void SpawnAshpile();

  std::vector<SoundClip> hitBlockAudio_;
  Engine::Handle<Engine::Object> deathParticle_;
  Engine::Template ashpilePrefab_;
  Engine::Handle<Engine::Object> ashpileInstance_;
};

}  // namespace Drov::inline Element
