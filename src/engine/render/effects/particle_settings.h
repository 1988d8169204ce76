#pragma once

#include "engine/data/fields.h"
#include "engine/render/effects/curves.h"
#include "engine/render/sprite.h"

namespace Engine {

/// What data says about a particle system. Lengths are units, times seconds, angles degrees.
struct ParticleSettings {
  /// Where particles are born, within `shapeSize` around the object.
  ENGINE_MEMBER_ENUM(Shape, Box, Disc, Ring);
  /// Whether particles stay behind when the object moves, or move with it.
  ENGINE_MEMBER_ENUM(Space, World, Local);

  struct Burst {
    static void Describe(Fields<Burst>& fields);

    float time = 0;
    int count = 0;
  };

  static void Describe(Fields<ParticleSettings>& fields);

  // Playing

  /// How long one round of emission lasts.
  float duration = 1;
  bool loop = false;
  /// A looping system starts as if it had been running.
  bool prewarm = false;
  /// It plays whenever it is enabled.
  bool playOnAwake = true;
  /// It ignores the time scale.
  bool realTime = false;
  Space space = Space::World;

  // Emission

  bool emitting = true;
  int maxParticles = 100;
  float rateOverTime = 0;
  float rateOverDistance = 0;
  std::vector<Burst> bursts;
  Shape shape = Shape::Box;
  Vec2 shapeSize;

  // At birth

  /// Each particle takes one of these sprites and one of these colours.
  std::vector<Sprite> sprites;
  std::vector<Color> colors;
  FloatRange lifetime{1, 1};
  FloatRange speed;
  /// Anticlockwise from the right. Without one they fly away from the centre.
  std::optional<FloatRange> direction;
  /// The width; the height follows from the sprite.
  FloatRange size{0.25f, 0.25f};
  FloatRange rotation;
  /// Per second.
  FloatRange spin;

  // Over the life

  Vec2 gravity;
  /// The share of its speed that a particle loses in a second, compounded.
  float drag = 0;
  /// How fast it drifts off its course, and how many times a second the drift turns.
  float wobble = 0;
  float wobbleFrequency = 0.5f;
  /// Turns the sprite's right-hand side to where it is going.
  bool faceMotion = false;
  Curve<float> sizeOverLife{{1}};
  Curve<Color> colorOverLife{{kWhite}};
};

}  // namespace Engine
