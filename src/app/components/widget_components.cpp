/*
 * Enters small helpers that are attached to objects, under their data names: motion and colour
 * effects, animator aids, selection aids, labels, links and the credits. The first block holds the
 * effects, the second the aids for menus and text, the third the credits and their music. Many of
 * these types share a header with others of their kind.
 */
#include "app/components/component_table.h"
#include "presentation/screens/credits_screen.h"
#include "presentation/sound/theme_player.h"
#include "presentation/widgets/animator_aids.h"
#include "presentation/widgets/colour_effects.h"
#include "presentation/widgets/credits_controller.h"
#include "presentation/widgets/damage_text.h"
#include "presentation/widgets/labels.h"
#include "presentation/widgets/motion_effects.h"
#include "presentation/widgets/selection_aids.h"
#include "presentation/widgets/slowdown_gfx.h"
#include "presentation/widgets/swipe_to_move_hint.h"
#include "presentation/widgets/tip_selector.h"
#include "presentation/widgets/web_links.h"

namespace Drov {

using Engine::ComponentTable::Add;

void RegisterWidgetComponents() {
  Add<Pendulum>("Pendulum");
  Add<Rotator>("Rotator");
  Add<ItemAnimation>("ItemAnimation");
  Add<SpinLoading>("SpinLoading");
  // The two axes are separate types, so holding an object on both takes both names.
  Add<ForceXPosition>("ForceXPosition");
  Add<ForceYPosition>("ForceYPosition");
  Add<KimMenuFlip>("KimMenuFlip");
  // Pulse and PulseUI are likewise entered separately; neither name stands for the other.
  Add<Pulse>("Pulse");
  Add<PulseUI>("PulseUI");
  Add<Flicker>("Flicker");
  Add<ImageGlow>("ImageGlow");
  Add<RandomAnimationStart>("RandomAnimationStart");
  Add<RandomCycleOffset>("RandomCycleOffset");
  Add<RestartAnimatorOnFocus>("RestartAnimatorOnFocus");
  Add<SlowdownGFX>("SlowdownGFX");

  Add<ButtonFocus>("ButtonFocus");
  Add<DeselectOnDisable>("DeselectOnDisable");
  Add<GUISelectionOverlay>("GUISelectionOverlay");
  Add<ButtonLevelScript>("ButtonLevelScript");
  Add<TextMarginExtension>("TextMarginExtension");
  Add<ProjectVersion>("ProjectVersion");
  Add<IncrementBuildScript>("IncrementBuildScript");
  Add<PrintScreenCamera>("PrintScreenCamera");
  // The type itself begins with a small letter, and so does the next one. The strings repeat that
  // spelling and have to change together with any data that uses them.
  Add<openSteam>("openSteam");
  Add<openIndiegogo>("openIndiegogo");
  Add<DamageText>("DamageText");
  Add<SwipeToMoveHint>("SwipeToMoveHint");
  Add<TipSelector>("TipSelector");
  Add<LoadingTipTopic>("LoadingTipTopic");

  Add<CreditsController>("CreditsController");
  Add<CreditsScreen>("CreditsScreen");
  Add<ThemePlayer>("ThemePlayer");
}

}  // namespace Drov
