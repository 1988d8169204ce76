/*
 * Feeds fingers, keys and a gamepad to InputManager and counts the taps and moves it reports.
 * Finger positions go in as fractions of the screen, while recorded taps are in pixels, so the
 * middle of the 1280 x 720 screen arrives as 640, 360.
 */
#include "presentation/input/input_manager.h"

#include "app/components/component_table.h"
#include "engine/ui/controls/button.h"
#include "presentation/input/input_locker.h"
#include "presentation/input/mobile_button_world.h"
#include "support/input_test.h"

namespace Drov {
namespace {

using namespace Engine;

constexpr Vec2 kMiddle{0.5f, 0.5f};

class InputManagerTest : public Testing::InputTest {
 protected:
  InputManagerTest() {
    RegisterGameComponents();
    const Object* root = Spawn(R"({"extends": "ui/EventSystem",
                                   "components": {"InputManager": {}, "Camera": {}}})");
    InputManager::OnCompleteTouch.Subscribe(
        root, [this](const Touch& touch) { taps.push_back(touch.position); });
    InputManager::OnTouchMoved.Subscribe(root, [this](const Touch&) { ++moves; });
  }

  std::vector<Vec2> taps;
  int moves = 0;
};

TEST_F(InputManagerTest, OnlyAShortTouchThatBeginsAwayFromTheEdgesIsATap) {
  for (const Vec2 edge : {Vec2{0.05f, 0.5f}, {0.1f, 0.5f}, {0.9f, 0.5f}, {0.5f, 0.1f}}) Tap(edge);
  EXPECT_EQ(moves, 0);
  // A fifth of the width, 256 pixels, is a move and no tap. The 0.01 further down, about 13
  // pixels, is reported as a move and still ends as a tap.
  Drag(kMiddle, {0.7f, 0.5f});
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(taps.size(), 0u);
  Drag(kMiddle, {0.51f, 0.5f});
  EXPECT_EQ(moves, 2);
  EXPECT_EQ(taps.size(), 1u);
}

TEST_F(InputManagerTest, FollowsOneFingerUntilItEndsOrIsForgotten) {
  Play({FingerEvent{Finger::Down, kMiddle, 1}});
  Tap({0.25f, 0.5f});
  // Finger 1 is still down here. Once it is forgotten, its Up completes no tap, and a cancelled
  // touch completes none either.
  InputManager::Instance()->ResetCompleteTouch();
  Play({FingerEvent{Finger::Up, kMiddle, 1}});
  Play({FingerEvent{Finger::Down, kMiddle}, FingerEvent{Finger::Cancel, kMiddle}});
  EXPECT_EQ(taps.size(), 0u);
  Tap(kMiddle);
  EXPECT_EQ(taps.size(), 1u);
}

TEST_F(InputManagerTest, ConfirmTapsTheMiddleOfTheScreen) {
  Hit(Key::Return);
  Play({PadAttachEvent{}, PadButtonEvent{0, PadControl::Action1, true}});
  EXPECT_THAT(taps, testing::ElementsAre(Vec2{640, 360}, Vec2{640, 360}));
}

TEST_F(InputManagerTest, WhatAControlTakesIsNoTap) {
  Object* menu = Spawn(R"({"components": {"Canvas": {}}, "children": [
      {"extends": "ui/Button", "components": {"Button": {"first": true}}}]})");
  int clicks = 0;
  menu->GetInChildren<Button>()->OnClick.Subscribe(menu, [&] {
    // The second click closes the menu from within its own key press. That press must still count
    // as taken; only the next one, with no menu left, is a tap.
    if (++clicks == 2) menu->SetActive(false);
  });
  Step();
  Tap(kMiddle);
  Hit(Key::Return);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(taps.size(), 0u);
  Hit(Key::Return);
  EXPECT_EQ(taps.size(), 1u);
}

TEST_F(InputManagerTest, AWorldButtonAnswersOnlyWhileInputIsFree) {
  int presses = 0;
  Spawn(R"({"components": {"BoxCollider": {}, "MobileButtonWorld": {}}})")
      ->Get<MobileButtonWorld>()
      ->SetCallback([&] { ++presses; });
  Tap(kMiddle);
  Drag({0.52f, 0.5f}, {0.535f, 0.5f});
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(taps.size(), 0u);

  // With input locked the button ignores the touch, which then passes as an ordinary tap.
  InputLocker::LockInput();
  Tap(kMiddle);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(taps.size(), 1u);
}

}  // namespace
}  // namespace Drov
