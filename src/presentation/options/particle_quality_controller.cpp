/*
 * Scales a particle system's emission by the graphics quality, on enabling and whenever
 * `QualityChanger` announces a new level.
 */
#include "presentation/options/particle_quality_controller.h"

#include "engine/render/effects/particle_system.h"
#include "presentation/options/option_rows.h"

namespace Drov {

void ParticleQualityController::Awake() {
  particleSystem_ = Self()->Get<Engine::ParticleSystem>();
  // The authored rates are kept so that each `Setup` scales from them and not from its own last
  // result. Going from 0.4 to 0.7 turns a rate of 10 into 7, not 2.8.
  defaultRateOverTimeMultiplier_ = particleSystem_->rateOverTime;
  defaultRateOverDistanceMultiplier_ = particleSystem_->rateOverDistance;
}

void ParticleQualityController::OnEnable() {
  // Picks up a level that changed while the component was disabled and not subscribed.
  Setup(Engine::Screen::QualityLevel());
  QualityChanger::OnQualityChange.Subscribe(this, &ParticleQualityController::Setup);
}

void ParticleQualityController::OnDisable() { QualityChanger::OnQualityChange.Unsubscribe(this); }

void ParticleQualityController::CheckData() {
  if (!Self()->Get<Engine::ParticleSystem>()) {
    throw Engine::DataError("\"" + Self()->Path() + "\" has no ParticleSystem to thin out");
  }
}

void ParticleQualityController::Setup(int index) {
  constexpr std::array kMultipliers{LOW_EMISSION_MULTIPLIER, MEDIUM_EMISSION_MULTIPLIER,
                                    HIGH_EMISSION_MULTIPLIER};
  // A rate of 50 becomes 20 at levels 0 and 1, and 35 at level 2.
  const float multiplier = index >= 0 && index < std::ssize(kMultipliers) ? kMultipliers[index] : 1;
  particleSystem_->rateOverTime = multiplier * defaultRateOverTimeMultiplier_;
  particleSystem_->rateOverDistance = multiplier * defaultRateOverDistanceMultiplier_;
}

}  // namespace Drov
