/*
 * Checks that the title scene's Play button is clicked exactly once by a pointer press, the Return
 * key or a controller button. Key and pad events carry no position, so the scene must direct them
 * to Play by itself.
 */
#include "app/components/component_table.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "support/engine_test.h"

namespace Drov {
namespace {

using namespace Engine;

class TitleScene : public Testing::EngineTest {
 protected:
  TitleScene() : EngineTest({.packFolder = DROV_PACKS}) { RegisterGameComponents(); }
};

TEST_F(TitleScene, PlayAnswersToMouseKeyboardAndController) {
  constexpr Vec2 kOnButton{0.34f, 0.86f};
  const std::pair<RawEvent, RawEvent> presses[] = {
      {FingerEvent{FingerEvent::Kind::Down, kOnButton},
       FingerEvent{FingerEvent::Kind::Up, kOnButton}},
      {KeyEvent{Key::Return, true}, KeyEvent{Key::Return, false}},
      {PadButtonEvent{0, PadControl::Action1, true}, PadButtonEvent{0, PadControl::Action1, false}},
  };
  Input::Inject(PadAttachEvent{});
  for (const auto& [down, up] : presses) {
    // Loading again for each device keeps one press from affecting the next.
    Scenes::Load("Engagement");
    Step(5);
    Button* play = World::FindNamed("Play")->Get<Button>();
    int clicks = 0;
    play->OnClick.Subscribe(play, [&clicks] { ++clicks; });

    Input::Inject(down);
    Input::Inject(up);
    Step(3);
    // The variant's index tells which kind of event failed: pointer, key or pad.
    EXPECT_EQ(clicks, 1) << "event kind " << down.index();
  }
}

}  // namespace
}  // namespace Drov
