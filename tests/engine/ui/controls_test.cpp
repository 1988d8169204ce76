/*
 * Plays keys, gamepad-style moves, touches and mouse hovering into a menu built from JSON, and
 * checks which control is selected and which buttons were clicked. The fixture binds the input
 * actions to the menu's input module and collects the names of clicked buttons in order. The
 * selection is static in EventSystem, so it is shared by whatever pages are open.
 */
#include <fmt/format.h>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/controls/input_module.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "support/input_test.h"

namespace Engine {
namespace {

// Touch positions are fractions of the window with y going down, while controls are placed from
// the centre with y going up. At 1280 by 720, a button at (0, 180) is 180 from the top, which
// gives 0.25.
constexpr Vec2 kPlay{0.5f, 0.25f};
constexpr Vec2 kQuit{0.5f, 0.75f};

/// Play, a locked button, a slider and Quit in a column; Quit opens a question over them.
constexpr const char* kMenu = R"({"components": {"Canvas": {}, "InputModule": {}}, "children": [
  {"name": "Play", "extends": "ui/Button", "position": [0, 180],
   "components": {"Button": {"first": true}}},
  {"name": "Locked", "extends": "ui/Button", "position": [0, 90],
   "components": {"Button": {"interactable": false}}},
  {"name": "Volume", "extends": "ui/Slider", "components": {"Slider": {"value": 5}}},
  {"name": "Quit", "extends": "ui/Button", "position": [0, -180], "components": {"Button": {
    "down": "#Play", "onClick": {"call": "Object.SetActive", "target": "#Ask", "with": true}}}},
  {"name": "Help", "extends": "ui/RoundButton", "position": [400, 180],
   "components": {"Button": {"navigation": "None"}}},
  {"name": "Ask", "active": false, "components": {"Image": {"blocks": true}}, "children": [
    {"name": "No", "extends": "ui/Button", "position": [-400, 0], "components": {"Button": {
      "first": true, "onClick": {"call": "Object.SetActive", "target": "..", "with": false}}}}]}]})";

class ControlsTest : public Testing::InputTest {
 protected:
  ControlsTest() {
    submit.AddBindings({Key::Return});
    left.AddBindings({Key::LeftArrow, PadControl::DPadLeft});
    right.AddBindings({Key::RightArrow, PadControl::DPadRight});
    down.AddBindings({Key::DownArrow, PadControl::DPadDown});
    up.AddBindings({Key::UpArrow, PadControl::DPadUp});
    menu->Get<InputModule>()->Bind({.submit = &submit, .move = &move});
    // Inactive buttons are included so that No is recorded as well, though its page is still
    // closed.
    for (Button* button : menu->GetAllInChildren<Button>(Include::Inactive)) {
      button->OnClick.Subscribe(menu, [this, button] { clicks += button->Name() + " "; });
    }
    // A first frame lets the button marked as first become selected.
    Step();
  }

  static std::string Selected() {
    return EventSystem::Selected() ? EventSystem::Selected()->Name() : "";
  }

  // The order matters: move is built from the four directions, and slider is looked up in menu.
  InputAction submit{"Submit"}, left{"Left"}, right{"Right"}, down{"Down"}, up{"Up"};
  TwoAxisAction move{left, right, down, up};
  Object* menu = Spawn(kMenu);
  Slider* slider = menu->GetInChildren<Slider>();
  std::string clicks;
};

TEST_F(ControlsTest, KeysWalkTheUsableControls) {
  EXPECT_EQ(menu->Find("Play")->Get<Image>()->ShownSprite().Name(), "ui/button_selected");
  // Up finds nothing above Play, and right does not reach Help, whose navigation is off. Down
  // skips the locked button, and from Quit it follows the explicit link back to Play.
  const std::pair<Key, const char*> steps[] = {{Key::UpArrow, "Play"},
                                               {Key::RightArrow, "Play"},
                                               {Key::DownArrow, "Volume"},
                                               {Key::DownArrow, "Quit"},
                                               {Key::DownArrow, "Play"}};
  for (const auto& [key, name] : steps) {
    Hit(key);
    EXPECT_EQ(Selected(), name);
  }
  Hit(Key::Return);
  EXPECT_EQ(clicks, "Play ");
}

TEST_F(ControlsTest, OnlyATouchThatStaysOnAUsableButtonClicksIt) {
  // The locked button is at 90, which is 0.375 from the top.
  Tap({0.5f, 0.375f});
  // The edge of Play lies between 0.18 and 0.2, so this touch begins on the button and lifts off
  // it, and the next does the reverse.
  Drag({0.5f, 0.2f}, {0.5f, 0.18f});
  Drag({0.5f, 0.18f}, {0.5f, 0.2f});
  Play({FingerEvent{Finger::Down, kPlay}, FingerEvent{Finger::Cancel, kPlay}});
  EXPECT_EQ(clicks, "");

  Tap(kPlay);
  // Help is 400 right of the centre: (640 + 400) / 1280 is 0.8125. It can be clicked, but without
  // navigation it does not take the selection.
  Tap({0.8125f, 0.25f});
  EXPECT_EQ(clicks, "Play Help ");
  EXPECT_EQ(Selected(), "Play");
}

TEST_F(ControlsTest, SwipesAndTheMouseMoveTheSelectionWithoutClicking) {
  // The swipe begins on Quit, yet it moves the selection one step down from Play instead of
  // clicking.
  Drag(kQuit - Vec2{0, 0.04f}, kQuit + Vec2{0, 0.04f});
  EXPECT_EQ(Selected(), "Volume");
  Play({HoverEvent{kQuit}});
  EXPECT_EQ(Selected(), "Quit");
  EXPECT_EQ(clicks, "");
}

TEST_F(ControlsTest, ASliderIsDraggedAndSteppedWithinItsLimits) {
  std::vector<float> values;
  slider->OnValueChanged.Subscribe(menu, [&](float value) { values.push_back(value); });
  // The finger leaves the slider downwards and still drags it; only the horizontal way counts.
  Drag({0.5f, 0.5f}, {0.452f, 0.9f});
  EXPECT_EQ(Selected(), "Volume");
  Drag({0.452f, 0.5f}, {0.95f, 0.5f});
  Hit(Key::RightArrow);
  Hit(Key::LeftArrow);
  // The second drag goes past the end and stops at 10. The right arrow there changes nothing and
  // so sends no value.
  EXPECT_THAT(values, testing::ElementsAre(3, 10, 9));
}

TEST_F(ControlsTest, AHeldKeyRepeatsAfterAPauseEvenWhileTheGameIsPaused) {
  Time::SetScale(0);
  slider->Select();
  Play({KeyEvent{Key::RightArrow, true}});
  StepSeconds(0.3f);
  // The press itself makes one step, and 0.3 s is too short for a repeat. By 0.55 s two repeats
  // have followed, although game time stands still.
  EXPECT_EQ(slider->Value(), 6);
  StepSeconds(0.25f);
  EXPECT_EQ(slider->Value(), 8);
}

TEST_F(ControlsTest, APageThatCoversAnotherTakesAllInputUntilItCloses) {
  Tap(kQuit);
  EXPECT_EQ(Selected(), "No");
  EXPECT_THAT(EventSystem::Pressable(), testing::ElementsAre(menu->Find("#No")->Get<Button>()));
  // Play is covered by the open page, so this tap and the arrow after it have no effect, and
  // Return reaches No.
  Tap(kPlay);
  Hit(Key::RightArrow);
  Hit(Key::Return);
  EXPECT_EQ(clicks, "Quit No ");
  // Once the page is closed, the selection goes back to the button that opened it.
  EXPECT_EQ(Selected(), "Quit");
}

TEST_F(ControlsTest, AnArrowGoesToTheNearestControlThatWayAndNotAcrossAHole) {
  // Only the children are hidden: the menu itself stays active because its input module handles
  // the keys.
  for (Object* child : menu->Children()) child->SetActive(false);
  std::string grid = R"({"components": {"Canvas": {}}, "children": [)";
  for (int i = 0; i < 9; ++i) {
    if (i == 4) continue;
    grid += fmt::format(R"({{"name": "{}", "extends": "ui/Button", "position": [{}, {}]}},)",
                        static_cast<char>('A' + i), (i % 3 - 1) * 400, (1 - i / 3) * 100);
  }
  // Replaces the comma after the last cell with the end of the list.
  grid.back() = ']';
  Object* cells = Spawn(grid + "}");
  Step();
  // A B C
  // D   F
  // G H I
  const std::tuple<const char*, Key, const char*> steps[] = {
      {"B", Key::DownArrow, "D"}, {"H", Key::UpArrow, "D"},    {"D", Key::RightArrow, "B"},
      {"A", Key::DownArrow, "D"}, {"G", Key::RightArrow, "H"}, {"I", Key::UpArrow, "F"}};
  for (const auto& [from, key, to] : steps) {
    cells->Find(from)->Get<Selectable>()->Select();
    Hit(key);
    EXPECT_EQ(Selected(), to) << "from " << from;
  }
}

TEST_F(ControlsTest, APageGivesTheSelectionBackToItsOpenerWhenItClosesWhileTheOpenerShows) {
  for (Object* child : menu->Children()) child->SetActive(false);
  // Each button hides its own page before showing the other, so the opener is already hidden when
  // the new page appears.
  Object* pages = Spawn(R"({"components": {"Canvas": {}}, "children": [
    {"name": "Main", "children": [
      {"name": "A", "extends": "ui/Button", "position": [0, 100],
       "components": {"Button": {"first": true}}},
      {"name": "B", "extends": "ui/Button", "components": {"Button": {"onClick": [
        {"call": "Object.SetActive", "target": "#Main", "with": false},
        {"call": "Object.SetActive", "target": "#Sub", "with": true}]}}}]},
    {"name": "Sub", "active": false, "children": [
      {"name": "Back", "extends": "ui/Button", "components": {"Button": {"first": true, "onClick": [
        {"call": "Object.SetActive", "target": "#Sub", "with": false},
        {"call": "Object.SetActive", "target": "#Main", "with": true}]}}}]}]})");
  Step();
  Hit(Key::DownArrow);
  Hit(Key::Return);
  EXPECT_EQ(Selected(), "Back");
  Hit(Key::Return);
  // Main would start at A, so B shows that the selection was given back and not chosen afresh.
  EXPECT_EQ(Selected(), "B");

  // Closed along with its opener, the page leaves no way back behind.
  Hit(Key::Return);
  pages->Find("#Sub")->SetActive(false);
  pages->Find("#Main")->SetActive(false);
  Step();
  pages->Find("#Main")->SetActive(true);
  Step();
  // Sub was closed while Main was hidden too, so Main opens with its first button.
  EXPECT_EQ(Selected(), "A");
}

TEST_F(ControlsTest, AHiddenCanvasTakesNoInput) {
  // The object stays active and only its canvas is off, which is enough to shut out touches and
  // keys.
  menu->Get<Canvas>()->SetEnabled(false);
  Tap(kPlay);
  Hit(Key::Return);
  EXPECT_EQ(clicks, "");
}

TEST_F(ControlsTest, AClickMayDestroyItsOwnMenu) {
  // Subscribed after the fixture's own callback, so the click is recorded before the menu is
  // destroyed in the middle of the button's event. The second tap finds nothing to click.
  menu->Find("Play")->Get<Button>()->OnClick.Subscribe(slider, [&] { menu->DestroyNow(); });
  Tap(kPlay);
  Tap(kPlay);
  EXPECT_EQ(clicks, "Play ");
  EXPECT_EQ(Selected(), "");
}

}  // namespace
}  // namespace Engine
