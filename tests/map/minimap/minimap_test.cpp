#include "core/save/game_save.h"
#include "core/scenes/shortcuts.h"
#include "engine/input/input.h"
#include "map/level/map_controller.h"
#include "map/minimap/minimap_manager.h"
#include "presentation/input/input_locker.h"
#include "presentation/screens/director/director.h"
#include "support/game/combat_test.h"
#include "support/game/game_test.h"
#include "turn/hero/player_controller.h"

namespace Drov {
namespace {

using Minimap = Testing::GameTest;

// A shrine has no map button, but its map is kept like any other, and its rooms are small stages.
TEST_F(Minimap, RetryPutsTheRoomsAndIconsBackAsTheyWereAtTheCheckpoint) {
  Do("level 103\ntap right right right right right down right down right right");
  MinimapRoom& first = *MinimapManager::Tile(0);
  MinimapRoom& second = *MinimapManager::Tile(1);
  const MinimapElementHandler* pushedBefore = first.GetElementByPosition({6, 4});
  const MinimapElementHandler* pushedAfter = second.GetElementByPosition({5, 1});
  ASSERT_TRUE(pushedBefore && pushedAfter);

  Do("right down left left left left left up up up up up right right\nexpect /room 2");
  EXPECT_NE(second.GetElementByPosition({5, 1}), pushedAfter);
  EXPECT_TRUE(MinimapManager::Tile(2)->IsRevealed());

  Do("select\nexpect /room 1");
  EXPECT_EQ(first.GetElementByPosition({6, 4}), pushedBefore);
  EXPECT_EQ(second.GetElementByPosition({5, 1}), pushedAfter);
  EXPECT_EQ(second.GetElementByPosition({2, 2})->State(), ElementState::Collected);
  EXPECT_TRUE(first.IsRevealed() && first.SaveElementsState().RightConnectionRevealed);
  EXPECT_FALSE(second.SaveElementsState().RightConnectionRevealed);
  EXPECT_FALSE(MinimapManager::Tile(2)->IsRevealed());
}

// The first checkpoint of the dojo is in its second room; the third and fourth are forgotten.
TEST_F(Minimap, AfterARetryTheOpenedMapShowsWhatWasKnownAtTheCheckpoint) {
  Do(R"(level 001
        tap tap tap tap tap down tap tap right up right tap right tap tap
        right tap down right up left up tap
        up left left tap tap
        expect /room 3)");
  ASSERT_TRUE(MinimapManager::Tile(4)->IsRevealed() && MinimapManager::Tile(3)->IsRevealed());
  ASSERT_TRUE(MinimapManager::Tile(7)->SaveElementsState().TopConnectionRevealed);
  Hero()->ApplyDamage(1);
  Do("settle\nexpect /overlay \"Defeat\"\nchoose RetryCheckpoint\nexpect /room 7");

  Do("select\nexpect /overlay \"Minimap\"");
  for (const int room : {6, 7}) EXPECT_TRUE(MinimapManager::Tile(room)->IsRevealed()) << room;
  for (const int room : {4, 3}) EXPECT_FALSE(MinimapManager::Tile(room)->IsRevealed()) << room;
  EXPECT_TRUE(MinimapManager::Tile(6)->SaveElementsState().RightConnectionRevealed);
  const MinimapRoom& here = *MinimapManager::Tile(7);
  EXPECT_FALSE(here.SaveElementsState().TopConnectionRevealed);
  EXPECT_TRUE(here.Self()->Find("hero"));
  Do("select\nexpect /overlay null\nexpect /room 7");
}

using Engine::DeviceKind;
using Engine::Key;
using Engine::PadControl;

class MinimapByDevice : public Testing::GameTest, public testing::WithParamInterface<DeviceKind> {
 protected:
  MinimapByDevice() : GameTest({.device = GetParam()}) {}

  void Hold(Key key, PadControl button, int frames) {
    for (const bool down : {true, false}) {
      Engine::Input::Inject(GetParam() == DeviceKind::Keyboard
                                ? Engine::RawEvent(Engine::KeyEvent{key, down})
                                : Engine::PadButtonEvent{0, button, down});
      session.Step(down ? frames : 1);
    }
  }

  void LookEast() {
    if (GetParam() != DeviceKind::Touch) return Hold(Key::RightArrow, PadControl::DPadRight, 20);
    Do("finger down 0.7 0.5\nwait 0.05\nfinger move 0.55 0.5\nwait 0.05\nfinger up 0.55 "
       "0.5\nsettle");
  }

  void ChangeFloor(bool down) {
    if (GetParam() == DeviceKind::Touch) return player.Choose(down ? "FloorDown" : "FloorUp");
    Hold(down ? Key::PageDown : Key::PageUp,
         down ? PadControl::RightBumper : PadControl::LeftBumper, 1);
  }
};

// The level starts in the westernmost room of the middle one of its three floors.
TEST_P(MinimapByDevice, OpensOnTheHeroPansChangesFloorAndCloses) {
  Do("level 008");
  while (Director::Overlay() && !HasFailure()) Do("tap");
  MinimapManager& minimap = *Level().MinimapManager();
  minimap.RevealAllRooms();

  Do("select\nexpect /overlay \"Minimap\"");
  EXPECT_TRUE(GameSave::CurrentGame().MinimapOpened);
  EXPECT_EQ(minimap.CurrentFloorIndex(), 1);
  const Engine::Vec2 onHero = minimap.ViewPosition();

  LookEast();
  const Engine::Vec2 panned = minimap.ViewPosition();
  EXPECT_NEAR(panned.x, onHero.x - 196, 5);
  EXPECT_EQ(panned.y, onHero.y);
  for (int i = 0; i < 5; ++i) LookEast();
  const Engine::Vec2 atEdge = minimap.ViewPosition();
  LookEast();
  EXPECT_EQ(minimap.ViewPosition(), atEdge);

  for (const auto& [down, floor] : {std::pair{false, 0}, {false, 0}, {true, 1}, {true, 2}}) {
    ChangeFloor(down);
    EXPECT_EQ(minimap.CurrentFloorIndex(), floor);
    EXPECT_EQ(minimap.ViewPosition() == atEdge, floor == 1);
  }

  // Nothing of this has reached the hero or the pause menu.
  Do("select\nexpect /overlay null\nexpect /locked false\nexpect /moves 0");

  Do("select");
  EXPECT_EQ(minimap.CurrentFloorIndex(), 1);
  EXPECT_EQ(minimap.ViewPosition(), onHero);
  Do(GetParam() == DeviceKind::Touch ? "cancel" : "start");
  Do("expect /overlay null\nright\nexpect /moves 1");
}

class MapButton : public Testing::CombatTest {
 protected:
  MapButton() : CombatTest({.device = DeviceKind::Touch}) {}
};

// Like the pause, the map waits for the player's turn. Opened as a blow was coming, it lost its
// place on screen to the blow's flash, and closing it then closed the flash in its stead.
TEST_F(MapButton, WaitsUntilTheBlowThatIsComingHasLanded) {
  Fight({"H#", "..W", "#"});
  player.Make("down");
  for (int frame = 0; frame < 120 && !InputLocker::Locked(); ++frame) session.Step();
  ASSERT_TRUE(InputLocker::Locked());
  player.Choose("SelectButton");
  Do("settle\nexpect /locked false\nwait 1\nexpect /overlay null");
  EXPECT_LT(Hero()->HealthPoints(), 10);

  player.Choose("SelectButton");
  Do("expect /overlay \"Minimap\"\ncancel\nexpect /overlay null\nright\nexpect /moves 2");
}

// The map may open while the hero still slides. The victory that his stop brings waits for it to
// close, or takes its place as it would take the pause's; either way the time runs again.
TEST_F(Minimap, GivesWayToTheVictoryThatComesAsItOpens) {
  for (int frames = 0; frames < 14; ++frames) {
    SCOPED_TRACE(frames);
    Play({"###############", "#H.u..........#"}, {{'u', {11, R"("final": "true")"}}});
    player.Make("right");
    session.Step(frames);
    player.Make("select");
    Do("settle");
    if (Director::Overlay()->Name() == DirectorMap::MINIMAP) Do("select");
    Do("expect /overlay \"Victory\"\nexpect /display/speed 1");
  }
}

INSTANTIATE_TEST_SUITE_P(All, MinimapByDevice,
                         testing::Values(DeviceKind::Keyboard, DeviceKind::Touch,
                                         DeviceKind::Controller));

}  // namespace
}  // namespace Drov
