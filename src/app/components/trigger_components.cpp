/*
 * Enters the trigger system under its data names. The blocks follow the course of a trigger: what
 * starts it, what watches areas and conditions, what action it performs, and the dialogue it can
 * open. A new trigger or action becomes available to data only once it has a line here.
 */
#include "app/components/component_table.h"
#include "presentation/dialogue/dialog_manager.h"
#include "presentation/dialogue/input_scanner_dialog_trigger_action.h"
#include "presentation/dialogue/interaction_dialog_screen.h"
#include "turn/triggers/actions/anim_param_handlers.h"
#include "turn/triggers/actions/animation_trigger_action.h"
#include "turn/triggers/actions/camera_actions.h"
#include "turn/triggers/actions/ending_actions.h"
#include "turn/triggers/actions/popup_trigger_action.h"
#include "turn/triggers/actions/room_actions.h"
#include "turn/triggers/areas/area_detection_handler.h"
#include "turn/triggers/areas/on_area_handler.h"
#include "turn/triggers/areas/secret_area_script.h"
#include "turn/triggers/interaction_trigger_manager.h"
#include "turn/triggers/kinds/button_interact_trigger.h"
#include "turn/triggers/kinds/position_triggers.h"
#include "turn/triggers/kinds/start_triggers.h"
#include "turn/triggers/ninja_suit.h"
#include "turn/triggers/on_enable_animation_trigger.h"

namespace Drov {

using Engine::ComponentTable::Add;

void RegisterTriggerComponents() {
  // The manager comes first, followed by the kinds of trigger. The start kinds are separate types,
  // so OnStartTrigger and OnStartNoCheckpointTrigger are told apart by name alone.
  Add<InteractionTriggerManager>("InteractionTriggerManager");
  Add<OnStartTrigger>("OnStartTrigger");
  Add<OnStartNoCheckpointTrigger>("OnStartNoCheckpointTrigger");
  Add<OnEnableTrigger>("OnEnableTrigger");
  Add<OnRoomChangeTrigger>("OnRoomChangeTrigger");
  Add<AutoStartTrigger>("AutoStartTrigger");
  Add<EnterPositionTrigger>("EnterPositionTrigger");
  Add<ExitPositionTrigger>("ExitPositionTrigger");
  Add<ButtonInteractTrigger>("ButtonInteractTrigger");

  // Area watchers and ninja suit checks stand between the triggers and the actions.
  Add<AreaDetectionHandler>("AreaDetectionHandler");
  Add<OnAreaObjectActivator>("OnAreaObjectActivator");
  Add<SecretAreaScript>("SecretAreaScript");
  Add<NinjaSuitObjectActivator>("NinjaSuitObjectActivator");
  Add<NinjaSuitTriggerValidator>("NinjaSuitTriggerValidator");
  Add<OnEnableAnimationTrigger>("OnEnableAnimationTrigger");

  // From here on come the actions. The player and enemy parameter handlers are the two entries in
  // this block whose names do not end in TriggerAction.
  Add<AnimationTriggerAction>("AnimationTriggerAction");
  Add<PlayerAnimParamHandler>("PlayerAnimParamHandler");
  Add<EnemyAnimParamHandler>("EnemyAnimParamHandler");
  Add<CameraMoveTriggerAction>("CameraMoveTriggerAction");
  Add<PopupTriggerAction>("PopupTriggerAction");
  Add<DoorModifierTriggerAction>("DoorModifierTriggerAction");
  Add<PathModifierTriggerAction>("PathModifierTriggerAction");
  Add<SoundAmbienceTriggerAction>("SoundAmbienceTriggerAction");
  Add<InputLockerTriggerAction>("InputLockerTriggerAction");
  Add<DisableSkillsTriggerAction>("DisableSkillsTriggerAction");
  // Clearing a stage, finishing it and finishing the game are three separate actions, so data must
  // name the exact one it wants.
  Add<StageClearTriggerAction>("StageClearTriggerAction");
  Add<FinishStageTriggerAction>("FinishStageTriggerAction");
  Add<FinishGameTriggerAction>("FinishGameTriggerAction");
  Add<GameCompletionTriggerAction>("GameCompletionTriggerAction");
  Add<LoadSceneTriggerAction>("LoadSceneTriggerAction");

  // The dialogue actions are entered beside the manager and the screens, which keeps the dialogue
  // types in one block although their headers lie under presentation.
  Add<DialogTriggerAction>("DialogTriggerAction");
  Add<InputScannerDialogTriggerAction>("InputScannerDialogTriggerAction");
  Add<DialogManager>("DialogManager");
  Add<DialogScreen>("DialogScreen");
  Add<InteractionDialogScreen>("InteractionDialogScreen");
}

}  // namespace Drov
