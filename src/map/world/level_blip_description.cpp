/*
 * Fades a node's name and description on a canvas that is switched off after they have faded out.
 * Show and Hide work as a pair through a delayed call, which Show cancels by its tag. Awake must
 * have fetched the canvas before either runs.
 */
#include "map/world/level_blip_description.h"

#include "core/settings/game_global_variables.h"
#include "core/utils/utils_functions.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/world_canvas.h"
#include "map/world/fade_script.h"
#include "turn/triggers/actions/camera_actions.h"

namespace Drov::inline Map {

void LevelBlipDescription::Describe(Engine::Fields<LevelBlipDescription>& fields) {
  using Self = LevelBlipDescription;
  fields.Add("fadeInSpeed", &Self::fadeInSpeed_)
      .Add("fadeOutSpeed", &Self::fadeOutSpeed_)
      .Add("levelMap", &Self::LevelMap)
      .Add("levelNameText", &Self::levelNameText_)
      .Add("levelDescriptionText", &Self::levelDescriptionText_)
      .Add("fader", &Self::fader_)
      .Add("unlockTrigger", &Self::unlockTrigger_)
      .Add("blipCameraTrigger", &Self::blipCameraTrigger_);
}

void LevelBlipDescription::Awake() { canvas_ = Self()->Get<Engine::WorldCanvas>(); }

void LevelBlipDescription::Show() {
  if (GameGlobalVariables::playingShrineAnim) return;
  // A Hide shortly before would otherwise switch the canvas off in the middle of the new fade.
  CancelInvoke(HideTag());
  canvas_->SetEnabled(true);
  Fade(fadeInSpeed_);
}

void LevelBlipDescription::Hide() {
  Fade(-fadeOutSpeed_);
  // Switching the canvas off at once would cut the fade short, hence the delay.
  Invoke([this] { canvas_->SetEnabled(false); }, fadeInSpeed_ * 2, HideTag());
}

void LevelBlipDescription::Fade(float speed) {
  // At the default speed of 0.5 the step is 0.05, so a full fade takes 20 frames; Hide passes a
  // negative speed to go down.
  UtilsFunctions::FadeTexts(speed * kFadeStep, InstanceId(),
                            std::array{levelNameText_, levelDescriptionText_});
}

// Unique to the instance, so that one description's Show can't cancel the pending call of another.
std::string LevelBlipDescription::HideTag() const { return std::to_string(InstanceId()); }

void LevelBlipDescription::SetLevelNameText(const std::string& name) {
  levelNameText_->SetText(name);
}

void LevelBlipDescription::SetLevelDescriptionText(const std::string& text) {
  levelDescriptionText_->SetText(text);
}

void LevelBlipDescription::CheckFadeRegister(const LevelBlip& blip) {
  if (fader_) fader_->RegisterLevelBlip(blip);
}

CameraMoveTriggerAction* LevelBlipDescription::UnlockTrigger() const { return unlockTrigger_; }

CameraMoveTriggerAction* LevelBlipDescription::BlipCameraTrigger() const {
  return blipCameraTrigger_;
}

}  // namespace Drov::inline Map
