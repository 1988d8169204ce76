#pragma once

#include "engine/scene/object.h"

namespace Engine {

class Selectable;

/// Leads input to the controls, ahead of every component's update, and keeps the one selection.
/// Pointers always work; keys and controllers need an `InputModule`.
namespace EventSystem {

Object* Selected();
/// Tells the old and the new object inside the call; null selects nothing. A call made by one of
/// those notices is carried out after them.
void SetSelected(Object* object);
/// For a page's first control as the page opens. When the page closes, the selection goes back to
/// the control that had it as the page opened, if that can take it again.
void SelectFirst(Selectable& first);
/// The notices of a change of selection are being sent.
bool AlreadySelecting();

/// Whether a control took this frame's Submit. A touch that one took is `Touch::claimed`.
bool TookSubmit();
/// What the player could press now, back to front.
std::vector<Selectable*> Pressable();
/// An interface object's rectangle in screen pixels from the bottom left.
Rect ScreenBounds(const Object& object);

/// For the runtime.
void Update();
void Reset();

}  // namespace EventSystem
}  // namespace Engine
