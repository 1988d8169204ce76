#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "presentation/sound/sound_clip.h"

namespace Engine {
class SpriteRenderer;
}

/// The set pieces of Professor Facet's room.
namespace Drov {

class AnimatedEntity;
class InteractionTriggerManager;

inline namespace Enemy {

/// Gives each phase its own light.
class MontgomeryLightningHandler : public Engine::Component {
 public:
  static void Describe(Engine::Fields<MontgomeryLightningHandler>& fields);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  using Lights = std::vector<Engine::Handle<Engine::SpriteRenderer>>;

  static void Fade(const Lights& lights, float speed);
  void FadeAll(float speed) const;
  void SwitchOn(const Lights& lights) const;
  void OnMinions() { SwitchOn(minionPhaseLightning_); }
  void OnCrystals() { SwitchOn(crystalPhaseLightning_); }
  void OnVulnerable();
  void OnHurt(int health);
  void OnDeath();

  /// Alpha a frame.
  float phaseLightFadeSpeed_ = 0.1f;
  std::vector<SoundClip> lightOnAudio_;
  std::vector<SoundClip> lightOffAudio_;
  /// Shines all through the fight.
  Engine::Handle<Engine::Object> rhythmLighting_;
  Lights minionPhaseLightning_;
  Lights crystalPhaseLightning_;
  Lights buttonPhaseLightning_;
};

/// The orb: it charges while he summons, and is ready while he is vulnerable.
class MontgomerySwitchHandler : public Engine::Component {
 public:
  static void Describe(Engine::Fields<MontgomerySwitchHandler>& fields);

  void CheckData() override;
  void OnEnable() override;
  void OnDisable() override;

  InteractionTriggerManager* OrbTrigger() const;

 private:
  void SwitchCharge();
  void SwitchReady();
  void SwitchDischarge(int health);
  void DeactivateSwitch();
  void SetTrigger(InteractionTriggerManager* trigger);

  Engine::Handle<AnimatedEntity> animatedSwitch_;
  Engine::Handle<InteractionTriggerManager> switchTrigger_;
};

}  // namespace Enemy
}  // namespace Drov
