#pragma once

#include "engine/render/effects/particle_settings.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Emits, moves and draws particles; it is its own renderer. Its settings may be changed at any
/// time. It runs with or without a display, on a random stream of its own.
class ParticleSystem : public Renderer, public ParticleSettings {
 public:
  static void Describe(Fields<ParticleSystem>& fields);

  // These four also reach the systems of the object's descendants.

  /// Begins a round of emission, unless one is under way. Does nothing while disabled.
  void Play();
  /// Ends the emission; particles live out their lives.
  void Stop();
  void Clear();
  /// It is playing, or particles are left.
  bool IsAlive() const;

  bool IsPlaying() const { return playing_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  /// Scales the size of particles born from now on.
  float StartSizeMultiplier() const { return startSizeMultiplier_; }
  void SetStartSizeMultiplier(float multiplier) { startSizeMultiplier_ = multiplier; }

  std::optional<Rect> Bounds() const override;
  void Draw(Graphics& graphics, const Affine& worldToScreen) const override;

  void OnEnable() override;
  void Present() override;
  void OnDisable() override;
  void CheckData() override;

 private:
  struct Particle {
    Sprite sprite;
    Color color;
    Vec2 position;
    Vec2 velocity;
    float scale;
    float rotation;
    float spin;
    float wobblePhase;
    float age;
    float lifetime;
  };

  void Begin();
  void Advance(float delta);
  void Move(float delta);
  void Emit(float delta);
  int BurstsBetween(float from, float to) const;
  /// `offset` is from the object's position, in the world.
  void Spawn(Vec2 offset);
  Affine SpaceToWorld() const;

  std::vector<Particle> particles_;
  Random random_{static_cast<std::uint64_t>(InstanceId())};
  float startSizeMultiplier_ = 1;
  bool playing_ = false;
  float timeInRound_ = 0;
  /// The part of a particle that the rates have earned but not yet emitted.
  float owed_ = 0;
  /// None until the first step of a round, as effects are often played first and placed after.
  std::optional<Vec2> lastPosition_;
  /// In the particles' space.
  Rect bounds_;
};

}  // namespace Engine
