#pragma once

#include "engine/scene/object.h"

namespace Engine {
class ParticleSystem;
}

namespace Drov {

/// Thins out the particle system of its object to suit the graphics quality.
class ParticleQualityController : public Engine::Component {
 public:
  static constexpr float LOW_EMISSION_MULTIPLIER = 0.4f;
  static constexpr float MEDIUM_EMISSION_MULTIPLIER = 0.4f;
  static constexpr float HIGH_EMISSION_MULTIPLIER = 0.7f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void CheckData() override;

  /// An `index` that is no quality level gives the authored rates.
  void Setup(int index);

 private:
  Engine::Handle<Engine::ParticleSystem> particleSystem_;
  float defaultRateOverTimeMultiplier_ = 0;
  float defaultRateOverDistanceMultiplier_ = 0;
};

}  // namespace Drov
