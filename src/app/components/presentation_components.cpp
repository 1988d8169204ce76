#include "app/components/component_table.h"
#include "engine/scene/component.h"
#include "presentation/sound/audio_theme_source.h"
#include "presentation/sound/object_sound.h"
#include "presentation/sound/sound_filters.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/sound/sound_map_manager.h"
#include "presentation/text/localization_manager.h"

namespace Drov {

using Engine::ComponentTable::Add;

void RegisterPresentationComponents() {
  Add<AudioThemeSource>("AudioThemeSource");
  Add<EffectSoundSource>("EffectSoundSource");
  Add<LocalizationLanguage>("LocalizationLanguage");
  Add<LocalizationManager>("LocalizationManager");
  Add<ObjectSound>("ObjectSound");
  Add<OnEnableChorusSoundFilter>("OnEnableChorusSoundFilter");
  Add<OnEnableDistortionSoundFilter>("OnEnableDistortionSoundFilter");
  Add<OnEnableEchoSoundFilter>("OnEnableEchoSoundFilter");
  Add<OnEnableHighPassSoundFilter>("OnEnableHighPassSoundFilter");
  Add<OnEnableLowPassSoundFilter>("OnEnableLowPassSoundFilter");
  Add<OnEnableReverbSoundFilter>("OnEnableReverbSoundFilter");
  Add<SoundManager>("SoundManager");
  Add<SoundMapManager>("SoundMapManager");
}

}  // namespace Drov
