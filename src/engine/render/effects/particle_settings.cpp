/*
 * Binds the names used in data to the settings' members. `ParticleSystem::Describe` inherits this
 * list, so the names stand in a particle system's own data, beside those of `Renderer`.
 */
#include "engine/render/effects/particle_settings.h"

namespace Engine {

void ParticleSettings::Burst::Describe(Fields<Burst>& fields) {
  // The time counts from the start of a round, so a burst at 0 goes off as each round begins.
  fields.Add("time", &Burst::time).Add("count", &Burst::count);
}

void ParticleSettings::Describe(Fields<ParticleSettings>& fields) {
  using Settings = ParticleSettings;
  // Values are not checked here. `ParticleSystem::CheckData` rejects an empty `sprites` and a
  // `duration` of zero or less, and `ParticleSystem::Emit` caps the count of particles whatever
  // `maxParticles` says. A renamed entry no longer matches existing data.
  fields.Add("duration", &Settings::duration)
      .Add("loop", &Settings::loop)
      .Add("prewarm", &Settings::prewarm)
      .Add("playOnAwake", &Settings::playOnAwake)
      .Add("realTime", &Settings::realTime)
      .Add("space", &Settings::space)
      .Animatable("emitting", &Settings::emitting)
      .Add("maxParticles", &Settings::maxParticles)
      .Animatable("rateOverTime", &Settings::rateOverTime)
      .Add("rateOverDistance", &Settings::rateOverDistance)
      .Add("bursts", &Settings::bursts)
      .Add("shape", &Settings::shape)
      .Add("shapeSize", &Settings::shapeSize)
      .Add("sprites", &Settings::sprites)
      .Add("colors", &Settings::colors)
      .Add("lifetime", &Settings::lifetime)
      .Add("speed", &Settings::speed)
      .Add("direction", &Settings::direction)
      .Add("size", &Settings::size)
      .Add("rotation", &Settings::rotation)
      .Add("spin", &Settings::spin)
      .Add("gravity", &Settings::gravity)
      .Add("drag", &Settings::drag)
      .Add("wobble", &Settings::wobble)
      .Add("wobbleFrequency", &Settings::wobbleFrequency)
      .Add("faceMotion", &Settings::faceMotion)
      .Add("sizeOverLife", &Settings::sizeOverLife)
      .Add("colorOverLife", &Settings::colorOverLife);
}

}  // namespace Engine
