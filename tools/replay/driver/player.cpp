/*
 * Turns named inputs into raw events of the chosen device and steps the session after each one, so
 * that the game sees them one at a time. Make looks an input up in a table and sends a key, a pad
 * button, a swipe or a tap on a control. Choose presses a control by name: a finger touches it
 * directly, while other devices move the selection there, one direction at a time, and then press.
 * The list of plugged controllers, kept by Plug and Unplug, decides which pad sends the buttons.
 */
#include "replay/driver/player.h"

#include <array>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/controls/selectable.h"
#include "replay/driver/errors.h"

namespace Replay {
namespace {

using namespace Engine;
using Pad = PadControl;

// One input on every device. The first of the controls decides what a finger does: if it is empty
// the finger uses the direction, otherwise it looks for the controls.
struct InputMeans {
  std::string_view name;
  Key key;
  Pad button;
  /// For a finger: the way it swipes, or else the controls it looks for, the first by preference.
  Vec2 direction;
  std::array<std::string_view, 2> controls;
};

constexpr InputMeans kInputs[] = {
    {"up", Key::UpArrow, Pad::DPadUp, {0, 1}},
    {"down", Key::DownArrow, Pad::DPadDown, {0, -1}},
    {"left", Key::LeftArrow, Pad::DPadLeft, {-1, 0}},
    {"right", Key::RightArrow, Pad::DPadRight, {1, 0}},
    {"tap", Key::Return, Pad::Action1},
    {"cancel", Key::Backspace, Pad::Action2, {}, {"Back", "Resume"}},
    {"start", Key::Escape, Pad::Start, {}, {"Resume", "PauseButton"}},
    {"select", Key::Tab, Pad::Back, {}, {"SelectButton", "Back"}},
    {"skill1", Key::Key1, Pad::Action3, {}, {"Skill1"}},
    {"skill2", Key::Key2, Pad::Action4, {}, {"Skill2"}},
    {"skill3", Key::Key3, Pad::RightTrigger, {}, {"Skill3"}},
};
// The four directions must stay the first rows of the table, since navigation tries exactly these.
constexpr std::span kDirections = std::span(kInputs).first<4>();

const InputMeans* FindInput(std::string_view name) {
  const auto found = std::ranges::find(kInputs, name, &InputMeans::name);
  return found == std::end(kInputs) ? nullptr : found;
}

/// The frontmost of that name.
const Selectable* FindControl(std::string_view name) {
  const Selectable* found = nullptr;
  for (const Selectable* control : EventSystem::Pressable()) {
    // No break here: a later match replaces an earlier one, which relies on the frontmost control
    // being listed last.
    if (control->Name() == name) found = control;
  }
  return found;
}

/// The first move of the shortest way from one control to another; empty when there is none.
std::string_view FirstMove(const Selectable* from, const Selectable* to) {
  // A breadth-first search. The vector is both the queue and the record of controls already seen,
  // and each entry carries the first move of its way. If "right" leads to B and "down" from B
  // leads to C, then C is stored with "right".
  std::vector<std::pair<const Selectable*, std::string_view>> reached{{from, ""}};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (const InputMeans& move : kDirections) {
      const Selectable* next = reached[i].first->Neighbour(move.direction);
      const auto isNext = [next](const auto& entry) { return entry.first == next; };
      // Skipping the controls already seen is what ends the search when neighbours point back at
      // each other.
      if (!next || std::ranges::any_of(reached, isNext)) continue;
      reached.emplace_back(next, i == 0 ? move.name : reached[i].second);
      if (next == to) return reached.back().second;
    }
  }
  return "";
}

constexpr std::pair<std::string_view, DeviceStyle> kPadStyles[] = {
    {"xbox", DeviceStyle::XboxOne},
    {"playstation", DeviceStyle::PlayStation4},
    {"other", DeviceStyle::NintendoSwitch},
    {"unknown", DeviceStyle::Unknown},
};

}  // namespace

Player::Player(Session& session, DeviceKind device) : session_(session), device_(device) {
  if (device == DeviceKind::Controller) {
    // No step follows, unlike in Plug. A player with another device starts without controllers.
    Input::Inject(PadAttachEvent{0, DeviceStyle::XboxOne});
    pads_.push_back(0);
  }
}

void Player::Plug(std::string_view style) {
  const auto found =
      std::ranges::find(kPadStyles, style, &std::pair<std::string_view, DeviceStyle>::first);
  if (found == std::end(kPadStyles)) {
    throw BadScript(fmt::format("there is no style of controller \"{}\"", style));
  }
  // One above the highest number in use, so plugged controllers never share one: with 0 and 1
  // plugged in the next is 2, and after 1 is unplugged it is 1 again.
  const int pad = pads_.empty() ? 0 : std::ranges::max(pads_) + 1;
  Input::Inject(PadAttachEvent{pad, found->second});
  pads_.push_back(pad);
  session_.Step();
}

void Player::Unplug() {
  if (pads_.empty()) throw BadScript("no controller is plugged in");
  Input::Inject(PadDetachEvent{pads_.back()});
  pads_.pop_back();
  session_.Step();
}

bool Player::IsInput(std::string_view name) { return FindInput(name) != nullptr; }

void Player::Make(std::string_view input) {
  // The name must be one that IsInput accepts, since the result is used without a check for null.
  const InputMeans& means = *FindInput(input);
  if (device_ != DeviceKind::Touch) {
    // Press and release get a step each, so the game has a frame in which the key is down.
    for (const bool down : {true, false}) {
      if (device_ == DeviceKind::Controller && pads_.empty()) {
        throw Failure("no controller is plugged in");
      }
      Input::Inject(device_ == DeviceKind::Keyboard
                        ? RawEvent(KeyEvent{means.key, down})
                        : PadButtonEvent{pads_.back(), means.button, down});
      session_.Step();
    }
  } else if (means.controls[0].empty()) {
    // "up" swipes from (0.5, 0.5) to (0.5, 0.65). "tap" has no direction, so both points are the
    // same and the finger touches the middle of the screen.
    constexpr Vec2 kCentre{0.5f, 0.5f};
    Touch(kCentre, kCentre + means.direction * 0.15f);
  } else if (const auto name = std::ranges::find_if(means.controls, FindControl);
             name != means.controls.end()) {
    // For "cancel" this is "Back" if that can be pressed, and otherwise "Resume".
    Tap(*FindControl(*name));
  }
}

void Player::Choose(std::string_view name) {
  const Selectable* control = FindControl(name);
  if (!control) throw Failure(fmt::format("there is no control \"{}\" to press", name));
  if (device_ == DeviceKind::Touch) {
    Tap(*control);
  } else {
    NavigateTo(*control);
    Make("tap");
  }
}

void Player::NavigateTo(const Selectable& control) {
  constexpr int kMaxMoves = 50;
  // The steps below may destroy the control. The handle is tested for that before each use, and
  // the name is copied now for the error message.
  const Handle<const Selectable> goal = &control;
  const std::string name = control.Name();
  if (!EventSystem::Selected()) session_.Step();  // A page that has just opened selects now.
  for (int moves = 0; !goal || !goal->IsSelected(); ++moves) {
    const Object* selected = EventSystem::Selected();
    const Selectable* from = selected ? selected->Get<Selectable>() : nullptr;
    // The way is worked out anew after every move, from what is really selected, so a move that
    // lands elsewhere than expected does no harm. An empty move means that there is no way, or
    // that the control or the selection is gone.
    const std::string_view move = from && goal ? FirstMove(from, goal) : "";
    if (move.empty() || moves == kMaxMoves) {
      throw Failure(fmt::format("the control \"{}\" cannot be reached with this device", name));
    }
    Make(move);
  }
}

void Player::Tap(const Selectable& control) {
  // Turns pixels into a share of the screen: 320 on a screen 1280 wide becomes 0.25.
  const Vec2 pixel = EventSystem::ScreenBounds(*control.Self()).Center();
  const Vec2 place{pixel.x / Engine::Screen::Size().x, pixel.y / Engine::Screen::Size().y};
  Touch(place, place);
}

/// Both points are in the viewport, whose y grows upwards; a finger's grows downwards.
void Player::Touch(Vec2 from, Vec2 to) {
  const auto send = [this](FingerEvent::Kind kind, Vec2 at) {
    Input::Inject(FingerEvent{kind, {at.x, 1 - at.y}});
    session_.Step();
  };
  send(FingerEvent::Kind::Down, from);
  // A tap is down and up, two steps; a swipe has the move between them, three steps.
  if (to != from) send(FingerEvent::Kind::Move, to);
  send(FingerEvent::Kind::Up, to);
}

}  // namespace Replay
