#pragma once

#include <vector>

#include "core/entities/transform_entity.h"
#include "engine/scene/template.h"
#include "presentation/sound/sound_clip.h"

namespace Drov::inline Element {

/// Something that the hero picks up by sliding over it.
class CollectibleBehaviour : public TransformEntity {
 public:
  static void Describe(Engine::Fields<CollectibleBehaviour>& fields);

  void OnDisable() override;

  /// For the room's build.
  virtual void Setup();
  void Assemble(Engine::Vec2 pos, bool picked);
  virtual void OnPick();

  /// Which sword or skill it is: one of `CollectibleConstants`.
  int Type() const { return type_; }
  void SetType(int type) { type_ = type; }
  bool Picked() const { return picked_; }
  /// Marks it picked and hides its picture. The object stays active, for its effect to play out.
  void Take();

 private:
  std::vector<SoundClip> collected_;
  Engine::Template particleGFX_;

  Engine::Handle<Engine::Object> particle_;
  int type_ = 0;
  bool picked_ = false;
};

/// Grants a skill, and with that ends the shrine.
class SkillCollectibleBehaviour : public CollectibleBehaviour {
 public:
  void OnPick() override;
};

}  // namespace Drov::inline Element
