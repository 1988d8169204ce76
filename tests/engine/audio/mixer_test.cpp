/*
 * Plays synthetic tones and clicks through the mixer and measures the rendered samples, so that
 * volume, looping, fades, limiting and filters can be checked by numbers instead of by ear.
 * Rendering is what moves the mixer's time forward: each call to Render continues where the last
 * one ended, and short renders whose result is dropped let fades and filters settle. Level then
 * picks out one frequency, Peak the loudest sample and LargestStep the sharpest jump, which would
 * be heard as a click.
 */
#include "engine/audio/mixer/mixer.h"

#include <cmath>
#include <complex>
#include <fstream>
#include <numbers>
#include <sstream>

#include <gtest/gtest.h>

namespace Engine::Audio {
namespace {

using Signal = std::vector<Frame>;

constexpr double kTurn = 2 * std::numbers::pi;

std::size_t FramesIn(double seconds) { return std::lround(seconds * kMixRate); }

// Lasts one second at whatever rate is given, since it holds `rate` frames.
Sound Tone(double hertz, float level = 0.25f, int rate = kMixRate) {
  Signal frames(rate);
  for (int i = 0; i < rate; ++i)
    frames[i] = Frame{level, level} * std::sin(kTurn * hertz * i / rate);
  return {frames, rate};
}

// A single frame, so whatever sounds after it was added by a filter.
Sound Click() { return {{{0.5f, 0.5f}}, kMixRate}; }

/// 0.2 s at half of full scale: a whole number of cycles, so it loops without a step.
std::string OggTone() {
  std::ostringstream bytes;
  bytes << std::ifstream(DROV_TEST_DATA "/audio/tone_500hz.ogg", std::ios::binary).rdbuf();
  return bytes.str();
}

/// The amplitude of one frequency in the left channel.
double Level(const Signal& signal, double hertz) {
  std::complex<double> sum;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    sum += std::polar(1.0, kTurn * hertz * i / kMixRate) * double{signal[i].left};
  }
  return 2 * std::abs(sum) / signal.size();
}

float Peak(const Signal& signal, float Frame::*side = &Frame::left) {
  float peak = 0;
  for (const Frame& frame : signal) peak = std::max(peak, std::abs(frame.*side));
  return peak;
}

float LargestStep(const Signal& signal) {
  float step = 0;
  for (std::size_t i = 1; i < signal.size(); ++i) {
    step = std::max(step, std::abs(signal[i].left - signal[i - 1].left));
  }
  return step;
}

class MixerTest : public testing::Test {
 protected:
  Signal Render(double seconds) {
    Signal signal(FramesIn(seconds));
    mixer.Render(signal);
    return signal;
  }

  /// Starts `sound` once the filter has blended in and any earlier sound has gone.
  void PlayThrough(const FilterSettings& filter, const Sound& sound) {
    mixer.Stop(channel);
    Render(0.02);
    mixer.SetFilter(channel, filter);
    Render(0.02);
    mixer.Play(channel, sound);
  }

  double GainAt(const FilterSettings& filter, double hertz) {
    // The tone is quiet so that a resonance has headroom: a gain of 4 gives 0.4, well below full
    // scale.
    PlayThrough(filter, Tone(hertz, 0.1f));
    Render(0.05);
    return Level(Render(0.1), hertz) / 0.1;
  }

  // Must be declared before `channel`, whose initializer already calls it.
  Mixer mixer;
  ChannelId channel = mixer.Open();
};

TEST_F(MixerTest, AppliesVolumePanPitchAndTheSoundsOwnRate) {
  mixer.Configure(channel, {.volume = 0.5f, .pan = -1, .pitch = 2});
  mixer.Play(channel, Tone(300, 0.4f, 22050));
  const Signal signal = Render(0.5);
  // Double pitch turns 300 Hz into 600, and half volume turns 0.4 into 0.2.
  EXPECT_NEAR(Level(signal, 600), 0.2, 0.002);
  EXPECT_EQ(Peak(signal, &Frame::right), 0);
  EXPECT_EQ(Peak(Render(0.1)), 0) << "one second at double pitch is over";
}

TEST_F(MixerTest, LoopsDecodedAndStreamedSoundWithoutASeam) {
  mixer.Configure(channel, {.loop = true});
  for (const Sound& sound : {Sound::Decoded(OggTone()), Sound::Streamed(OggTone())}) {
    mixer.Play(channel, sound);
    Render(0.02);
    const Signal signal = Render(1);
    EXPECT_NEAR(Level(signal, 500), 0.5, 0.01) << "a lost frame would shift the phase";
    // A 500 Hz sine of 0.5 climbs by at most 0.036 a frame at 44100 frames a second, so a larger
    // step would come from the seam.
    EXPECT_LT(LargestStep(signal), 0.06f);
  }
}

TEST_F(MixerTest, RefusesBytesThatAreNotOgg) {
  EXPECT_THROW(Sound::Streamed("RIFF"), std::runtime_error);
  EXPECT_THROW(Sound::Decoded(OggTone().substr(0, 200)), std::runtime_error);
}

TEST_F(MixerTest, NoOrderMakesAClick) {
  // One frame looped is a constant 0.5, so a change between samples can come only from the mixer's
  // own ramps.
  const Sound steady({{0.5f, 0.5f}}, kMixRate);
  mixer.Configure(channel, {.loop = true});
  mixer.Play(channel, steady);
  Signal all = Render(0.02);
  const auto expectSettlesAt = [&](float level) {
    for (const Frame& frame : Render(0.02)) all.push_back(frame);
    EXPECT_FLOAT_EQ(all.back().left, level);
  };
  // Each Configure gives the full settings: `loop` has to be repeated, and a volume left out
  // returns to its default, as the 0.5 further down shows.
  mixer.Configure(channel, {.volume = 0.2f, .loop = true});
  expectSettlesAt(0.1f);
  mixer.Configure(channel, {.loop = true, .paused = true});
  expectSettlesAt(0);
  mixer.Configure(channel, {.loop = true});
  expectSettlesAt(0.5f);
  mixer.Close(channel);
  // A closed channel's id is not handed out again until its fade is over; otherwise a new sound
  // could inherit the fade.
  EXPECT_NE(mixer.Open(), channel) << "it is still fading";
  expectSettlesAt(0);
  EXPECT_EQ(mixer.Open(), channel);
  // At less than 0.005 a frame, the way from 0.5 to silence takes more than 100 frames.
  EXPECT_LT(LargestStep(all), 0.005f);
}

TEST_F(MixerTest, AlignedTracksPlayInPhase) {
  const ChannelId layer = mixer.Open();
  mixer.Play(channel, Tone(100));
  Render(0.005);  // Half a cycle: unaligned, the two would cancel.
  mixer.Play(layer, Tone(100));
  mixer.Align(layer, channel);
  Render(0.02);
  // In phase, two tones of 0.25 add up to 0.5.
  EXPECT_NEAR(Level(Render(0.1), 100), 0.5, 0.001);
}

TEST_F(MixerTest, LimitsAPileUpWithoutDistortingIt) {
  // Eight tones of 0.5 in phase would reach 4, four times full scale.
  for (int i = 0; i < 8; ++i) mixer.PlayOneShot(channel, Tone(400, 0.5f), 1);
  const Signal signal = Render(0.5);
  EXPECT_LE(Peak(signal), 1.0f);
  EXPECT_GT(Level(signal, 400), 0.9);
  // Clipping the peaks flat would add the third harmonic, three times 400 Hz.
  EXPECT_LT(Level(signal, 1200), 0.01);
}

TEST_F(MixerTest, LowPassKeepsLowsAndResonatesAtItsCutoff) {
  EXPECT_NEAR(GainAt(LowPassSettings{1000}, 100), 1, 0.02);
  EXPECT_LT(GainAt(LowPassSettings{1000}, 8000), 0.02);
  EXPECT_NEAR(GainAt(LowPassSettings{1000, 4}, 1000), 4, 0.05);
}

TEST_F(MixerTest, HighPassKeepsHighs) {
  EXPECT_LT(GainAt(HighPassSettings{1000}, 100), 0.02);
  EXPECT_NEAR(GainAt(HighPassSettings{1000}, 8000), 1, 0.02);
}

TEST_F(MixerTest, DistortionAddsOvertones) {
  PlayThrough(DistortionSettings{0}, Tone(200));
  // 600 Hz is the third harmonic of the 200 Hz tone, absent while the distortion is 0.
  EXPECT_LT(Level(Render(0.1), 600), 0.0001);
  PlayThrough(DistortionSettings{0.8f}, Tone(200));
  EXPECT_GT(Level(Render(0.1), 600), 0.02);
}

TEST_F(MixerTest, ChorusSpreadsAToneToItsNeighbours) {
  PlayThrough(ChorusSettings{.rate = 4}, Tone(400));
  Render(0.1);
  const Signal signal = Render(0.5);
  EXPECT_GT(Level(signal, 404), 0.02);
  EXPECT_GT(Level(signal, 396), 0.02);
  // Half a second separates frequencies 2 Hz apart, so 402 Hz can be told from the sidebands at
  // 400 plus and minus 4.
  EXPECT_LT(Level(signal, 402), 0.002);
}

TEST_F(MixerTest, EchoRepeatsEverMoreQuietly) {
  PlayThrough(EchoSettings{.delay = 100, .decayRatio = 0.5f, .wetMix = 0.8f}, Click());
  const Signal signal = Render(0.25);
  EXPECT_FLOAT_EQ(signal[0].left, 0.5f);
  EXPECT_NEAR(signal[FramesIn(0.05)].left, 0, 1e-6);
  // The first repeat is 0.5 * 0.8 = 0.4; the next is halved by the decay ratio to 0.2.
  EXPECT_FLOAT_EQ(signal[FramesIn(0.1)].left, 0.4f);
  EXPECT_FLOAT_EQ(signal[FramesIn(0.2)].left, 0.2f);
}

TEST_F(MixerTest, ReverbWaitsThenFallsSixtyDecibelsInItsDecayTime) {
  PlayThrough({ReverbSettings{.dryLevel = -10000, .decayTime = 0.8f, .decayHighFreqRatio = 1}},
              Click());
  EXPECT_LT(Peak(Render(0.04)), 0.0001f);
  const float early = Peak(Render(0.8));
  EXPECT_GT(early, 0.01f);
  // Both windows are 0.8 s long, so their peaks lie about one decay time apart, which should cost
  // 60 decibels.
  EXPECT_NEAR(20 * std::log10(Peak(Render(0.8)) / early), -60, 10);
}

TEST_F(MixerTest, MasterFilterActsOnEveryChannelUntilRemoved) {
  mixer.SetFilter(ChannelId::Master, LowPassSettings{200});
  mixer.Play(channel, Tone(5000));
  Render(0.05);
  EXPECT_LT(Level(Render(0.1), 5000), 0.001);
  // The default settings differ from those set above, yet they remove the filter: its kind is
  // matched, not its values.
  mixer.RemoveFilter(ChannelId::Master, LowPassSettings{});
  Render(0.02);
  EXPECT_NEAR(Level(Render(0.1), 5000), 0.25, 0.001);
}

}  // namespace
}  // namespace Engine::Audio
