/*
 * Builds audio filters from their settings and runs them one stereo frame at a time. `MakeFilter`
 * picks the class by the type held in the variant; constructors clamp the settings, convert them
 * to frames and gains, and size the delay lines, which leaves `Process` with plain arithmetic. The
 * filters remember earlier frames, so an instance serves a single signal and must be given its
 * frames in order.
 */
#include "engine/audio/mixer/filter.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace Engine::Audio {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// Added inside feedback loops. A tail that decays to nothing passes through denormal numbers,
/// which many processors handle a hundred times slower.
constexpr Frame kNoiseFloor{1e-18f, 1e-18f};

float FramesIn(float seconds) { return seconds * kMixRate; }

// 2000 millibels are a factor of 10, so -600 gives about 0.5. The cap holds the gain to 10 at
// most.
float MillibelsToGain(float level) { return std::pow(10.0f, std::min(level, 2000.0f) / 2000); }

// The upper limit stays below half of any mix rate above 42000, where the tangent in `Pass` would
// run off to infinity.
float RadiansPerFrame(float hertz) { return kTurn * std::clamp(hertz, 10.0f, 21000.0f) / kMixRate; }

// A ring buffer in which `next_` marks both the oldest frame and the slot that is written next.
class DelayLine {
 public:
  // At least one frame, so that there is always a slot to read and a size to wrap by. A fraction
  // of a frame is dropped.
  explicit DelayLine(float frames) : frames_(static_cast<std::size_t>(std::max(frames, 1.0f))) {}

  /// What was pushed the line's whole length ago.
  Frame Oldest() const { return frames_[next_]; }

  /// What was pushed `age` frames before the newest; `age` is below the length less one.
  Frame Tap(float age) const {
    const auto whole = static_cast<std::size_t>(age);
    const Frame newer = At(whole);
    // Blends two neighbours, so that a delay can glide between whole frames: an age of 2.25 takes
    // three quarters of frame 2 and a quarter of frame 3.
    return newer + (At(whole + 1) - newer) * (age - static_cast<float>(whole));
  }

  void Push(Frame frame) {
    // Overwrites the oldest frame, so a feedback loop has to call `Oldest` before `Push`.
    frames_[next_] = frame;
    if (++next_ == frames_.size()) next_ = 0;
  }

 private:
  Frame At(std::size_t age) const {
    // Adding the size first keeps the unsigned sum from going below zero: with 5 slots and `next_`
    // at 0, age 0 gives slot 4, the last one written.
    return frames_[(next_ + frames_.size() - 1 - age) % frames_.size()];
  }

  std::vector<Frame> frames_;
  std::size_t next_ = 0;
};

/// Splits a signal at a frequency and gives each side its own gain.
class Shelf {
 public:
  // `follow_` is the share of the remaining distance that `low_` moves towards the input in one
  // frame. What `low_` misses counts as the high side, so with both gains at 1 the signal comes
  // out unchanged.
  Shelf(float hertz, float lowGain, float highGain)
      : follow_(1 - std::exp(-RadiansPerFrame(hertz))), lowGain_(lowGain), highGain_(highGain) {}

  Frame Process(Frame in) {
    low_ += (in + kNoiseFloor - low_) * follow_;
    return low_ * lowGain_ + (in - low_) * highGain_;
  }

 private:
  float follow_;
  float lowGain_;
  float highGain_;
  Frame low_;
};

class Distortion final : public Filter {
 public:
  explicit Distortion(const DistortionSettings& settings) {
    // The cap keeps the division below from reaching zero. A level of 0.5 gives a drive of 2 and a
    // gain of about 1.73.
    const float level = std::clamp(settings.distortionLevel, 0.0f, 0.99f);
    drive_ = 2 * level / (1 - level);
    // Without this most of the change would be one of loudness.
    gain_ = std::sqrt(1 + drive_);
  }

  Frame Process(Frame in) override { return {Shape(in.left), Shape(in.right)}; }

 private:
  // Loud samples are pressed down more than quiet ones: at a drive of 2, 1 becomes about 0.58
  // while 0.1 rises to about 0.14. A drive of 0 changes nothing.
  float Shape(float sample) const { return gain_ * sample / (1 + drive_ * std::abs(sample)); }

  float drive_;
  float gain_;
};

/// A two-pole state-variable filter, 12 dB an octave.
class Pass final : public Filter {
 public:
  explicit Pass(const LowPassSettings& low) : Pass(low.cutoffFrequency, low.resonanceQ, false) {}
  explicit Pass(const HighPassSettings& high) : Pass(high.cutoffFrequency, high.resonanceQ, true) {}

  Frame Process(Frame in) override {
    const float feedback = damping_ + gain_;
    // The high output depends on the band and low outputs of the same frame, which depend on it in
    // turn. The division solves that circle directly instead of using values one frame old.
    const Frame high = (in + kNoiseFloor - band_ * feedback - low_) * (1 / (1 + gain_ * feedback));
    const Frame band = high * gain_ + band_;
    const Frame low = band * gain_ + low_;
    // The stored states change only after the three outputs are known, since those are worked out
    // from the old states.
    band_ = high * gain_ + band;
    low_ = band * gain_ + low;
    return passesHigh_ ? high : low;
  }

 private:
  // The tangent makes up for the way a digital filter bends the frequency scale, so the cut-off
  // lands where it was asked for. Damping is the inverse of the resonance: 2 gives 0.5.
  Pass(float cutoff, float resonance, bool passesHigh)
      : gain_(std::tan(RadiansPerFrame(cutoff) / 2)),
        damping_(1 / std::clamp(resonance, 0.5f, 10.0f)),
        passesHigh_(passesHigh) {}

  float gain_;
  float damping_;
  bool passesHigh_;
  Frame band_;
  Frame low_;
};

class Chorus final : public Filter {
 public:
  // At full depth the delay swings between 0 and twice its length, so the line holds that much and
  // a few frames more for the neighbour that `Tap` reads. A depth above 1 would make the age
  // negative.
  explicit Chorus(const ChorusSettings& settings)
      : dry_(settings.dryMix),
        wet_{settings.wetMix1, settings.wetMix2, settings.wetMix3},
        delay_(FramesIn(std::clamp(settings.delay, 0.1f, 100.0f) / 1000)),
        swing_(delay_ * std::clamp(settings.depth, 0.0f, 1.0f)),
        phaseStep_(kTurn * std::clamp(settings.rate, 0.0f, 20.0f) / kMixRate),
        line_(2 * delay_ + 3) {}

  Frame Process(Frame in) override {
    line_.Push(in);
    // Wrapping keeps the phase small; a float that grew without end would lose the precision to
    // add such small steps.
    phase_ = std::fmod(phase_ + phaseStep_, kTurn);
    Frame out = in * dry_;
    float phase = phase_;
    for (const float wet : wet_) {
      out += line_.Tap(delay_ + swing_ * std::sin(phase)) * wet;
      // The three copies sit a quarter turn apart, so they do not all reach their longest delay
      // together.
      phase += kTurn / 4;
    }
    return out;
  }

 private:
  float dry_;
  std::array<float, 3> wet_;
  float delay_;
  float swing_;
  float phaseStep_;
  float phase_ = 0;
  DelayLine line_;
};

class Echo final : public Filter {
 public:
  explicit Echo(const EchoSettings& settings)
      : settings_(settings), line_(FramesIn(std::clamp(settings.delay, 10.0f, 5000.0f) / 1000)) {
    // Above 1 each repeat would be louder than the one before, and the echo would grow without
    // end.
    settings_.decayRatio = std::clamp(settings.decayRatio, 0.0f, 1.0f);
  }

  Frame Process(Frame in) override {
    const Frame echo = line_.Oldest();
    // The echo goes back into the line, so at a decay ratio of 0.5 the repeats come at 1, 0.5 and
    // 0.25 of the input, before the wet mix.
    line_.Push(in + echo * settings_.decayRatio + kNoiseFloor);
    return in * settings_.dryMix + echo * settings_.wetMix;
  }

 private:
  EchoSettings settings_;
  DelayLine line_;
};

/// A few taps give the reflections; parallel feedback loops, smeared by all-passes, the tail.
class Reverb final : public Filter {
 public:
  // The input line must reach the later of two points: the start of the tail, and the last
  // reflection, 1103 frames after the first. Its length covers the sum of both.
  explicit Reverb(const ReverbSettings& settings)
      : dry_(MillibelsToGain(settings.dryLevel)),
        reflectionsGain_(MillibelsToGain(settings.room + settings.reflectionsLevel) / 2),
        tailGain_(MillibelsToGain(settings.room + settings.reverbLevel) / 8),
        diffusion_(0.6f * std::clamp(settings.diffusion / 100, 0.0f, 1.0f)),
        reflectionsDelay_(FramesIn(std::clamp(settings.reflectionsDelay, 0.0f, 0.3f))),
        tailDelay_(reflectionsDelay_ + FramesIn(std::clamp(settings.reverbDelay, 0.0f, 0.1f))),
        highShelf_(settings.highFreqReference, 1, MillibelsToGain(settings.roomHighFreq)),
        lowShelf_(settings.lowFreqReference, MillibelsToGain(settings.roomLowFreq), 1),
        input_(tailDelay_ + kReflectionFrames.back() + 3) {
    // Lower density shortens the loops, down to 0.4 of their length, so their echoes repeat
    // sooner.
    const float size = 0.4f + 0.6f * std::clamp(settings.density / 100, 0.0f, 1.0f);
    const float decay = FramesIn(std::clamp(settings.decayTime, 0.1f, 20.0f));
    const float highDecay = decay * std::clamp(settings.decayHighFreqRatio, 0.1f, 2.0f);
    for (const float frames : kLoopFrames) {
      const float length = frames * size;
      // The gain of one pass is chosen so that the passes made within the decay time multiply to
      // 0.001, which is 60 dB down. A loop of 1200 frames and a decay of 48000 make 40 passes of
      // about 0.84 each. High frequencies use their own decay time.
      loops_.push_back(
          {DelayLine(length), Shelf(settings.highFreqReference, std::pow(0.001f, length / decay),
                                    std::pow(0.001f, length / highDecay))});
    }
    for (const float frames : kDiffuserFrames) diffusers_.emplace_back(frames);
  }

  Frame Process(Frame in) override {
    // The shelves colour only what enters the line; the dry signal bypasses them. The push comes
    // first because the reflections can start at age 0, the current frame.
    input_.Push(lowShelf_.Process(highShelf_.Process(in)));
    return in * dry_ + Reflections() * reflectionsGain_ + Diffuse(Tail()) * tailGain_;
  }

 private:
  // Primes, so that no two echoes keep falling together.
  static constexpr std::array<float, 4> kReflectionFrames{0, 311, 701, 1103};
  static constexpr std::array<float, 8> kLoopFrames{1123, 1201, 1283, 1361, 1439, 1511, 1583, 1663};
  static constexpr std::array<float, 3> kDiffuserFrames{557, 347, 223};

  struct Loop {
    DelayLine line;
    Shelf loss;
  };

  Frame Reflections() const {
    Frame sum;
    for (const float frames : kReflectionFrames) sum += input_.Tap(reflectionsDelay_ + frames);
    return sum;
  }

  Frame Tail() {
    const Frame in = input_.Tap(tailDelay_);
    Frame sum;
    float side = 1;  // The ears hear the loops with different signs, which gives the tail width.
    for (Loop& loop : loops_) {
      const Frame out = loop.line.Oldest();
      // The loss is applied on the way back into the loop, so a sound is weakened once for each
      // round it makes.
      loop.line.Push(in + loop.loss.Process(out));
      sum += {out.left, out.right * side};
      side = -side;
    }
    return sum;
  }

  // Each stage is an all-pass: it spreads a click over time but leaves the balance of frequencies
  // alone. The stored frame is used both for feedback and, with the opposite sign, for the output.
  // At a diffusion of 0 the stages are plain delays.
  Frame Diffuse(Frame frame) {
    for (DelayLine& line : diffusers_) {
      const Frame delayed = line.Oldest();
      const Frame stored = frame + delayed * diffusion_;
      line.Push(stored);
      frame = delayed - stored * diffusion_;
    }
    return frame;
  }

  float dry_;
  float reflectionsGain_;
  float tailGain_;
  float diffusion_;
  // Has to stay declared before `tailDelay_`, and both before `input_`: members are initialised in
  // the order of declaration, and the later ones are computed from the earlier.
  float reflectionsDelay_;
  float tailDelay_;
  Shelf highShelf_;
  Shelf lowShelf_;
  DelayLine input_;
  std::vector<Loop> loops_;
  std::vector<DelayLine> diffusers_;
};

// Has one overload for each type in `FilterSettings`; a type added there without one here makes
// `std::visit` fail to compile. High-pass and low-pass both make a `Pass`, whose constructor tells
// them apart by the settings type.
struct Maker {
  using Result = std::unique_ptr<Filter>;
  Result operator()(const DistortionSettings& s) const { return std::make_unique<Distortion>(s); }
  Result operator()(const HighPassSettings& s) const { return std::make_unique<Pass>(s); }
  Result operator()(const LowPassSettings& s) const { return std::make_unique<Pass>(s); }
  Result operator()(const ChorusSettings& s) const { return std::make_unique<Chorus>(s); }
  Result operator()(const EchoSettings& s) const { return std::make_unique<Echo>(s); }
  Result operator()(const ReverbSettings& s) const { return std::make_unique<Reverb>(s); }
};

}  // namespace

std::unique_ptr<Filter> MakeFilter(const FilterSettings& settings) {
  return std::visit(Maker{}, settings);
}

}  // namespace Engine::Audio
