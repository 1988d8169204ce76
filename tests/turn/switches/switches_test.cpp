/*
 * Turns wall switches by stopping the hero beside them and checks the doors, the saved state and
 * the room's art that depend on them. Switches work either in named groups, where the last one
 * opens the door, or in a numbered sequence that a wrong step resets. The later tests leave the
 * room or retry a checkpoint, to see which of these states survive and which are put back.
 */
#include "core/assets/asset_bundle_manager.h"
#include "core/scenes/shortcuts.h"
#include "engine/render/effects/particle_system.h"
#include "engine/storage/pack.h"
#include "map/level/map_controller.h"
#include "support/game/game_test.h"
#include "turn/grid/interactions_manager.h"
#include "turn/triggers/interaction_trigger_manager.h"

namespace Drov {
namespace {

using Switches = Testing::GameTest;

// A and E share the group g, while B stands alone in another. The digits carry their place in a
// sequence, so the order in which they are reached matters.
const Testing::Legend kLegend = {{'A', {11, R"("group": "g", "door_change": "1")"}},
                                 {'B', {11, R"("group": "other", "door_change": "2")"}},
                                 {'E', {11, R"("group": "g", "final": "true")"}},
                                 {'0', {12, R"("order": "0", "door_change": "1")"}},
                                 {'1', {12, R"("order": "1", "door_change": "1")"}},
                                 {'2', {12, R"("order": "2", "door_change": "1")"}},
                                 {'Z', {14, R"("type": "2")"}}};

TEST_F(Switches, AGroupOpensItsDoorWithItsLastSwitchWhateverOtherGroupsDo) {
  Play({"#A#####B#####A#",  //
        "#....H........#",  //
        "#.............D"},
       kLegend);
  int completed = 0;
  InteractionsManager::OnAllSwitchesActivated.Subscribe(&Grid(), [&completed] { ++completed; });
  // The slide right passes beneath B without stopping, which leaves switch 1 off, and the door
  // opens all the same. The closing left and right visit both switches of the finished group again
  // and must not report it complete a second time.
  Do(R"(left
        expect /switches/0 {"x":1,"y":8,"on":true}
        expect /doors/0/open false
        right
        expect /switches/1/on false
        expect /doors/0/open true
        left right)");
  EXPECT_EQ(completed, 1);
}

TEST_F(Switches, AFinalSwitchEndsTheLevelBeforeItsGroupIsComplete) {
  Play({"#E###########A#",  //
        "#....H........#"},
       kLegend);
  // The other switch of the group, at the right end, is still off at this point.
  Do("left\n expect /overlay \"Victory\"");
}

TEST_F(Switches, ASequenceStartsOverAfterAMistakeAndGoesOnAfterAVisitNextDoor) {
  Play({"#0###########1################",  //
        "#....H........##.............#",  //
        "O.............OO.............#",  //
        "#2#####D######################"},
       kLegend);
  // Going down from switch 0 reaches switch 2 while 1 is still missing, and that mistake turns
  // both off. The second try does 0 and 1, leaves through the opening on the right and comes back.
  // Switch 0 must still be on then, so that 2 completes the sequence and opens the door.
  Do(R"(left down
        wait 0.3
        expect /switches/0/on false
        expect /switches/2/on false
        up right
        expect /switches/1/on true
        down right
        expect /room 1
        left
        expect /room 0
        expect /switches/0/on true
        expect /doors/2/open false
        left
        expect /switches/2/on true
        expect /doors/2/open true)");
}

TEST_F(Switches, ASwitchBlinkingAfterAMistakeIsNotSavedAsOn) {
  Play({"#0###########1#",  //
        "#....H........#"},
       kLegend);
  Do("right\n expect /switches/1/on true");
  // The live switch still reads as on while it blinks, so the state to be saved has to be worked
  // out apart from it.
  EXPECT_FALSE(Grid().GetSerializableRoom().Switches[1]->IsActive);
}

TEST_F(Switches, ASequenceIsDeadInARoomWithEnemies) {
  Play({"#0###########1#",  //
        "#....H........#",  //
        "#......Z......#"},
       kLegend);
  Do("left\n expect /switches/0/on false");
}

TEST_F(Switches, AnEnemyWithItsBackToOneIsCutFromWhereTheHeroStands) {
  // The hero is at 11, the enemy at 12 and the switch at 13, so there is no free cell behind the
  // enemy.
  Play({"###############",  //
        "###########HZA#"},
       kLegend);
  Do("right\n expect /enemies/0/active false");
}

TEST_F(Switches, TheRoomsArtFollowsThemAndCelebratesOnlyOnce) {
  // The levers sit at 1,8 and 1,5, the cells of the two A switches in the map below, and that is
  // how each lever finds its switch. The brazier needs Left alone. The cue's own trigger is listed
  // under Right.
  Engine::Assets::Override(Engine::Template::EntryName("rooms/900/90001/Level"), R"({
    "components": {"MapManager": {}},
    "children": [{"children": [
      {"extends": "switches/group", "children": [
        {"extends": "switches/lever", "name": "Left", "position": [1, 8]},
        {"extends": "switches/lever", "name": "Right", "position": [1, 5]}]},
      {"extends": "switches/brazier",
       "components": {"ChangePrefabScript": {"activeSwitches": ["#Left"]}}},
      {"name": "Cue", "components": {"InteractionTriggerManager": {}, "MultiSwitchTriggerActivator": {
        "switchTriggerList": [{"Switch": "#Left"}, {"Switch": "#Right", "Triggers": ["."]}]}}}]}]})");
  Play({"#A############################",  //
        "#....H........OO.............#",  //
        "#.############################",  //
        "#A############################"},
       kLegend);
  AssetBundleManager::BundleCurrentMap = AssetBundleManager::Open("shrines");  // Any pack will do.
  // The level was first built without this bundle, so it is started again before its art is looked
  // up.
  Level().RestartAll();
  Do("settle");
  const auto art = [](const char* path) { return Level().CurrentPrefabLevel()->Find(path); };
  const auto sparks = [&] { return art("#Lit/Sparks")->Get<Engine::ParticleSystem>()->IsAlive(); };
  const auto cued = [&] { return art("#Cue")->Get<InteractionTriggerManager>()->IsActive(); };
  EXPECT_FALSE(art("#Lit")->ActiveSelf());
  EXPECT_FALSE(cued());

  Do("left");
  EXPECT_TRUE(art("#Left/On")->ActiveSelf());
  EXPECT_FALSE(art("#Right/On")->ActiveSelf());
  EXPECT_TRUE(sparks());

  // The key is held and the frames are stepped by hand to look at the room just after the hero is
  // back. A longer wait could let a repeated burst of sparks die out unseen.
  Do("right right\n press LeftArrow");
  while (Level().CurrentRoom() != 0) session.Step();
  session.Step(3);
  EXPECT_TRUE(art("#Lit")->ActiveSelf());
  EXPECT_FALSE(sparks());
  Do("release LeftArrow\n wait 1");
  // Right is still off, as the hero never went down to it. Left being on is enough to wake the
  // trigger listed under Right.
  EXPECT_TRUE(cued());
}

/// The switch is in the first room, and its door in the second.
class DoorNextDoor : public Testing::GameTest {
 protected:
  void SetUp() override {
    Play({"#A############################",  //
          "#..H..........OO.............D",  //
          "#c...........###############.#"},
         kLegend);
  }
  void Retry() {
    Level().RetryCheckpoint();
    Do("settle");
  }
};

TEST_F(DoorNextDoor, StaysOpenWhenTheCheckpointCameAfterTheSwitch) {
  // The switch is turned at 1,7 and the checkpoint just below it is reached afterwards, so the
  // saved state includes the switch.
  Do("left down");
  // With the groups in memory gone, the door in the next room can open only from what the
  // checkpoint kept.
  Grid().ActivatedSwitchGroups().clear();  // As in a game that has been started anew.
  Retry();
  Do(R"(expect /switches/0/on true
        up right right
        expect /room 1
        expect /doors/1/open true)");
}

TEST_F(DoorNextDoor, ShutsAgainWhenTheCheckpointCameBeforeIt) {
  // This path takes the checkpoint at 1,6 first and the switch at 1,7 after it, so the retry has
  // to undo the switch.
  Do("down left up\n expect /switches/0/on true");
  Retry();
  Do("expect /switches/0/on false");
  EXPECT_THAT(Level().DoorsOpen(), testing::IsEmpty());
  EXPECT_THAT(Grid().ActivatedSwitchGroups(), testing::IsEmpty());
}

}  // namespace
}  // namespace Drov
