#include "core/settings/game_prefs.h"

#include "engine/base/math.h"
#include "engine/storage/settings.h"

namespace Drov {

namespace Settings = Engine::Settings;

float GamePrefs::MusicVolume() { return Settings::GetFloat(MusicVolumeKey, 1); }
float GamePrefs::SFXVolume() { return Settings::GetFloat(SFXVolumeKey, 1); }

}  // namespace Drov
