/*
 * Keeps the event system's selection and what the player sees in step. ButtonFocus enables the
 * controls of the object that gains the focus and disables those of the one it leaves, with
 * ToFocus and Defocus each writing the shared selection last. The overlay only reads that
 * selection, when its action is called.
 */
#include "presentation/widgets/selection_aids.h"

#include "engine/ui/controls/event_system.h"
#include "engine/ui/controls/selectable.h"

namespace Drov {
namespace {

namespace EventSystem = Engine::EventSystem;

void EnableControls(const Engine::Object* object, bool enabled) {
  if (!object) return;
  for (auto* control : object->GetAll<Engine::Selectable>()) control->SetEnabled(enabled);
}

}  // namespace

void ButtonFocus::Start() { EventSystem::SetSelected(Self()); }

// A selection change already under way is left to finish instead of starting a second one inside
// it.
void ButtonFocus::OnSelect() {
  if (!EventSystem::AlreadySelecting()) EventSystem::SetSelected(Self());
}

void ButtonFocus::OnMove(Engine::Vec2 /*direction*/) {
  // Read before Defocus, which clears the selection; ToFocus then puts it back on this object.
  Engine::Object* next = EventSystem::Selected();
  if (EventSystem::AlreadySelecting() || next == Self()) return;
  Defocus(Self());
  ToFocus(next);
}

void ButtonFocus::ToFocus(Engine::Object* object) {
  EnableControls(object, true);
  EventSystem::SetSelected(object);
}

void ButtonFocus::Defocus(Engine::Object* object) {
  EnableControls(object, false);
  EventSystem::SetSelected(nullptr);
}

void DeselectOnDisable::OnDisable() {
  if (auto* trigger = Self()->Get<Engine::Selectable>()) trigger->NoteSelection(false);
}

void GUISelectionOverlay::Describe(Engine::Fields<GUISelectionOverlay>& fields) {
  fields.Action("SelectCurrentObject", &GUISelectionOverlay::SelectCurrentObject);
}

void GUISelectionOverlay::SelectCurrentObject() {
  const Engine::Object* selected = EventSystem::Selected();
  if (!hasStarted_ || !selected) return;
  // Only y is taken, so the overlay stays in its own column.
  Self()->SetLocalPosition({Self()->LocalPosition().x, selected->LocalPosition().y});
}

void ButtonLevelScript::Describe(Engine::Fields<ButtonLevelScript>& fields) {
  fields.Add("active", &ButtonLevelScript::active)
      .Add("LevelName", &ButtonLevelScript::LevelName)
      .Add("ButtonGFX", &ButtonLevelScript::ButtonGFX)
      .Add("BoxStage", &ButtonLevelScript::BoxStage);
}

}  // namespace Drov
