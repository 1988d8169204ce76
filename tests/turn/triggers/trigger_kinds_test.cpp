/*
 * Sets out events of different kinds, each saying one line, and moves the hero to find out when
 * they start and when they must stay silent. A counter of starts runs beside the dialog checks, so
 * an event that starts unseen is noticed too. Positions are local to a room, which is 15 cells
 * wide. Later tests cover areas, objects that are shown or hidden, and restarts in the middle of
 * an event.
 */
#include "core/save/game_save.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "map/level/map_controller.h"
#include "presentation/hud/hud_controller.h"
#include "support/game/event_test.h"
#include "turn/skills/skill_map.h"
#include "turn/triggers/interaction_trigger_manager.h"
#include "turn/triggers/kinds/button_interact_trigger.h"

namespace {

using namespace Drov;

const std::vector<std::string> kHall = {"###############",  //
                                        "#H............#",  //
                                        "#.............#"};
// The hero passes the checkpoint c at 6 on his way right, and passing is enough to set it. The
// last free cell of the second room is 28, which is 13 in that room's own terms.
const std::vector<std::string> kTwoRooms = {"##############################",  //
                                            "#H....c.......OO.............#"};

/// An event of that template that says one line.
std::string Talk(const std::string& kind, const std::string& position,
                 const std::string& components = "") {
  // The position is JSON text such as [13, 7]. Extra components follow the dialog action and are
  // given without a leading comma.
  return R"({"extends": "triggers/)" + kind + R"(", "position": )" + position +
         R"(, "components": {"DialogTriggerAction": {"id": "one"})" +
         (components.empty() ? "" : ", " + components) + "}}";
}

class Triggers : public Testing::EventTest {
 protected:
  Triggers() {
    // Subscribing in the constructor comes before any stage is set, so events that start during
    // staging are counted as well.
    InteractionTriggerManager::OnInteractionTriggerStart.Subscribe(&listener_,
                                                                   [this] { ++starts; });
  }

  // Fails if no line is showing, and its tap closes the line, so each call accounts for exactly
  // one dialog.
  void HearLine() { Do("expect /overlay \"InteractionDialog\"\nexpect /locked true\ntap"); }
  void ExpectFree() { Do("expect /overlay null\nexpect /locked false"); }

  int starts = 0;

 private:
  Engine::Tracked listener_;
};

TEST_F(Triggers, OpeningEventsPlayOnceAVisitToTheLevel) {
  Stage(kTwoRooms, {Talk("on_entry", "[0, 0]"), Talk("on_entry", "[0, 0]")});
  HearLine();
  Do("right right\nexpect /room 1");
  HearLine();
  // Both rooms are entered a second time here, and neither may speak again.
  Do("left\nexpect /room 0\nright\nexpect /room 1");
  ExpectFree();
  EXPECT_EQ(starts, 2);
}

TEST_F(Triggers, TheLevelsOpeningIsSkippedAfterACheckpoint) {
  Stage(kTwoRooms, {Talk("on_level_start", "[0, 0]",
                         R"("InteractionTriggerManager": {"resetTriggerOnRestart": true})")});
  HearLine();
  // A full restart brings the opening back, as the reset flag asks. The retry below, which puts
  // the hero at the checkpoint at 6, must not.
  Level().RestartAll();
  Do("wait 0.1\nsettle");
  HearLine();
  Do("right");
  Level().RetryCheckpoint();
  Do("settle\nexpect /hero/x 6");
  ExpectFree();
  EXPECT_EQ(starts, 2);
}

TEST_F(Triggers, ACellCountsOnlyWhereTheHeroStopsOrSetsOut) {
  // The first event lies in the middle of the slide, at 7, and must never start. The last one
  // waits for the hero to leave 13,6.
  Stage(kHall, {Talk("on_cell", "[7, 7]") + "," + Talk("on_cell", "[13, 7]") + "," +
                Talk("on_leaving_cell", "[13, 6]")});
  Do("right\nexpect /hero/x 13");
  HearLine();
  // He stops at 13,6 after the first down. The second down and the right run into walls, and a
  // move that goes nowhere does not count as leaving.
  Do("down down right");
  EXPECT_EQ(starts, 1);
  Do("left\nexpect /hero/x 1");
  HearLine();
  // Repeats both the stop at 13,7 and the departure from 13,6, and neither event plays twice.
  Do("up right down left");
  EXPECT_EQ(starts, 2);
}

TEST_F(Triggers, SignsAreReadFromTheCellInFrontAndTombstonesOnce) {
  Stage(kHall, {Talk("sign", "[1, 8]") + "," + Talk("tombstone_cat", "[13, 8]") + "," +
                Talk("on_level_start", "[0, 0]")});
  HearLine();
  // Drops the opening line from the count, so that what follows counts readings alone.
  starts = 0;
  const Engine::Object* tip = Hud().Self()->Find("#Interact");
  // A sign can be read again and again, and the tip must be back before each reading.
  for (int reading = 0; reading < 2; ++reading) {
    EXPECT_TRUE(tip->ActiveSelf());
    Do("tap");
    HearLine();
  }
  // One cell further down the sign is no longer in front of him, so the tap does nothing.
  Do("down tap");
  EXPECT_FALSE(tip->ActiveSelf());
  EXPECT_EQ(starts, 2);

  EXPECT_TRUE(Find("Tombstone")->Find("Marker")->ActiveSelf());
  Do("up right tap");
  HearLine();
  // The tombstone has been read, so this tap adds no start, and both its tip and its marker are
  // gone.
  Do("tap");
  EXPECT_EQ(starts, 3);
  EXPECT_FALSE(tip->ActiveSelf());
  EXPECT_FALSE(Find("Tombstone")->Find("Marker")->ActiveSelf());
}

TEST_F(Triggers, ConditionsWaitForTheFightAndTheDoor) {
  Stage({"###############",  //
         "#H....Z.......D"},
        {R"({"extends": "doors/parts/wooden/icon", "name": "Icon", "position": [13, 7]},)" +
         Talk("sign", "[1, 8]") + "," +
         Talk("on_cell", "[1, 7]", R"("InteractionTriggerManager": {"doorsOpened": ["#Icon"]})")},
        {{'Z', {14, R"("type": "6")"}}});
  // He already stands before the sign and on the event's cell, but the enemy is alive and the door
  // shut.
  Do("tap left");
  EXPECT_EQ(starts, 0);
  // Killing the enemy opens the door, which meets both conditions. Coming back to 1,7 starts the
  // cell's event, and the tap after it reads the sign.
  Do("right\nexpect /doors/0/open true\nleft");
  HearLine();
  Do("tap");
  HearLine();
}

TEST_F(Triggers, AnAreaWakesAnEventOnceAndAdjoiningAreasAreOne) {
  // The two boxes are 0.8 in size and lie one cell apart, so there is a gap of 0.2 between them
  // that the hero crosses.
  Stage(kHall, {Talk("on_enable", "[0, 0]") + R"(,
    {"name": "Lamp", "components": {"Animator": {"graph": "story/nod"}}},
    {"components": {"OnAreaObjectActivator": {"objectsToActivate": ["#OnEnable", "#Lamp"]}},
     "children": [
       {"position": [13, 7], "components": {"BoxCollider": {"size": 0.8}, "AreaDetectionHandler": {}}},
       {"position": [13, 6], "components": {"BoxCollider": {"size": 0.8}, "AreaDetectionHandler": {}}}]})"});
  struct Counter : Engine::Component {
    void OnEnable() override { ++count; }
    int count = 0;
  };
  const Counter* shown = Find("Lamp")->Add<Counter>();
  Do("right");
  HearLine();
  // Going from one area to the other must not hide the lamp and show it again, so the count stays
  // at 1.
  Do("down up");
  EXPECT_EQ(shown->count, 1);
  Do("left");
  EXPECT_FALSE(Find("Lamp")->ActiveSelf());
  Do("right");
  EXPECT_EQ(shown->count, 2);
  // The lamp is shown anew on the second visit, while the event woken with it has had its one
  // turn.
  EXPECT_EQ(starts, 1);
}

TEST_F(Triggers, AnObjectPlaysItsStateEachTimeItIsShown) {
  Stage(kHall, {R"({"extends": "story/pim", "name": "Pim", "components": {
    "OnEnableAnimationTrigger": {"animator": ".", "animationState": "victory"}}})"});
  Engine::Object* pim = Find("Pim");
  // The second round shows that the state is played at each showing and not just at the first.
  for (int showing = 0; showing < 2; ++showing) {
    pim->SetActive(false);
    pim->SetActive(true);
    // Read before any frame has passed, so the state must be entered by the showing itself.
    EXPECT_EQ(pim->Get<Engine::Animator>()->CurrentState(), "victory");
    Do("wait 0.5");
    EXPECT_EQ(pim->Get<Engine::Animator>()->CurrentState(), "idle");
  }
}

TEST_F(Triggers, ASecondStartIsIgnoredWhileTheSequenceRuns) {
  Stage(kTwoRooms,
        {R"({"extends": "triggers/at_once"})",
         Talk("on_room_change", "[0, 0]", R"("InteractionTriggerManager": {"lockInput": true})")});
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(GameManager::Instance()->InteractingWithTrigger()) << "no actions: over at once";
  Do("right right");
  HearLine();
  ExpectFree();
  EXPECT_EQ(starts, 2);
}

TEST_F(Triggers, TheNinjaSuitChoosesObjectsAndEvents) {
  Stage(kTwoRooms,
        {"", R"({"name": "Plain"}, {"name": "Suited"}, {"components": {
          "NinjaSuitObjectActivator": {"defaultObject": "#Plain", "suitObject": "#Suited"}}},)" +
                 Talk("on_entry", "[0, 0]",
                      R"("NinjaSuitTriggerValidator": {"inverseBehaviour": true})") +
                 "," + Talk("on_cell", "[13, 7]", R"("NinjaSuitTriggerValidator": {})")});
  // The suit is added after staging but before he enters the second room, where the choice is
  // made.
  GameSave::CurrentGame().Skills.AddUnique(static_cast<int>(SkillMap::NINJA_SUIT));
  Do("right right");
  // The inverted check silences the entry event for a hero with the suit, while the plain check on
  // the cell lets its event speak.
  ExpectFree();
  EXPECT_TRUE(Find("Suited")->ActiveSelf());
  EXPECT_FALSE(Find("Plain")->ActiveSelf());
  Do("right");
  HearLine();
}

TEST_F(Triggers, ASecretIsAnnouncedOnceAndStaysOpenUntilTheLevelIsRestarted) {
  Stage(kTwoRooms, {R"({"extends": "triggers/secret", "position": [13, 7],
                        "components": {"BoxCollider": {"size": 0.8}}})"});
  const Engine::Object* tip = Hud().Self()->Find("#Secret");
  EXPECT_TRUE(Find("Cover")->ActiveSelf());
  Do("right");
  EXPECT_TRUE(tip->ActiveSelf());
  // The tip has had time to go, and he has left the room and come back, yet the cover must stay
  // off.
  Do("wait 6\nright left\nexpect /room 0");
  EXPECT_FALSE(tip->ActiveSelf());
  EXPECT_FALSE(Find("Cover")->ActiveSelf());
  Level().RestartAll();
  Do("wait 0.1\nsettle");
  EXPECT_TRUE(Find("Cover")->ActiveSelf());
}

TEST_F(Triggers, ARestartAtAnyMomentLeavesNothingBehind) {
  Stage(kHall, {R"({"extends": "triggers/on_cell", "position": [13, 7], "components": {
    "CameraMoveTriggerAction": {"movePosition": [2, 2], "changeSize": true, "sizeSettings": {"Size": 3}},
    "DialogTriggerAction": {"id": "one", "delay": 0.5},
    "PopupTriggerAction": {"popupChildId": "Slide"}}})"});
  // In the camera's move, the delay, the line, the hand-over and the popup.
  for (const char* moment : {"wait 0.8", "wait 1.6", "settle",
                             "settle\npress Return\nrelease Return\nwait 0.1", "settle\ntap"}) {
    SCOPED_TRACE(moment);
    player.Make("right");
    Do(moment);
    // Proves that the moment falls inside the event. From the second round on it also proves that
    // the restart let the event start again.
    ASSERT_TRUE(GameManager::Instance()->InteractingWithTrigger());
    Level().Restart(false);
    // The wait is longer than the dialog's delay of 0.5, so a step left over from the event would
    // show itself before the checks.
    Do("settle\nwait 2\nexpect /hero/x 1");
    ExpectFree();
    EXPECT_FALSE(GameManager::Instance()->InteractionDialog()->ActiveSelf());
    EXPECT_FLOAT_EQ(Engine::Camera::Main()->OrthographicSize(), 5.75f);
    EXPECT_EQ(Engine::Camera::Main()->Self()->Position(), (Engine::Vec2{7, 4}));
  }
}

}  // namespace
