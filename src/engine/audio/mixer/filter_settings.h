#pragma once

#include <variant>

namespace Engine::Audio {

/// Three copies of the signal whose delays waver out of step with each other.
struct ChorusSettings {
  float dryMix = 0.5f;
  float wetMix1 = 0.5f;
  float wetMix2 = 0.5f;
  float wetMix3 = 0.5f;
  float delay = 40;     ///< Milliseconds, up to 100.
  float rate = 0.8f;    ///< Hertz.
  float depth = 0.03f;  ///< How far the delay wavers, as a fraction of it.
};

struct DistortionSettings {
  float distortionLevel = 0.5f;  ///< From 0 (clean) to 1.
};

struct EchoSettings {
  float delay = 500;        ///< Milliseconds, 10 to 5000.
  float decayRatio = 0.5f;  ///< Each repeat's level against the one before.
  float wetMix = 1;
  float dryMix = 1;
};

struct HighPassSettings {
  float cutoffFrequency = 5000;  ///< Hertz.
  float resonanceQ = 1;          ///< The gain at the cut-off frequency.
};

struct LowPassSettings {
  float cutoffFrequency = 5000;  ///< Hertz.
  float resonanceQ = 1;          ///< The gain at the cut-off frequency.
};

/// Levels are in millibels: 0 leaves the signal as it is, -10000 silences it.
struct ReverbSettings {
  float dryLevel = 0;
  float room = 0;                   ///< The level of reflections and reverberation together.
  float roomHighFreq = 0;           ///< Added to `room` above `highFreqReference`.
  float roomLowFreq = 0;            ///< Added to `room` below `lowFreqReference`.
  float decayTime = 1;              ///< Seconds for the reverberation to fall by 60 dB.
  float decayHighFreqRatio = 0.5f;  ///< The decay time of high frequencies against that.
  float reflectionsLevel = -10000;  ///< The first, distinct echoes.
  float reflectionsDelay = 0;       ///< Seconds after the dry signal.
  float reverbLevel = 0;            ///< The dense tail.
  float reverbDelay = 0.04f;        ///< Seconds after the reflections.
  float highFreqReference = 5000;   ///< Hertz.
  float lowFreqReference = 250;     ///< Hertz.
  float diffusion = 100;            ///< Per cent; less makes the tail grainy.
  float density = 100;              ///< Per cent; less makes the tail ring.
};

/// The filters of one channel run in this order.
using FilterSettings = std::variant<DistortionSettings, HighPassSettings, LowPassSettings,
                                    ChorusSettings, EchoSettings, ReverbSettings>;

}  // namespace Engine::Audio
