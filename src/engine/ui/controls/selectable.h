#pragma once

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/actions.h"

namespace Engine {

class Image;

/// How a control appears in one of its states.
struct ControlLook {
  static void Describe(Fields<ControlLook>& fields);

  /// Replaces the sprite of the control's image, if set.
  Sprite sprite;
  /// These two apply to the control and everything below it.
  Color color;
  float scale = 1;
};

/// A control that can be selected, and pressed anywhere in its object's rectangle.
class Selectable : public Component {
 public:
  /// `Automatic` goes to the named neighbour or else to the nearest control in that direction, and
  /// `Explicit` only to named neighbours. With `None` it is for pointers alone and never selected.
  ENGINE_MEMBER_ENUM(Navigation, Automatic, Explicit, None);

  static void Describe(Fields<Selectable>& fields);

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  /// It is enabled, showing and interactable, and so is every group around it.
  bool IsUsable() const;
  bool IsNavigable() const { return navigation_ != Navigation::None; }
  /// It takes the selection when it is enabled, and gets it back when nothing has it.
  bool IsFirst() const { return first_; }

  bool IsSelected() const;
  void Select();
  /// Where the selection goes from here, or null. `direction` is a unit step along one axis.
  Selectable* Neighbour(Vec2 direction) const;

  Event<> OnSelected;
  Event<> OnDeselected;

  // For drawing.
  float Zoom() const { return zoom_; }
  Color Tint() const { return Look().color; }

  // For the event system. Points are world positions.
  void NoteSelection(bool selected);
  void SetHeld(bool held) { held_ = held; }
  virtual void Move(Vec2 direction);
  /// Submit, or a tap. Returns whether the control has a use for it.
  virtual bool Press() { return false; }
  virtual bool Drags() const { return false; }
  virtual void DragTo(Vec2 /*point*/) {}

  void OnEnable() override;
  void Present() override;
  void OnDisable() override;

 protected:
  /// Shows the pressed look for a moment.
  void Blink();

 private:
  const ControlLook& Look() const;
  bool GroupsAllowUse() const;
  void ShowLook(Sprite sprite, bool marked);

  bool interactable_ = true;
  bool first_ = false;
  Navigation navigation_ = Navigation::Automatic;
  Handle<Selectable> left_, right_, up_, down_;
  /// The object's own image unless set.
  Handle<Image> image_;
  /// Active only while the control is selected.
  Handle<Object> marker_;
  ControlLook normal_, selected_, pressed_, disabled_;
  Actions onSelect_, onDeselect_;

  bool wantsSelection_ = false;
  bool held_ = false;
  int blinkFrames_ = 0;
  float zoom_ = 1;
};

}  // namespace Engine
