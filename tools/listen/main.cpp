// drov-listen: plays every piece of music through the game's own mixer, past its loop point, and
// optionally a replay script of the whole game with its sound, and reports what a listener would
// hear amiss: clipping, a gap or a click where a piece loops, and pieces louder than the others.

#include <algorithm>
#include <cmath>
#include <ranges>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/mixer/mixer.h"
#include "engine/platform/application.h"
#include "engine/storage/pack.h"
#include "replay/driver/errors.h"
#include "replay/driver/script.h"

namespace {

using Engine::Audio::Frame;
using Engine::Audio::kMixRate;

constexpr float kFullScale = 1;
/// Where the mixer's limiter starts to act.
constexpr float kLimiterKnee = 0.8f;
/// Quieter than this counts as silence: 60 dB below full scale.
constexpr float kSilence = 0.001f;
/// A gap longer than this is heard in a piece of music.
constexpr double kLongestGapMs = 5;
/// Loudness is measured over windows of this many frames, as meters do (0.4 s).
constexpr std::size_t kWindow = kMixRate * 2 / 5;
/// Windows this far below full scale are pauses, left out of the loudness.
constexpr double kLoudnessGate = -50;
/// How far the pieces that loop may lie from their median loudness.
constexpr double kLoudnessSpread = 3;
/// A step of the game, in frames of sound.
constexpr std::size_t kStepFrames = kMixRate / 60;

double Decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-10)); }

float Peak(Frame frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }

float Jump(Frame from, Frame to) { return Peak(to - from); }

/// Figures of a signal that is fed in pieces.
class Meter {
 public:
  void Add(std::span<const Frame> frames) {
    for (const Frame frame : frames) {
      if (Peak(frame) > peak_) peakAt_ = jumps_.size();
      peak_ = std::max(peak_, Peak(frame));
      overKnee_ += Peak(frame) > kLimiterKnee;
      clipped_ += (std::abs(frame.left) >= kFullScale) + (std::abs(frame.right) >= kFullScale);
      jumps_.push_back(Jump(last_, frame));
      last_ = frame;
      silentRun_ = Peak(frame) < kSilence ? silentRun_ + 1 : 0;
      if (heardYet_ || silentRun_ == 0) longestSilence_ = std::max(longestSilence_, silentRun_);
      heardYet_ = heardYet_ || silentRun_ == 0;
      window_ += frame.left * frame.left + frame.right * frame.right;
      if (++inWindow_ == kWindow) {
        const double power = window_ / (2.0 * kWindow);
        if (10 * std::log10(std::max(power, 1e-20)) > kLoudnessGate) {
          loudPower_ += power;
          ++loudWindows_;
        }
        window_ = 0;
        inWindow_ = 0;
      }
    }
  }

  float PeakDb() const { return static_cast<float>(Decibels(peak_)); }
  long Clipped() const { return clipped_; }
  /// Frames that the mixer's limiter has turned down.
  long Limited() const { return overKnee_; }
  double PeakSeconds() const { return static_cast<double>(peakAt_) / kMixRate; }
  double LargestJumpSeconds() const {
    return static_cast<double>(std::max_element(jumps_.begin(), jumps_.end()) - jumps_.begin()) /
           kMixRate;
  }
  /// The mean power of the windows that are not pauses, in dB below full scale.
  double Loudness() const {
    return loudWindows_ ? 10 * std::log10(loudPower_ / loudWindows_) : -INFINITY;
  }
  /// Silence after the first sound, in milliseconds; a run that lasts to the end counts too.
  double LongestSilenceMs() const { return 1000.0 * longestSilence_ / kMixRate; }
  /// The largest change from one frame to the next within [from, to).
  float LargestJump(std::size_t from, std::size_t to) const {
    from = std::min(from, jumps_.size());
    to = std::min(to, jumps_.size());
    return from < to ? *std::max_element(jumps_.begin() + from, jumps_.begin() + to) : 0;
  }
  std::size_t Frames() const { return jumps_.size(); }

 private:
  float peak_ = 0;
  std::size_t peakAt_ = 0;
  long clipped_ = 0;
  long overKnee_ = 0;
  Frame last_;
  std::vector<float> jumps_;
  long silentRun_ = 0;
  long longestSilence_ = 0;
  bool heardYet_ = false;
  double window_ = 0;
  std::size_t inWindow_ = 0;
  double loudPower_ = 0;
  int loudWindows_ = 0;
};

struct Piece {
  std::string name;
  Meter meter;
  std::size_t seam = 0;  ///< Where the loop starts again, in frames of the render.
  bool loops = true;
  bool music = true;  ///< Else ambience, which lies under the music and is quieter.
  float seamJump = 0;
  float normalJump = 0;
};

std::vector<Frame> Render(Engine::Audio::Mixer& mixer, std::size_t frames) {
  std::vector<Frame> out(frames);
  mixer.Render(out);
  return out;
}

/// On through its end into its start again; a piece whose end is silent is a fanfare that plays
/// once.
Piece ListenTo(const std::string& name) {
  using namespace Engine::Audio;
  Piece piece{.name = name};
  const Engine::AudioClip clip = Engine::AudioClip::Find(name);
  const Sound* sound = clip.Load();
  if (!sound) throw Engine::DataError(fmt::format("{}: the piece cannot be read", name));
  Mixer& mixer = *Engine::AudioOutput::Mixer();
  const ChannelId channel = mixer.Open();
  mixer.Configure(channel, {.loop = true});
  mixer.Play(channel, *sound);

  const auto length = static_cast<std::size_t>(
      std::llround(static_cast<double>(clip.Samples()) * kMixRate / clip.SampleRate()));
  piece.seam = length;
  const std::vector<Frame> heard = Render(mixer, length + kMixRate * 2);
  piece.meter.Add(heard);
  mixer.Close(channel);
  Render(mixer, kMixRate / 10);  // Lets the channel fade out and be free.

  const std::size_t tail = kMixRate / 10;
  const auto end = heard.begin() + static_cast<std::ptrdiff_t>(length);
  piece.loops = std::any_of(end - tail, end, [](Frame f) { return Peak(f) >= kSilence; });
  constexpr std::size_t kAround = kMixRate / 500;  // 2 ms each side.
  piece.seamJump = piece.meter.LargestJump(length - kAround, length + kAround);
  piece.normalJump = std::max(piece.meter.LargestJump(0, length - kAround),
                              piece.meter.LargestJump(length + kAround, heard.size()));
  return piece;
}

/// An intro and then its loop, switched as the game switches them: in the first step in which the
/// intro has ended. The seam is the intro's end.
Piece ListenToJoin(const std::string& intro, const std::string& loop) {
  using namespace Engine::Audio;
  Piece piece{.name = intro + " > " + loop.substr(loop.find('/') + 1)};
  const Engine::AudioClip introClip = Engine::AudioClip::Find(intro);
  const Sound* introSound = introClip.Load();
  const Sound* loopSound = Engine::AudioClip::Find(loop).Load();
  if (!introSound || !loopSound) throw Engine::DataError(piece.name + ": cannot be read");
  Mixer& mixer = *Engine::AudioOutput::Mixer();
  const ChannelId channel = mixer.Open();
  mixer.Play(channel, *introSound);
  piece.seam = static_cast<std::size_t>(
      std::llround(static_cast<double>(introClip.Samples()) * kMixRate / introClip.SampleRate()));
  std::vector<Frame> heard;
  while (heard.size() < piece.seam) {
    const std::vector<Frame> step = Render(mixer, kStepFrames);
    heard.insert(heard.end(), step.begin(), step.end());
  }
  mixer.Configure(channel, {.loop = true});
  mixer.Play(channel, *loopSound);
  const std::vector<Frame> after = Render(mixer, kMixRate);
  heard.insert(heard.end(), after.begin(), after.end());
  mixer.Close(channel);
  Render(mixer, kMixRate / 10);

  piece.meter.Add(heard);
  const std::size_t around = kStepFrames + kMixRate / 500;
  piece.seamJump = piece.meter.LargestJump(piece.seam - around, piece.seam + around);
  piece.normalJump = std::max(piece.meter.LargestJump(0, piece.seam - around),
                              piece.meter.LargestJump(piece.seam + around, heard.size()));
  return piece;
}

/// "music/title" for "audio/music/title.ogg".
std::vector<std::string> ClipNames(std::string_view folder) {
  std::vector<std::string> names;
  for (const std::string& entry : Engine::Assets::List(fmt::format("audio/{}", folder))) {
    if (entry.ends_with(".ogg")) names.push_back(entry.substr(6, entry.size() - 10));
  }
  return names;
}

struct Effect {
  std::string name;
  float peak = 0;
  float first = 0;  ///< The first frame and the last: a sound that starts or stops loud clicks.
  float last = 0;
  float largestJump = 0;
};

Effect ListenToEffect(const std::string& name) {
  using namespace Engine::Audio;
  const Engine::AudioClip clip = Engine::AudioClip::Find(name);
  const Sound* sound = clip.Load();
  if (!sound) throw Engine::DataError(fmt::format("{}: the sound cannot be read", name));
  std::vector<Frame> frames(static_cast<std::size_t>(clip.Samples()));
  sound->Open()->Read(frames);
  Effect effect{.name = name};
  Frame before;
  for (const Frame frame : frames) {
    effect.peak = std::max(effect.peak, Peak(frame));
    effect.largestJump = std::max(effect.largestJump, Jump(before, frame));
    before = frame;
  }
  effect.first = frames.empty() ? 0 : Peak(frames.front());
  effect.last = frames.empty() ? 0 : Peak(frames.back());
  return effect;
}

/// The whole game along a script, with every effect and piece that it plays.
Meter ListenToScript(const std::string& script) {
  Replay::Session session({});
  const Engine::AudioOutput output;
  Replay::Player player(session, Engine::DeviceKind::Keyboard);
  Meter meter;
  std::vector<Frame> step(kStepFrames);
  session.aroundStep = [&](const std::function<void()>& advance) {
    advance();
    Engine::AudioOutput::Mixer()->Render(step);
    meter.Add(step);
  };
  std::ostringstream answers;
  Replay::Script(session, player, answers).RunFile(script);
  return meter;
}

int Run(int argc, char** argv) {
  std::vector<Piece> pieces;
  std::vector<Effect> effects;
  std::vector<std::string> faults;
  {
    const Engine::Runtime runtime({.packFolder = Engine::Application::PackFolder()});
    const Engine::AudioOutput output;
    const std::vector<std::string> music = ClipNames("music");
    for (const std::string& name : music) pieces.push_back(ListenTo(name));
    constexpr std::string_view kIntro = "_intro";
    for (const std::string& name : music) {
      const std::string loop = name.substr(0, name.size() - kIntro.size());
      if (name.ends_with(kIntro) && std::ranges::count(music, loop)) {
        std::ranges::find(pieces, name, &Piece::name)->loops = false;  // Its seam is the join.
        pieces.push_back(ListenToJoin(name, loop));
      }
    }
    for (const std::string& name : ClipNames("ambience")) {
      pieces.push_back(ListenTo(name));
      pieces.back().music = false;
    }
    for (const std::string& name : ClipNames("effects")) effects.push_back(ListenToEffect(name));
  }

  std::vector<double> looping;
  for (const Piece& piece : pieces) {
    if (piece.loops && piece.music) looping.push_back(piece.meter.Loudness());
  }
  std::ranges::sort(looping);
  const double median = looping.empty() ? 0 : looping[looping.size() / 2];

  fmt::print("{:<20} {:>8} {:>8} {:>9} {:>9} {:>10} {:>10}\n", "piece", "peak dB", "clipped",
             "loudness", "gap ms", "seam jump", "most jump");
  for (const Piece& piece : pieces) {
    const Meter& m = piece.meter;
    fmt::print("{:<20} {:>8.1f} {:>8} {:>9.1f} {:>9.1f} {:>10} {:>10.4f}\n", piece.name, m.PeakDb(),
               m.Clipped(), m.Loudness(), m.LongestSilenceMs(),
               piece.loops ? fmt::format("{:.4f}", piece.seamJump) : "once", piece.normalJump);
    const auto fault = [&](const std::string& what) { faults.push_back(piece.name + ": " + what); };
    if (m.Clipped() > 0) fault(fmt::format("{} samples clipped", m.Clipped()));
    if (!piece.loops) continue;
    if (m.LongestSilenceMs() > kLongestGapMs) fault("a gap of silence");
    if (piece.seamJump > piece.normalJump) fault("a click where it loops");
    if (piece.music && std::abs(m.Loudness() - median) > kLoudnessSpread) {
      fault(fmt::format("{:+.1f} dB from the others", m.Loudness() - median));
    }
  }
  fmt::print("median loudness of the pieces that loop: {:.1f} dB\n", median);

  // A sound read alone that starts or ends this far from silence is heard as a click.
  constexpr float kClick = 0.05f;
  std::ranges::sort(effects, std::greater{}, &Effect::peak);
  fmt::print("{} sounds; the loudest, {}, peaks at {:.1f} dB\n", effects.size(),
             effects.empty() ? "none" : effects.front().name,
             effects.empty() ? -INFINITY : Decibels(effects.front().peak));
  for (const Effect& effect : effects) {
    if (effect.peak >= kFullScale) faults.push_back(effect.name + ": it clips");
    if (effect.first > kClick || effect.last > kClick) {
      faults.push_back(fmt::format("{}: starts at {:.3f} and ends at {:.3f}, a click", effect.name,
                                   effect.first, effect.last));
    }
  }
  std::ranges::sort(effects, std::greater{}, &Effect::largestJump);
  for (const Effect& effect : effects | std::views::take(5)) {
    fmt::print("  {:<28} peak {:>6.1f} dB, largest jump {:.4f}\n", effect.name,
               Decibels(effect.peak), effect.largestJump);
  }

  if (argc > 2) throw Replay::BadScript("usage: drov-listen [SCRIPT]");
  for (int i = 1; i < argc; ++i) {  // The game's state outlives a session: one is all there is.
    const Meter mix = ListenToScript(argv[i]);
    fmt::print(
        "{}: {:.0f} s, peak {:.1f} dB at {:.2f} s, {} clipped, {} limited, loudness {:.1f} dB, "
        "most jump {:.4f} at {:.2f} s\n",
        argv[i], static_cast<double>(mix.Frames()) / kMixRate, mix.PeakDb(), mix.PeakSeconds(),
        mix.Clipped(), mix.Limited(), mix.Loudness(), mix.LargestJump(0, mix.Frames()),
        mix.LargestJumpSeconds());
    if (mix.Clipped() > 0)
      faults.push_back(fmt::format("{}: {} samples clipped", argv[i], mix.Clipped()));
  }
  for (const std::string& fault : faults) fmt::print(stderr, "fault: {}\n", fault);
  return faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 2;
  }
}
