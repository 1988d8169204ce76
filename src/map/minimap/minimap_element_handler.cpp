/*
 * Drives one icon on the minimap: it shows the sprite and glow that belong to a state, and turns
 * the icon's condition into a record and back. Setup notes where the icon starts, and that
 * position then serves as its identity: Saved compares it with a record's to tell whether the
 * record is this icon's, and Restore applies the record. Setup therefore has to run before Saved
 * or SaveState is used.
 */
#include "map/minimap/minimap_element_handler.h"

namespace Drov {

using Engine::Vec2;

void MinimapElementHandler::ElementStateData::Describe(Engine::Fields<ElementStateData>& fields) {
  fields.Add("State", &ElementStateData::State)
      .Add("StateSprite", &ElementStateData::StateSprite)
      .Add("glowColor", &ElementStateData::glowColor);
}

void MinimapElementHandler::Describe(Engine::Fields<MinimapElementHandler>& fields) {
  fields.Add("elementStates", &MinimapElementHandler::elementStates_)
      .Add("imageComponent", &MinimapElementHandler::imageComponent_)
      .Add("glowImage", &MinimapElementHandler::glowImage_)
      .Add("shadow", &MinimapElementHandler::shadow_)
      .Add("defaultGlowColor", &MinimapElementHandler::defaultGlowColor_)
      .Add("hidden", &MinimapElementHandler::hidden_);
}

void MinimapElementHandler::Setup() {
  if (glowImage_) glowImage_->SetColor(defaultGlowColor_);
  // The first listed state is the default, but a state that was chosen before Setup is kept.
  if (!elementStates_.empty() && !initialized_) ChangeState(elementStates_.front().State);
  if (hidden_) Self()->SetActive(false);
  initialState_.InitialPosX = Self()->LocalPosition().x;
  initialState_.InitialPosY = Self()->LocalPosition().y;
  // SaveState copies the starting position out of `initialState_`, so the two lines above have to
  // come first.
  initialState_ = SaveState();
}

void MinimapElementHandler::ChangeState(ElementState state) {
  const auto entry = std::ranges::find(elementStates_, state, &ElementStateData::State);
  // A state that is not listed changes nothing, and `currentState_` keeps its old value too.
  if (entry == elementStates_.end()) return;
  imageComponent_->SetSprite(entry->StateSprite);
  if (shadow_) shadow_->SetSprite(entry->StateSprite);
  if (glowImage_) glowImage_->SetColor(entry->glowColor);
  initialized_ = true;
  currentState_ = state;
  // Drops the rotation given by Turn in every state but the open door, so Turn has to be called
  // after the change of state.
  if (state != ElementState::DoorOpen) Self()->SetLocalRotation(0);
}

void MinimapElementHandler::SetHiddenness(bool value) {
  // Remembered as well as applied, so that a later Setup hides the icon too.
  hidden_ = value;
  Self()->SetActive(!hidden_);
}

void MinimapElementHandler::Turn(float degrees, std::optional<Vec2> shadowDistance) {
  Self()->SetLocalRotation(degrees);
  // Without a distance the shadow stays where it is.
  if (shadow_ && shadowDistance) shadow_->Self()->SetLocalPosition(*shadowDistance);
}

ElementSaveState MinimapElementHandler::SaveState() const {
  const Vec2 position = Self()->LocalPosition();
  return {Self()->ActiveSelf(),
          initialState_.InitialPosX,
          initialState_.InitialPosY,
          position.x,
          position.y,
          currentState_};
}

bool MinimapElementHandler::Saved(const ElementSaveState& state) const {
  // Compares exactly, so an icon whose starting place has changed at all no longer matches its old
  // record.
  return state.InitialPosX == initialState_.InitialPosX &&
         state.InitialPosY == initialState_.InitialPosY;
}

void MinimapElementHandler::Restore(const ElementSaveState& state) {
  Self()->SetActive(state.Active);
  ChangeState(state.State);
  const Vec2 position{state.CurrentPosX, state.CurrentPosY};
  // A NaN or infinite coordinate makes the length non-finite, and the icon then stays where it is.
  if (std::isfinite(position.Length())) Self()->SetLocalPosition(position);
}

}  // namespace Drov
