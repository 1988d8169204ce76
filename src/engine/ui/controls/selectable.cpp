/*
 * Gives a control its selection, its navigation and its look. Present may claim the selection,
 * then picks one of four looks, puts that look's sprite on the image and eases the zoom towards
 * its scale. Which control is selected is not stored here but asked of the EventSystem, so Select
 * and OnDisable go through it, and NoteSelection passes a change on to the data's actions first
 * and the code's events second.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/controls/hit_map.h"
#include "engine/ui/graphics/image.h"

namespace Engine {
namespace {

constexpr int kBlinkFrames = 6;
/// The share of the way to a look's scale that each frame covers.
constexpr float kZoomRate = 0.35f;

}  // namespace

void ControlLook::Describe(Fields<ControlLook>& fields) {
  fields.Add("sprite", &ControlLook::sprite)
      .Add("color", &ControlLook::color)
      .Add("scale", &ControlLook::scale);
}

void Selectable::Describe(Fields<Selectable>& fields) {
  fields.Animatable("interactable", &Selectable::interactable_)
      .Add("first", &Selectable::first_)
      .Add("navigation", &Selectable::navigation_)
      .Add("left", &Selectable::left_)
      .Add("right", &Selectable::right_)
      .Add("up", &Selectable::up_)
      .Add("down", &Selectable::down_)
      .Add("image", &Selectable::image_)
      .Add("marker", &Selectable::marker_)
      .Add("normal", &Selectable::normal_)
      .Add("selected", &Selectable::selected_)
      .Add("pressed", &Selectable::pressed_)
      .Add("disabled", &Selectable::disabled_)
      .Add("onSelect", &Selectable::onSelect_)
      .Add("onDeselect", &Selectable::onDeselect_)
      .Action("Select", &Selectable::Select)
      .Action("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsUsable() const {
  return IsActiveAndEnabled() && interactable_ && GroupsAllowUse() && !IsHiddenByCanvas(*Self());
}

bool Selectable::IsSelected() const { return EventSystem::Selected() == Self(); }

void Selectable::Select() { EventSystem::SetSelected(Self()); }

Selectable* Selectable::Neighbour(Vec2 direction) const {
  // The x axis is tested first, and whatever is not left, right or up counts as down.
  Selectable* named = direction.x < 0   ? left_
                      : direction.x > 0 ? right_
                      : direction.y > 0 ? up_
                                        : down_;
  // A named neighbour that cannot be used is passed over: Automatic then searches by position,
  // while Explicit yields null and Move leaves the selection where it is.
  if (named && named->IsUsable()) return named;
  return navigation_ == Navigation::Automatic ? HitMap().Nearest(*this, direction) : nullptr;
}

void Selectable::NoteSelection(bool selected) {
  (selected ? onSelect_ : onDeselect_).Invoke();
  (selected ? OnSelected : OnDeselected).Raise();
}

void Selectable::Move(Vec2 direction) {
  if (Selectable* next = Neighbour(direction)) next->Select();
}

void Selectable::OnEnable() {
  if (!image_) image_ = Self()->Get<Image>();
  wantsSelection_ = first_;
  // Starts at the normal scale, so that a control does not zoom in from an old look when it is
  // enabled.
  zoom_ = normal_.scale;
}

/// The first selection waits until here, when the rest of its page has woken.
void Selectable::Present() {
  // The wish from OnEnable stays until the control is usable. After that, a first control asks
  // again in any Present that finds nothing selected.
  if ((wantsSelection_ || (first_ && !EventSystem::Selected())) && IsUsable()) {
    wantsSelection_ = false;
    EventSystem::SelectFirst(*this);
  }
  const ControlLook& look = Look();
  ShowLook(look.sprite, IsSelected());
  // At a rate of 0.35 a zoom from 1 to 1.2 goes to 1.07, then 1.1155. Such steps only come nearer,
  // so the last thousandth is closed at once.
  zoom_ = std::abs(zoom_ - look.scale) < 1e-3f ? look.scale : Lerp(zoom_, look.scale, kZoomRate);
  // Counted down after the look was chosen, so a blink of 6 lasts for six calls of Present.
  if (blinkFrames_ > 0) --blinkFrames_;
}

void Selectable::OnDisable() {
  held_ = false;
  blinkFrames_ = 0;
  if (IsSelected()) EventSystem::SetSelected(nullptr);
  // The empty sprite lifts the override, and the image shows its own sprite again.
  ShowLook({}, false);
}

void Selectable::Blink() { blinkFrames_ = kBlinkFrames; }

const ControlLook& Selectable::Look() const {
  // The order ranks the looks: disabled over pressed over selected. A group that forbids use does
  // not bring the disabled look, as only the control's own flag is read.
  if (!interactable_) return disabled_;
  if (held_ || blinkFrames_ > 0) return pressed_;
  return IsSelected() ? selected_ : normal_;
}

bool Selectable::GroupsAllowUse() const {
  for (const Object* object = Self(); object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    // One enabled group that forbids use is enough, at any height; a disabled group has no say.
    if (group && group->Enabled() && !group->Interactable()) return false;
  }
  return true;
}

void Selectable::ShowLook(Sprite sprite, bool marked) {
  if (image_) image_->SetOverrideSprite(sprite);
  if (marker_) marker_->SetActive(marked);
}

}  // namespace Engine
