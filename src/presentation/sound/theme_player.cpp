/*
 * Passes its piece to ChangeTheme as a looping theme; a SoundManager must exist by Start.
 */
#include "presentation/sound/theme_player.h"

#include "presentation/sound/sound_manager.h"

namespace Drov::inline Sound {

void ThemePlayer::Describe(Engine::Fields<ThemePlayer>& fields) {
  fields.Add("theme", &ThemePlayer::theme_);
}

void ThemePlayer::Start() { SoundManager::Instance()->ChangeTheme(theme_, true); }

}  // namespace Drov::inline Sound
