/*
 * Checks that a sound source keeps its own time, is placed in stereo around a listener, passes
 * through filters and copes with damaged clips or a missing sound card. The fixture swaps in its
 * own clips and index and spawns sources from JSON. Without an AudioOutput a source still counts
 * its steps; with one alive, Listen renders the mixer by hand and measures the result, so the
 * output has to exist first.
 */
#include "engine/audio/audio_source.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/audio/audio_filters.h"
#include "engine/audio/audio_output.h"
#include "engine/storage/pack.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AudioSourceTest : public Testing::EngineTest {
 protected:
  /// "tone" lasts twelve steps at half of full scale.
  AudioSourceTest() {
    std::ostringstream tone;
    tone << std::ifstream(DROV_TEST_DATA "/audio/tone_500hz.ogg", std::ios::binary).rdbuf();
    Assets::Override("audio/tone.ogg", tone.str());
    Assets::Override("audio/damaged.ogg", "OggS");
    // 8820 frames at 44100 a second are 0.2 s, or twelve steps of 735 frames.
    Assets::Override("audio/index.json", R"({"clips": {
        "tone": {"frames": 8820, "rate": 44100, "streamed": true},
        "damaged": {"frames": 8820, "rate": 44100}}})");
  }

  // `others` is pasted right after the AudioSource object, so it must begin with a comma.
  static AudioSource* Source(const std::string& fields, const std::string& others = "") {
    return Spawn(R"({"components": {"AudioSource": )" + fields + others + "}}")->Get<AudioSource>();
  }

  /// The peak in each ear once the changes made so far have settled.
  Audio::Frame Listen() {
    Step();
    std::vector<Audio::Frame> frames(2048);
    AudioOutput::Mixer()->Render(frames);
    Audio::Frame peak;
    // The first 1024 frames may still hold a fade and are left out. Negative swings are ignored,
    // which is enough for a symmetrical tone.
    for (const Audio::Frame& frame : std::span(frames).last(1024)) {
      peak = {std::max(peak.left, frame.left), std::max(peak.right, frame.right)};
    }
    return peak;
  }
};

TEST_F(AudioSourceTest, KeepsRealTimeWithoutAnOutputAndReadsNoSamples) {
  Time::SetScale(0);
  AudioSource* source = Source(R"({"clip": "damaged", "autoPlay": true})");
  Step(6);
  EXPECT_FLOAT_EQ(source->Time(), 0.1f);

  source->Pause();
  Step(30);
  EXPECT_FALSE(source->IsPlaying());
  source->Resume();
  Step(5);
  // Six steps before the pause and five after it make eleven of twelve; the 30 paused steps count
  // for nothing.
  EXPECT_TRUE(source->IsPlaying());
  Step();
  EXPECT_FALSE(source->IsPlaying());

  source->SetLoop(true);
  source->SetPitch(2);
  source->Play();
  Step(7);
  // Seven steps at double pitch cover fourteen steps of sound; twelve complete the loop and two
  // remain.
  EXPECT_EQ(source->TimeSamples(), 2 * 735);
  // The clip's bytes are damaged, so an attempt to decode them would have left a line here.
  EXPECT_THAT(log, ElementsAre());
}

TEST_F(AudioSourceTest, IsHeardByItsDistanceAndSideFromTheListener) {
  const AudioOutput output;
  Spawn(R"({"position": [10, 0], "tag": "MainCamera", "components": {"Camera": {}}})");
  Spawn(R"({"components": {"AudioListener": {"followsCamera": true}}})");
  Object* object = Source(R"({"clip": "tone", "loop": true, "autoPlay": true, "positional": true,
                              "minDistance": 2, "maxDistance": 6})")
                       ->Self();
  EXPECT_EQ(Listen().left, 0);

  object->SetPosition({10, 2});
  EXPECT_NEAR(Listen().right, 0.5, 0.02);

  object->SetPosition({6, 0});
  const Audio::Frame heard = Listen();
  // Distance 4 is halfway between 2 and 6, where a quarter of the tone's 0.5 is left.
  EXPECT_NEAR(heard.left, 0.125, 0.01);
  EXPECT_LT(heard.right, 0.1);

  object->DestroyNow();
  EXPECT_EQ(Listen().left, 0);
}

TEST_F(AudioSourceTest, AFilterActsOnItsOwnSourceOrThroughTheListenerOnAll) {
  const AudioOutput output;
  const std::string filter = R"(, "HighPassFilter": {"cutoffFrequency": 9000})";
  const std::string playing = R"({"clip": "tone", "loop": true, "autoPlay": true})";
  Source(playing, filter);
  // The tone is at 500 Hz, far below the cutoff, so the filter all but silences it.
  EXPECT_LT(Listen().left, 0.01);
  Source(playing);
  EXPECT_GT(Listen().left, 0.45);

  Object* listener = Spawn(R"({"components": {"AudioListener": {})" + filter + "}}");
  EXPECT_LT(Listen().left, 0.01);
  listener->Get<HighPassFilter>()->SetEnabled(false);
  EXPECT_GT(Listen().left, 0.45);
}

TEST_F(AudioSourceTest, AnUnknownClipFailsAndADamagedOneIsLoggedOnce) {
  EXPECT_THAT(ErrorOf([] { Source(R"({"clip": "tune"})"); }), HasSubstr("no audio clip \"tune\""));

  const AudioOutput output;
  AudioSource* source = Source(R"({"clip": "damaged", "autoPlay": true})");
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_THAT(log, ElementsAre(HasSubstr("audio/damaged.ogg")));
}

TEST_F(AudioSourceTest, TakesOrdersWhileASoundCardPlays) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_FALSE(AudioOutput::OpenSoundCard());
  EXPECT_FALSE(AudioOutput::Mixer());
  EXPECT_THAT(log, ElementsAre(HasSubstr("without sound")));

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto output = AudioOutput::OpenSoundCard();
  ASSERT_TRUE(output);
  for (int i = 0; i < 200; ++i) {
    AudioSource* source = Source(R"({"clip": "tone", "autoPlay": true})", R"(, "EchoFilter": {})");
    Step(3);
    // The position follows the steps taken, not how far the sound card has got.
    EXPECT_EQ(source->TimeSamples(), 3 * 735);
    source->Self()->Destroy();
  }
}

}  // namespace
}  // namespace Engine
