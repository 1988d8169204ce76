/*
 * Drives the sound manager through simulated time and checks which sources play, which clip they
 * hold and how loud they are. The fixture stores a music volume of 0.8 and an effects volume of
 * 0.5 before it creates the manager, and expected volumes are a clip's own volume times one of
 * these. Sources for effects come from a pool, and a test sees one as returned once its object is
 * inactive. Time moves only when a test steps it, so limits are checked just before and just after
 * they pass.
 */
#include "presentation/sound/sound_manager.h"

#include "app/components/component_table.h"
#include "core/settings/game_prefs.h"
#include "engine/audio/audio_filters.h"
#include "engine/audio/audio_output.h"
#include "engine/storage/settings.h"
#include "presentation/sound/sound_map_manager.h"
#include "support/engine_test.h"

namespace Drov {
namespace {

using Engine::AudioSource;

SoundClip Clip(std::string_view name, float volume = 1) {
  return {Engine::AudioClip::Find(name), volume};
}

class SoundManagerTest : public Testing::EngineTest {
 protected:
  // The components must be registered before the template is instantiated, and the volumes are
  // stored before the manager first wakes.
  SoundManagerTest() : EngineTest({.packFolder = DROV_PACKS}) {
    RegisterGameComponents();
    Engine::Settings::SetFloat(GamePrefs::MusicVolumeKey, 0.8f);
    Engine::Settings::SetFloat(GamePrefs::SFXVolumeKey, 0.5f);
    MakeManager();
  }

  // Also refreshes `sound` and `theme`, which would dangle after a test destroys the manager and
  // makes another.
  void MakeManager() {
    sound = Engine::Template::Find("system/SoundManager").Instantiate()->Get<SoundManager>();
    theme = sound->ThemeSource();
  }

  // Holds only for a source that was handed out before, because a pooled object is told apart by
  // its inactive state alone.
  static bool IsPooled(const EffectSoundSource* source) { return !source->Self()->ActiveSelf(); }

  const SoundClip beam = Clip("effects/sentry_beam", 0.6f);  // Two seconds long.
  const SoundClip garden = Clip("music/garden");
  const SoundClip title = Clip("music/title");
  SoundManager* sound = nullptr;
  AudioSource* theme = nullptr;
};

TEST_F(SoundManagerTest, AOneShotGoesBackAfterTwiceItsLengthEvenInAPause) {
  // A clip that is not set and an empty list both yield no source instead of taking one from the
  // pool.
  EXPECT_FALSE(sound->PlaySound({}));
  EXPECT_FALSE(sound->PlayRandomSound({}));

  // With time scaled to zero, the return to the pool must count unscaled time. The clip lasts 2
  // seconds, so the limit is 4: the source is still out at 3.95 and back at 4.05.
  Engine::Time::SetScale(0);
  const EffectSoundSource* source = sound->PlaySound(beam);
  StepSeconds(3.95f);
  EXPECT_FALSE(IsPooled(source));
  StepSeconds(0.1f);
  EXPECT_TRUE(IsPooled(source));
}

TEST_F(SoundManagerTest, ARandomLoopGoesOnUntilItIsStopped) {
  EffectSoundSource* source = sound->PlayAndLoopRandomSound(std::array{beam, Clip("effects/go")});
  // Far beyond twice the two seconds of the beam, when a one-shot would have gone back.
  StepSeconds(20.5f);
  EXPECT_TRUE(source->AudioSrc()->IsPlaying());
  source->StopSound();
  StepSeconds(3);
  EXPECT_TRUE(IsPooled(source));
  EXPECT_FALSE(source->AudioSrc()->IsPlaying());
}

TEST_F(SoundManagerTest, PauseHoldsTheEffectsOfAPoolFromAnEarlierSceneButNotNewOnes) {
  // The pool outlives the manager that first used it, so the second manager has to pause sources
  // it did not create.
  sound->Self()->DestroyNow();
  MakeManager();
  const AudioSource* earlier = sound->PlaySound(beam)->AudioSrc();
  sound->PauseAllSFX();
  EXPECT_FALSE(earlier->IsPlaying());
  // The pause stops what plays at that moment and is not a lasting state, so a sound begun after
  // it is heard.
  EXPECT_TRUE(sound->PlaySound(beam)->AudioSrc()->IsPlaying());
  sound->ResumeAllSFX();
  EXPECT_TRUE(earlier->IsPlaying());
}

TEST_F(SoundManagerTest, PositionalLoopsFadeOutAndLeaveNothingBehind) {
  // Taken before the first loop, so that a source which stays registered after its return shows up
  // in the final count.
  const int registered = sound->RegisteredSourceCount();
  for (int i = 0; i < 100; ++i) {
    const EffectSoundSource* loop = sound->PlayAndLoopSpecificSound(beam, {.Pitch = 2});
    // 0.6 of the clip times 0.5 of the effects setting.
    EXPECT_FLOAT_EQ(loop->AudioSrc()->Volume(), 0.3f);
    sound->ClearSpecificSound();
    // Long enough for the fade to have begun. Even rounds then let it run out by itself, while odd
    // rounds cut it short with a new loop.
    StepSeconds(0.25f);
    EXPECT_LT(loop->AudioSrc()->Volume(), 0.3f);
    if (i % 2 == 0) {
      StepSeconds(0.3f);
    } else {
      sound->PlayAndLoopSpecificSound(beam, {})->StopSound();  // Ends the fade at once.
    }
    ASSERT_TRUE(IsPooled(loop));
    // A source goes back without its clip and with its pitch reset from 2 to 1, so the next user
    // inherits neither.
    EXPECT_FALSE(loop->AudioSrc()->Clip());
    EXPECT_EQ(loop->AudioSrc()->Pitch(), 1);
  }
  sound->PlaySound(beam);
  EXPECT_EQ(sound->RegisteredSourceCount(), registered);
}

TEST_F(SoundManagerTest, UnmuteRestoresTheVolumesFromBeforeTheFirstMuteEvenDuringAFade) {
  const AudioSource* loop = sound->PlayAndLoopSpecificSound(beam, {})->AudioSrc();
  const auto* layer = Spawn(R"({"components": {"AudioSource": {},
      "AudioThemeSource": {"audioSource": ".", "volumeMultiplier": 0.5}}})")
                          ->Get<AudioSource>();
  sound->Mute();
  // The second call must not save the volumes again, since they are zero by now and Unmute would
  // restore silence.
  sound->Mute();
  // Theme and ambience start while muted. They have to stay silent, yet reach their full volume
  // after Unmute.
  sound->PlayTheme(garden, true, false);
  sound->PlayEnvironmetal(Clip("ambience/garden"), true, 0, true);
  Step(5);
  EXPECT_EQ(theme->Volume() + loop->Volume() + layer->Volume(), 0);

  sound->Unmute();
  StepSeconds(2);
  // The theme gets 1 * 0.8, the layer 0.5 * 0.8, the loop 0.6 * 0.5 and the ambience 1 * 0.5: the
  // first two follow the music setting, the others the effects setting.
  EXPECT_FLOAT_EQ(theme->Volume(), 0.8f);
  EXPECT_FLOAT_EQ(layer->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(loop->Volume(), 0.3f);
  EXPECT_FLOAT_EQ(sound->EnvironmentalSource()->Volume(), 0.5f);
}

TEST_F(SoundManagerTest, ThePlayingThemeAndAmbienceOnlyFadeToTheirNewVolume) {
  // The second pass asks for the same clips at half the volume.
  for (const float volume : {1.0f, 0.5f}) {
    sound->PlayTheme(Clip("music/garden", volume), true, false);
    sound->PlayEnvironmetal(Clip("ambience/garden", volume), true, 9, true);
    StepSeconds(0.5f);
  }
  // Two passes of half a second add up to 1, which shows that the second request did not restart
  // the clip.
  EXPECT_FLOAT_EQ(theme->Time(), 1);
  EXPECT_FLOAT_EQ(theme->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(sound->EnvironmentalSource()->Time(), 1);
  EXPECT_FLOAT_EQ(sound->EnvironmentalSource()->Volume(), 0.25f);
}

TEST_F(SoundManagerTest, AFadedChangeFallsSilentBeforeTheNewThemeRises) {
  sound->PlayTheme(garden, true, false);
  sound->PlayTheme(title, false, true);
  // The old theme takes about a second to fall silent and the new one another to rise, so the clip
  // is still the old one at 0.95 seconds and the change is complete at 2.05.
  StepSeconds(0.95f);
  EXPECT_EQ(sound->GetTheme(), garden.Sfx);
  EXPECT_LT(theme->Volume(), 0.01f);
  StepSeconds(1.1f);
  EXPECT_EQ(sound->GetTheme(), title.Sfx);
  EXPECT_FLOAT_EQ(theme->Volume(), 0.8f);
  EXPECT_TRUE(theme->Loop());
}

TEST_F(SoundManagerTest, ARoomsLoopFollowsItsIntroUnlessTheThemeChangesFirst) {
  const auto* table = Spawn(R"({"components": {"SoundMapManager": {"audioRooms": [
      {"Name": "00101", "IntroAudio": "effects/sentry_beam",
       "LoopAudio": {"Sfx": "music/garden", "Volume": 0.5}}]}}})")
                          ->Get<SoundMapManager>();
  // A room that is not in the table gives an empty optional.
  EXPECT_FALSE(table->GetAudio("00102"));
  const AudioRoom room = table->GetAudio("00101").value();

  sound->ChangeMusic(room);
  // Exactly the length of the intro. The loop takes over in the step after it.
  StepSeconds(2);
  EXPECT_EQ(sound->GetTheme(), beam.Sfx);
  Step();
  EXPECT_EQ(sound->GetTheme(), garden.Sfx);
  StepSeconds(1);
  // The loop's own volume of 0.5 times the music setting of 0.8.
  EXPECT_FLOAT_EQ(theme->Volume(), 0.4f);

  sound->ChangeMusic(room);
  // Replaces the theme during the intro. Five seconds later the intro would long have ended, so a
  // loop still waiting for it would have shown itself.
  sound->ChangeTheme(Clip("effects/go"), false);
  StepSeconds(5);
  EXPECT_EQ(sound->GetTheme().Name(), "effects/go");
}

TEST_F(SoundManagerTest, AFilterSwitchReachesItsTargetAloneWhileEnabled) {
  Engine::Object* object = Spawn(R"({"components": {"OnEnableLowPassSoundFilter":
      {"target": "AUDIO_LISTENER", "CuttoffFrequency": 700}}})");
  const auto* filter = sound->AudioListener()->Self()->Get<Engine::LowPassFilter>();
  EXPECT_TRUE(filter->Enabled());
  EXPECT_EQ(filter->GetSettings().cutoffFrequency, 700);
  // The theme source carries a filter of the same type, which must stay off because the target
  // names the listener.
  EXPECT_FALSE(theme->Self()->Get<Engine::LowPassFilter>()->Enabled());
  object->SetActive(false);
  EXPECT_FALSE(filter->Enabled());
}

TEST_F(SoundManagerTest, MusicAndEffectsAreHeardAtTheStoredVolumes) {
  // Not named again, but it stays in scope while `peak` renders through the static Mixer().
  const Engine::AudioOutput output;
  // Renders half a second of sound and returns the highest left sample. Each call moves the mix
  // on, so a sound is measured from its start only if `peak` follows directly.
  const auto peak = [] {
    std::vector<Engine::Audio::Frame> frames(Engine::Audio::kMixRate / 2);
    Engine::AudioOutput::Mixer()->Render(frames);
    return std::ranges::max(frames, {}, &Engine::Audio::Frame::left).left;
  };
  EffectSoundSource* loud = sound->PlaySound(Clip("effects/hero_punch_1"));
  const float atHalf = peak();
  EXPECT_GT(atHalf, 0.1f);
  // Otherwise the first punch could add to the second one's peak.
  loud->StopSound();

  Engine::Settings::SetFloat(GamePrefs::SFXVolumeKey, 0.25f);
  sound->PlaySound(Clip("effects/hero_punch_1"));
  // The setting went from 0.5 to 0.25, so the same clip must peak at half the height, without a
  // new manager.
  EXPECT_FLOAT_EQ(peak(), atHalf / 2);

  sound->PlayMainMenuTheme();
  EXPECT_GT(peak(), 0.05f);
}

}  // namespace
}  // namespace Drov
