/*
 * Simulates particles on the processor and draws each as a sprite. `Begin` starts a round, and
 * `Present` then advances the system once a step: `Move` ages and shifts the living, `Emit` adds
 * new ones, and the bounds are measured for `Bounds` to report. `Play`, `Stop`, `Clear` and
 * `IsAlive` act on the systems of all descendants too. Positions are kept in the world or in the
 * object's space, as `space` says, and `SpaceToWorld` bridges the two when drawing.
 */
#include "engine/render/effects/particle_system.h"

namespace Engine {
namespace {

constexpr float kPrewarmStep = 0.1f;
// Limits the warm-up to about 600 steps, however long the particles live.
constexpr float kLongestPrewarm = 60;
constexpr int kMostParticles = 10'000;

template <class Visit>
void VisitSystems(const Object& object, const Visit& visit) {
  for (const auto& component : object.Components()) {
    if (auto* system = Detail::As<ParticleSystem>(component.get())) visit(*system);
  }
  for (const Object* child : object.Children()) VisitSystems(*child, visit);
}

template <class T>
T PickFrom(const std::vector<T>& choices, Random& random) {
  return choices.empty() ? T{} : choices[random.Index(choices.size())];
}

/// A point of the shape, at a size of 1 by 1.
Vec2 PickPoint(ParticleSettings::Shape shape, Random& random) {
  using Shape = ParticleSettings::Shape;
  if (shape == Shape::Box) return {random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
  // The root spreads points evenly over the disc's area: a quarter of them fall within half its
  // radius. Without it they would crowd the centre.
  const float radius = shape == Shape::Ring ? 0.5f : std::sqrt(random.Value()) / 2;
  return Vec2::FromAngle(random.Range(0, 360)) * radius;
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
  fields.Inherit<Renderer>()
      .Inherit<ParticleSettings>()
      .Action("Play", &ParticleSystem::Play)
      .Action("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::CheckData() {
  if (sprites.empty()) throw DataError(Self()->Path() + ": a particle system needs \"sprites\"");
  if (duration <= 0) throw DataError(Self()->Path() + ": \"duration\" must be above zero");
}

// A system that is already playing carries on undisturbed, because `Begin` returns early.
void ParticleSystem::Play() {
  VisitSystems(*Self(), [](ParticleSystem& system) { system.Begin(); });
}

// Ends emission only; living particles go on moving in `Present` until they have aged out.
void ParticleSystem::Stop() {
  VisitSystems(*Self(), [](ParticleSystem& system) { system.playing_ = false; });
}

void ParticleSystem::Clear() {
  VisitSystems(*Self(), [](ParticleSystem& system) { system.particles_.clear(); });
}

bool ParticleSystem::IsAlive() const {
  bool alive = false;
  VisitSystems(*Self(), [&alive](const ParticleSystem& system) {
    alive |= system.playing_ || !system.particles_.empty();
  });
  return alive;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // `Begin` rather than `Play`, so that each child system follows its own `playOnAwake`.
  if (playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  playing_ = false;
  particles_.clear();
}

void ParticleSystem::Begin() {
  if (playing_ || !IsActiveAndEnabled()) return;
  playing_ = true;
  timeInRound_ = 0;
  owed_ = 0;
  // An empty position tells the next `Present` that this is a fresh start: it takes the current
  // position, so that earlier travel emits nothing, and prewarms if asked.
  lastPosition_.reset();
  particles_.reserve(std::clamp(maxParticles, 0, kMostParticles));
}

void ParticleSystem::Present() {
  if (!playing_ && particles_.empty()) return;
  if (!lastPosition_) {
    lastPosition_ = Self()->Position();
    // One longest lifetime is enough, since anything born earlier would be gone by now. A
    // `lifetime.high` of 2 takes about 20 steps.
    const float warmUp = prewarm && loop ? std::min(lifetime.high, kLongestPrewarm) : 0;
    for (float time = 0; time < warmUp; time += kPrewarmStep) Advance(kPrewarmStep);
  }
  const float delta = Time::Delta(realTime ? Clock::Real : Clock::Game);
  if (delta > 0) Advance(delta);
}

void ParticleSystem::Advance(float delta) {
  // Moving first leaves particles born in this step at their place of birth, with an age of zero.
  Move(delta);
  if (playing_) Emit(delta);
  if (particles_.empty()) return;

  float reach = 0;
  bounds_ = {particles_[0].position, particles_[0].position};
  for (const Particle& particle : particles_) {
    bounds_ = bounds_.Including(particle.position);
    // Width plus height is never less than the diagonal, so the margin holds at any rotation: a
    // sprite of 3 by 4 gets 7, where its diagonal is 5.
    const Vec2 extent = particle.sprite.Size() * particle.scale;
    reach = std::max(reach, extent.x + extent.y);
  }
  // The curve runs straight between its keys, so it never exceeds the largest.
  bounds_ = bounds_.Expanded(reach * std::ranges::max(sizeOverLife.keys));
}

void ParticleSystem::Move(float delta) {
  // The exponential makes the loss independent of the step: two steps of 0.1 keep as much as one
  // of 0.2. A drag of 1 leaves about 0.37 of the speed after a second.
  const float keptSpeed = std::exp(-drag * delta);
  for (Particle& particle : particles_) {
    particle.age += delta;
    particle.velocity = (particle.velocity + gravity * delta) * keptSpeed;
    particle.position += particle.velocity * delta;
    particle.rotation += particle.spin * delta;
    if (wobble != 0) {
      // The axes swing at unrelated rates, so the path never closes into a loop.
      const float phase = particle.wobblePhase + 2 * kPi * wobbleFrequency * particle.age;
      particle.position += Vec2{std::sin(phase), std::cos(phase * 0.73f)} * (wobble * delta);
    }
  }
  std::erase_if(particles_, [](const Particle& particle) {
    return particle.age >= particle.lifetime - Time::kTolerance;
  });
}

void ParticleSystem::Emit(float delta) {
  // Needs `lastPosition_`, which `Present` sets before its first call to `Advance`.
  const Vec2 travelled = Self()->Position() - *lastPosition_;
  lastPosition_ = Self()->Position();

  int burst = BurstsBetween(timeInRound_, timeInRound_ + delta);
  timeInRound_ += delta;
  if (timeInRound_ >= duration - Time::kTolerance) {
    playing_ = loop;
    // What runs over goes to the next round. With a duration of 1, a step of 0.2 from 0.9 ends at
    // 0.1, and bursts in that first 0.1 are added.
    timeInRound_ = std::max(timeInRound_ - duration, 0.0f);
    if (loop) burst += BurstsBetween(0, timeInRound_);
  }
  // The clock and the position have already moved on, so switching `emitting` back on does not
  // release a backlog.
  if (!emitting) return;

  // Fractions carry over: a rate of 25 over 0.05 seconds owes 1.25, so one is born and 0.25 is
  // kept. Particles refused for lack of room are not owed again.
  owed_ += rateOverTime * delta + rateOverDistance * travelled.Length();
  const int steady = FloorToInt(owed_);
  owed_ -= static_cast<float>(steady);
  const auto hasRoom = [this] { return ParticleCount() < std::min(maxParticles, kMostParticles); };
  // Bursts come first and so take what room is left before the steady flow.
  for (int i = 0; i < burst && hasRoom(); ++i) Spawn({});
  // Spread along the way, so that a fast mover leaves a line and not clumps.
  for (int i = 0; i < steady && hasRoom(); ++i)
    Spawn(-travelled * (static_cast<float>(i) / steady));
}

int ParticleSystem::BurstsBetween(float from, float to) const {
  int count = 0;
  for (const Burst& burst : bursts) {
    // The start is included and the end is not, so a burst on the border of two steps goes off
    // once.
    if (burst.time >= from && burst.time < to) count += burst.count;
  }
  return count;
}

void ParticleSystem::Spawn(Vec2 offset) {
  const Vec2 point = PickPoint(shape, random_) * shapeSize;
  // A particle born exactly at the centre has no way outwards, so without a `direction` it takes a
  // random one.
  const Vec2 heading = !direction && point != Vec2{}
                           ? point.Normalized()
                           : Vec2::FromAngle(direction.value_or(FloatRange{0, 360}).Pick(random_));
  // The offset is applied after the object's transform and is therefore in world units. Local
  // particles ignore it, as they move with the object.
  const Affine toSpace =
      space == Space::World ? Affine{.origin = offset} * Self()->ToWorld() : Affine{};
  const Sprite sprite = PickFrom(sprites, random_);
  // Turns a width in units into a scale: a size of 0.5 on a sprite 2 units wide gives 0.25. The
  // object's own scale enters here for world particles alone; local ones receive it in `Draw`,
  // through `SpaceToWorld`.
  const float sizeToScale =
      sprite ? startSizeMultiplier_ * toSpace.xAxis.Length() / sprite.Size().x : 0;
  particles_.push_back({.sprite = sprite,
                        .color = PickFrom(colors, random_),
                        .position = toSpace.Point(point),
                        .velocity = toSpace.Direction(heading * speed.Pick(random_)),
                        .scale = size.Pick(random_) * sizeToScale,
                        .rotation = rotation.Pick(random_),
                        .spin = spin.Pick(random_),
                        .wobblePhase = random_.Range(0, 100),
                        .age = 0,
                        .lifetime = std::max(lifetime.Pick(random_), Time::kTolerance)});
}

Affine ParticleSystem::SpaceToWorld() const {
  return space == Space::Local ? Self()->ToWorld() : Affine{};
}

std::optional<Rect> ParticleSystem::Bounds() const {
  if (particles_.empty()) return std::nullopt;
  return SpaceToWorld().Bounds(bounds_);
}

void ParticleSystem::Draw(Graphics& graphics, const Affine& worldToScreen) const {
  const Affine toScreen = worldToScreen * SpaceToWorld();
  Paint paint = BasePaint();
  for (const Particle& particle : particles_) {
    // `Spawn` keeps the lifetime at `kTolerance` or more, and `Move` removes the expired, so this
    // stays below 1.
    const float life = particle.age / particle.lifetime;
    const float scale = particle.scale * sizeOverLife.At(life);
    // A velocity straight up turns the sprite by 90 degrees. Wobble shifts the position without
    // changing the velocity, so it does not affect the facing.
    const float facing =
        faceMotion ? Degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
    paint.color = Tint() * particle.color * colorOverLife.At(life);
    graphics.DrawSprite(
        particle.sprite, particle.sprite.Bounds(),
        toScreen * Affine::From(particle.position, particle.rotation + facing, {scale, scale}),
        paint);
  }
}

}  // namespace Engine
