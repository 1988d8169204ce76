/*
 * Feeds raw device events into the input system and checks what a game sees of them frame by
 * frame. Events are injected in a batch, and each Step then makes one frame of input from the
 * queue. Changes that would hide each other, such as a press and its release, are spread over
 * successive frames, so a batch can take several steps to play out.
 */
#include "support/input_test.h"

#include "engine/input/input_action.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class DeviceTest : public Testing::InputTest {
 protected:
  DeviceTest() {
    right.AddBindings({Key::D, Key::RightArrow, PadControl::DPadRight, PadControl::LeftStickRight});
  }

  /// A letter a frame: Pressed, held, Released or nothing.
  std::string Watch(std::initializer_list<RawEvent> events, int frames) {
    for (const RawEvent& event : events) Input::Inject(event);
    std::string seen;
    for (int i = 0; i < frames; ++i) {
      Step();
      // The order of the tests matters: a control just pressed also counts as held, and would
      // otherwise show as 'h'.
      seen += right.WasPressed() ? 'P' : right.WasReleased() ? 'R' : right.IsPressed() ? 'h' : '.';
    }
    return seen;
  }

  InputAction right{"Right"};
};

TEST_F(DeviceTest, PressesWithinOneFrameAreAllSeen) {
  const KeyEvent down{*KeyFromName("d"), true};
  const KeyEvent up{Key::D, false};
  EXPECT_EQ(Watch({down, up, down, up}, 5), "PRPR.");
}

TEST_F(DeviceTest, AnActionIsHeldUntilItsLastControlIsReleased) {
  EXPECT_EQ(Watch({KeyEvent{Key::D, true}}, 2), "Ph");
  // The second key goes down as the first comes up, so the action sees neither a release nor a new
  // press.
  EXPECT_EQ(Watch({KeyEvent{Key::RightArrow, true}, KeyEvent{Key::D, false}}, 2), "hh");
  EXPECT_EQ(Watch({KeyEvent{Key::RightArrow, false}}, 2), "R.");
}

TEST_F(DeviceTest, AStickHasADeadZoneAndDoesNotChatter) {
  const auto tilt = [](float value) { return PadAxisEvent{3, PadAxis::LeftStickX, value}; };
  EXPECT_EQ(Watch({PadAttachEvent{3}, tilt(0.15f)}, 1), ".");
  EXPECT_EQ(right.Value(), 0);
  // Dipping from 0.62 to 0.58 and back stays one press, so a stick trembling near the threshold
  // does not repeat it.
  EXPECT_EQ(Watch({tilt(0.62f), tilt(0.58f), tilt(0.62f)}, 3), "Phh");
  EXPECT_EQ(Watch({tilt(-1)}, 2), "R.");
}

TEST_F(DeviceTest, ControllersComeAndGo) {
  const Object* listener = Object::Create("Listener");
  std::vector<DeviceStyle> notices;
  const auto note = [&](const InputDevice& device) { notices.push_back(device.style); };
  Input::OnDeviceAttached.Subscribe(listener, note);
  Input::OnDeviceDetached.Subscribe(listener, note);

  Play({PadAttachEvent{1, DeviceStyle::XboxOne}, PadAttachEvent{2, DeviceStyle::PlayStation4},
        PadButtonEvent{2, PadControl::DPadRight, true}});
  EXPECT_EQ(Input::ActiveDevice().style, DeviceStyle::PlayStation4);
  EXPECT_TRUE(right.IsPressed());

  Play({PadDetachEvent{2}});
  // The button was never released by an event; losing its controller has to let go of it.
  EXPECT_FALSE(right.IsPressed());
  // The keyboard takes over although controller 1 is still attached.
  EXPECT_EQ(Input::ActiveDevice().kind, DeviceKind::Keyboard);
  EXPECT_THAT(notices, ElementsAre(DeviceStyle::XboxOne, DeviceStyle::PlayStation4,
                                   DeviceStyle::PlayStation4));
}

TEST_F(DeviceTest, TouchesWithinOneFrameShowEveryPhase) {
  for (const Finger kind : {Finger::Down, Finger::Up, Finger::Down, Finger::Move, Finger::Cancel}) {
    Input::Inject(FingerEvent{kind, {0.25f, 0.25f}});
  }
  std::vector<TouchPhase> phases;
  for (int i = 0; i < 7; ++i) {
    Step();
    for (const Touch& touch : Input::Touches()) {
      phases.push_back(touch.phase);
      // Fingers are given as fractions of the screen from the top, touches in pixels from the
      // bottom: 0.25 * 1280 = 320 and (1 - 0.25) * 720 = 540.
      EXPECT_EQ(touch.position, (Vec2{320, 540}));
    }
  }
  using enum TouchPhase;
  EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Moved, Canceled));
}

TEST_F(DeviceTest, ASwipePressesTheDPadOnceAsSoonAsItIsLongEnough) {
  const auto at = [](Finger kind, float x) { return FingerEvent{kind, {x, 0.5f}}; };
  // A move of 0.01 is too short for a swipe; the next one, 0.05 from the landing, is enough.
  EXPECT_EQ(Watch({at(Finger::Down, 0.5f), at(Finger::Move, 0.51f)}, 3), "...");
  EXPECT_EQ(Watch({at(Finger::Move, 0.55f)}, 3), "PR.");
  // The same finger travels much further but has already had its press.
  EXPECT_EQ(Watch({at(Finger::Move, 0.9f), at(Finger::Up, 0.9f)}, 3), "...");
  // A flick may report nothing between its landing and its lift.
  EXPECT_EQ(Watch({at(Finger::Down, 0.5f), at(Finger::Up, 0.6f)}, 3), ".PR");
}

}  // namespace
}  // namespace Engine
