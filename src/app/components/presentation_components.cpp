/*
 * Enters the types that show and sound the game under their data names: transition screens, sprite
 * order and effects, input, text and sound. The list is one unbroken run, grouped loosely by
 * subject. Several types share a header, so the includes do not match the entries one for one. The
 * function leaves nothing behind but its entries in the component table.
 */
#include "app/components/component_table.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_manager.h"
#include "presentation/input/inputs_gui.h"
#include "presentation/input/mobile_button_world.h"
#include "presentation/platform/platform_manager.h"
#include "presentation/screens/director/director.h"
#include "presentation/screens/transitions/fade_black_screen.h"
#include "presentation/screens/transitions/fading_screen.h"
#include "presentation/screens/transitions/flash_screen.h"
#include "presentation/screens/transitions/go_screen.h"
#include "presentation/screens/transitions/intro_screen.h"
#include "presentation/screens/transitions/loading_screen.h"
#include "presentation/sorting/multi_part_layer_arranger.h"
#include "presentation/sorting/order_layer_above.h"
#include "presentation/sorting/order_layer_changer.h"
#include "presentation/sorting/trail_layer.h"
#include "presentation/sound/audio_theme_source.h"
#include "presentation/sound/object_sound.h"
#include "presentation/sound/sound_filters.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/sound/sound_map_manager.h"
#include "presentation/sprites/change_sprite_script.h"
#include "presentation/sprites/particles_resizer.h"
#include "presentation/sprites/repeat_sprite_boundary.h"
#include "presentation/sprites/shadow_hover.h"
#include "presentation/sprites/sprites_storage.h"
#include "presentation/text/hud_text.h"
#include "presentation/text/localization_manager.h"
#include "presentation/text/localized_world_text.h"

namespace Drov {

using Engine::ComponentTable::Add;

void RegisterPresentationComponents() {
  Add<FadeBlackScreen>("FadeBlackScreen");
  Add<GoScreen>("GoScreen");
  // No include is named after GoAnimationScript, so its declaration comes in with another header,
  // which has to stay for this line to compile.
  Add<GoAnimationScript>("GoAnimationScript");
  Add<PlatformManager>("PlatformManager");
  Add<IntroScreen>("IntroScreen");
  Add<LoadingScreen>("LoadingScreen");
  Add<FadingScreen>("FadingScreen");
  Add<FlashScreen>("FlashScreen");
  Add<Director>("Director");
  Add<ChangeSpriteScript>("ChangeSpriteScript");
  Add<MultiPartLayerArranger>("MultiPartLayerArranger");
  Add<OrderLayerAbove>("OrderLayerAbove");
  Add<OrderLayerChanger>("OrderLayerChanger");
  Add<TrailLayer>("TrailLayer");
  Add<ParticlesResizer>("ParticlesResizer");
  Add<RepeatSpriteBoundary>("RepeatSpriteBoundary");
  Add<ShadowHover>("ShadowHover");
  Add<SpritesStorage>("SpritesStorage");
  // HUDController is entered here, while the individual HUD pieces such as HUDHealth and HUDItems
  // are entered by RegisterInterfaceComponents.
  Add<HUDController>("HUDController");
  Add<InputManager>("InputManager");
  Add<InputsGUI>("InputsGUI");
  Add<MobileButtonWorld>("MobileButtonWorld");
  Add<AudioThemeSource>("AudioThemeSource");
  Add<EffectSoundSource>("EffectSoundSource");
  Add<HUDText>("HUDText");
  // The language and the manager are two types with two entries, and data can name either.
  Add<LocalizationLanguage>("LocalizationLanguage");
  Add<LocalizationManager>("LocalizationManager");
  Add<LocalizedWorldText>("LocalizedWorldText");
  Add<ObjectSound>("ObjectSound");
  // Each of the six sound filters is a type of its own. A further filter needs its own line here,
  // even if it is declared in the same header as the others.
  Add<OnEnableChorusSoundFilter>("OnEnableChorusSoundFilter");
  Add<OnEnableDistortionSoundFilter>("OnEnableDistortionSoundFilter");
  Add<OnEnableEchoSoundFilter>("OnEnableEchoSoundFilter");
  Add<OnEnableHighPassSoundFilter>("OnEnableHighPassSoundFilter");
  Add<OnEnableLowPassSoundFilter>("OnEnableLowPassSoundFilter");
  Add<OnEnableReverbSoundFilter>("OnEnableReverbSoundFilter");
  // The theme and volume events of AnimatorEventCaller go through SoundManager::Instance(), which
  // is this type.
  Add<SoundManager>("SoundManager");
  Add<SoundMapManager>("SoundMapManager");
}

}  // namespace Drov
