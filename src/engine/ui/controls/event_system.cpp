#include "engine/ui/controls/event_system.h"

#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/hit_map.h"
#include "engine/ui/controls/input_module.h"
#include "engine/ui/controls/interface_listener.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/world_button.h"
#include "engine/ui/layout/rect_transform.h"

namespace Engine::EventSystem {
namespace {

/// A touch that began on a control or on a button in the world.
struct Press {
  int touch = 0;
  Handle<Selectable> control;
  Handle<WorldButton> worldButton;
};

/// A page's first control that took the selection, and the control that had it just before.
struct WayBack {
  Handle<Object> opener;
  Handle<Selectable> first;
};

struct State {
  Handle<Object> selected;
  /// The last control that had the selection, and the frame in which it lost it.
  Handle<Object> lost;
  int lostInFrame = -1;
  /// One for each page that is open over the page it was opened from, the newest last.
  std::vector<WayBack> waysBack;
  std::optional<Handle<Object>> nextSelection;
  bool selecting = false;
  Handle<Selectable> hovered;
  std::vector<Press> presses;
  bool tookSubmit = false;
};

State state;

template <class... Args>
void Notify(const Object& object, void (InterfaceListener::*notice)(Args...), Args... args) {
  for (Component* component : object.GetAll<Component>()) {
    auto* listener = dynamic_cast<InterfaceListener*>(component);
    if (listener && component->IsActiveAndEnabled()) (listener->*notice)(args...);
  }
}

void NotifySelection(const Object* object, bool selected) {
  if (!object) return;
  if (auto* control = object->Get<Selectable>()) control->NoteSelection(selected);
  Notify(*object, selected ? &InterfaceListener::OnSelect : &InterfaceListener::OnDeselect);
}

void SelectIfNavigable(Selectable* control) {
  if (control && control->IsUsable() && control->IsNavigable()) control->Select();
}

/// Returns whether the pointer has come onto something else.
bool Hover(Selectable* control) {
  const Selectable* previous = std::exchange(state.hovered, control);
  if (previous == control) return false;
  if (previous) Notify(*previous->Self(), &InterfaceListener::OnPointerExit);
  if (control) Notify(*control->Self(), &InterfaceListener::OnPointerEnter);
  return true;
}

void BeginPress(const Touch& touch) {
  const HitMap map;
  Press press{touch.id, map.ControlAt(touch.position)};
  if (!map.Covers(touch.position)) press.worldButton = WorldButton::At(touch.position);
  if (!press.control && !press.worldButton) return;
  const bool drags = press.control && press.control->Drags() && press.control->IsUsable();
  Input::ClaimTouch(touch.id, drags);
  state.presses.push_back(press);
  Hover(press.control);
  if (drags) SelectIfNavigable(press.control);
}

/// A swipe that merely starts on a control neither presses nor selects it.
void FollowPress(Selectable& control, const Touch& touch) {
  const bool live = control.IsUsable() && !touch.swiped && touch.phase != TouchPhase::Canceled;
  if (live && touch.phase == TouchPhase::Stationary) return;
  const bool over = live && (control.Drags() || HitMap().ControlAt(touch.position) == &control);
  control.SetHeld(over && !touch.IsOver());
  if (!over) return;
  if (control.Drags()) {
    control.DragTo(Canvas::ToScreen().Inverse().Point(touch.position));
  } else if (touch.phase == TouchPhase::Ended) {
    SelectIfNavigable(&control);
    control.Press();
  }
}

void FollowPress(WorldButton& button, const Touch& touch) {
  const bool lifted = touch.phase == TouchPhase::Ended && !touch.swiped;
  if (lifted && WorldButton::At(touch.position) == &button) button.OnReleasedOver();
}

void UpdatePointers() {
  if (const std::optional<Vec2> mouse = Input::HoverPosition()) {
    Selectable* control = HitMap().ControlAt(*mouse);
    if (Hover(control)) SelectIfNavigable(control);
  }
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) BeginPress(touch);
  }
  for (const Press& press : state.presses) {
    const Touch* touch = Input::FindTouch(press.touch);
    if (touch && press.control) FollowPress(*press.control, *touch);
    if (touch && press.worldButton) FollowPress(*press.worldButton, *touch);
    if (touch && touch->IsOver()) Hover(nullptr);
  }
  std::erase_if(state.presses, [](const Press& press) { return !Input::FindTouch(press.touch); });
}

bool IsPressable(const Selectable* control) { return std::ranges::count(Pressable(), control) > 0; }

Selectable* SelectedControl() {
  Selectable* control = state.selected ? state.selected->Get<Selectable>() : nullptr;
  return control && control->IsActiveAndEnabled() ? control : nullptr;
}

/// When the selected control is covered or out of use, the front page's first control takes it.
bool RecoverSelection() {
  const std::vector<Selectable*> controls = Pressable();
  if (std::ranges::count(controls, SelectedControl()) > 0) return false;
  const auto first = std::find_if(controls.rbegin(), controls.rend(),
                                  [](const Selectable* control) { return control->IsFirst(); });
  if (first != controls.rend()) (*first)->Select();
  return first != controls.rend();
}

/// Forgets the ways back from pages that have closed, and gives the selection back to the control
/// that opened the newest of them, if nothing usable has it (or `always`) and it can take it.
bool ReturnFromClosedPages(bool always) {
  bool returned = false;
  while (!state.waysBack.empty()) {
    const WayBack way = state.waysBack.back();
    if (way.first && way.first->IsActiveAndEnabled()) break;
    state.waysBack.pop_back();
    Selectable* opener = way.opener ? way.opener->Get<Selectable>() : nullptr;
    if (returned || !opener || !opener->IsNavigable() || !IsPressable(opener)) continue;
    if (always || !IsPressable(SelectedControl())) {
      opener->Select();
      returned = true;
    }
  }
  return returned;
}

void Move(Vec2 direction) {
  if (RecoverSelection()) return;
  const Object* selected = state.selected;
  if (Selectable* control = SelectedControl()) control->Move(direction);
  if (selected) Notify(*selected, &InterfaceListener::OnMove, direction);
}

bool Submit() {
  Selectable* control = SelectedControl();
  return control && IsPressable(control) && control->Press();
}

void UpdateNavigation(InputModule& module) {
  if (const Vec2 direction = module.NextMove(); direction != Vec2{}) Move(direction);
  if (module.SubmitWasPressed()) state.tookSubmit = Submit();
  if (module.CancelWasPressed() && state.selected) {
    Notify(*state.selected, &InterfaceListener::OnCancel);
  }
}

}  // namespace

Object* Selected() { return state.selected; }

void SetSelected(Object* object) {
  state.nextSelection = object;
  if (std::exchange(state.selecting, true)) return;
  // Bounded, in case two listeners keep handing the selection to each other.
  constexpr int kMostChanges = 8;
  for (int i = 0; state.nextSelection && i < kMostChanges; ++i) {
    Object* next = *std::exchange(state.nextSelection, std::nullopt);
    Object* previous = std::exchange(state.selected, next);
    if (previous == next) continue;
    if (previous) {
      state.lost = previous;
      state.lostInFrame = Time::Frame();
    }
    NotifySelection(previous, false);
    NotifySelection(next, true);
  }
  state.selecting = false;
}

bool AlreadySelecting() { return state.selecting; }

void SelectFirst(Selectable& first) {
  if (ReturnFromClosedPages(true)) return;
  Object* opener = state.selected;
  if (!opener && state.lostInFrame == Time::Frame()) opener = state.lost;
  if (opener && opener != first.Self()) state.waysBack.push_back({opener, &first});
  first.Select();
}

bool TookSubmit() { return state.tookSubmit; }

std::vector<Selectable*> Pressable() { return HitMap().Reachable(); }

Rect ScreenBounds(const Object& object) {
  return (Canvas::ToScreen() * object.ToWorld()).Bounds(RectOf(object));
}

void Update() {
  state.tookSubmit = false;
  ReturnFromClosedPages(false);
  UpdatePointers();
  if (InputModule* module = InputModule::Current()) UpdateNavigation(*module);
}

void Reset() { state = {}; }

}  // namespace Engine::EventSystem
