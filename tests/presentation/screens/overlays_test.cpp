/*
 * Brings up the defeat, victory, shrine and popup overlays by playing or triggering them on each
 * device, then checks what they show and where a tap leads. Helpers take the hero as far as the
 * overlay in question. Victory and popup are looked at both early and once settled, because stars,
 * plaque and closing hint come in over time.
 */
#include "core/scenes/shortcuts.h"
#include "engine/storage/pack.h"
#include "presentation/screens/director/director.h"
#include "support/game/interface_test.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"
#include "turn/triggers/actions/popup_trigger_action.h"

namespace Drov {
namespace {

class OverlaysTest : public Testing::EveryDeviceTest {
 protected:
  void Die() {
    Hero()->ApplyDamage(Hero()->HealthPoints());
    Do("settle\nexpect /overlay \"Defeat\"");
  }
  void WinShrine(const std::string& type) {
    Play({"###############", "#H...........S#"}, {{'S', {15, R"("type": ")" + type + '"'}}},
         R"("shrine": "true")");
    Do("right\nexpect /overlay \"VictoryShrine\"");
  }
  /// Returns as soon as the victory screen has opened.
  void LeaveByTheFinalDoor() {
    Do("wait 1");
    player.Make("down");
    // Gives up after 600 frames without failing by itself; the checks that follow then find the
    // screen missing.
    for (int frame = 0; frame < 600 && !Shows("#Victory"); ++frame) session.Step();
    session.Step(5);
  }
  static std::string Stars() {
    std::string row;
    for (Engine::Object* star : At("#Board/Stars").Children()) {
      row += star->Find("Socket/Gold")->ActiveSelf() ? '*' : '.';
    }
    return row;
  }
  void ExpectTapLeadsToTheMap() {
    player.Make("tap");
    Do("wait 3\nexpect /scene \"00-Main\"");
  }
};
INSTANTIATE_TEST_SUITE_P(, OverlaysTest, Testing::kEveryDevice, Testing::DeviceName);

TEST_P(OverlaysTest, DefeatOffersTheLevelAndThenTheCheckpoint) {
  PlayCorridor();
  Die();
  // No checkpoint has been passed yet, so only the level can be retried. The second death comes
  // after one, and the tap puts the hero back at it, in column 8.
  EXPECT_FALSE(Shows("#RetryCheckpoint"));
  Do("choose RetryLevel\nexpect /hero/x 1\nright");

  Die();
  EXPECT_FALSE(Shows("#RetryLevel"));
  Do("tap\nexpect /overlay null\nexpect /hero/x 8\nleft\nexpect /hero/x 1");
  EXPECT_TRUE(Shows("#PauseButton"));
}

TEST_P(OverlaysTest, VictoryFillsNewStarsInTurnAndShowsOldOnesAtOnce) {
  // Put in place before the level is loaded, so that the room starts with these goals.
  Engine::Assets::Override(Engine::Template::EntryName("rooms/900/Missions"), R"({"components": {
      "MissionsMenu": {"missionsMenu": ["MOVES", "NO_DAMAGE", "DONT_DIE"], "maxMoves": 2}}})");
  PlayCorridor();
  // Three slides break the limit of 2 moves, which keeps the middle star empty. The replay further
  // down needs one slide and fills it.
  Do("right\nleft\nright");
  LeaveByTheFinalDoor();
  EXPECT_EQ(Stars(), "*..");
  player.Make("tap");  // Too early to count.
  Do("settle");
  EXPECT_EQ(Stars(), "*.*");
  EXPECT_EQ(At("#Board/Stars").Child(2)->Find("Name")->Get<Engine::Text>()->GetText(),
            "Untouchable");
  ExpectTapLeadsToTheMap();

  Do("level 900\nright");
  LeaveByTheFinalDoor();
  EXPECT_EQ(Stars(), "***");
}

TEST_P(OverlaysTest, VictoryGivesAGoalBeyondTheStarsAPlaqueThatFillsAfterThem) {
  Engine::Assets::Override(Engine::Template::EntryName("rooms/900/Missions"), R"({"components": {
      "MissionsMenu": {"missionsMenu": ["MOVES", "NO_DAMAGE", "MAX_TIME"], "maxMoves": 2,
                       "maxTime": 20}}})");
  // Missed, then met after a new star, then met in an earlier run.
  struct Run {
    const char* moves;
    const char* stars;
    bool atOnce, afterTheStars;
  };
  // The runs build on each other's progress, so their order matters. Waiting 20 seconds misses the
  // time goal in the first and last run, yet in the last the plaque is full at once, because the
  // run before had met it.
  for (const auto& [moves, stars, atOnce, afterTheStars] :
       {Run{"right left right\nwait 20", "*.*", false, false},
        {"right", "***", false, true},
        {"right\nwait 20", "***", true, true}}) {
    SCOPED_TRACE(moves);
    PlayCorridor();
    Do(moves);
    LeaveByTheFinalDoor();
    Engine::Object& plaque = At("#Board/Goals/Third");
    ASSERT_TRUE(plaque.ActiveInHierarchy());
    EXPECT_EQ(plaque.Find("Name")->Get<Engine::Text>()->GetText(), "Race the Candle");
    EXPECT_EQ(plaque.Find("Goal")->Get<Engine::Text>()->GetText(), "00h 00m 20s or less");
    EXPECT_EQ(plaque.Find("Slot/Zevezi")->ActiveSelf(), atOnce);
    Do("settle");
    EXPECT_EQ(Stars(), stars);
    EXPECT_EQ(plaque.Find("Slot/Zevezi")->ActiveSelf(), afterTheStars);
    ExpectTapLeadsToTheMap();
  }
}

TEST_P(OverlaysTest, AShrineShowsItsSkillAndThenItsUse) {
  WinShrine("3");
  EXPECT_TRUE(Shows("#Prizes/GlobalStun"));
  Do("tap");
  EXPECT_TRUE(Shows("#Lessons/GlobalStun"));
  EXPECT_FALSE(Shows("#Prizes"));
  ExpectTapLeadsToTheMap();
}

TEST_P(OverlaysTest, TheSuitHasNoSecondPage) {
  WinShrine("7");
  EXPECT_TRUE(Shows("#Prizes/Suit"));
  // One tap is enough here, where the shrine of type 3 needs two.
  ExpectTapLeadsToTheMap();
}

TEST_P(OverlaysTest, APopupTakesNoTapBeforeItsDelay) {
  PlayCorridor();
  Engine::Object* event = Engine::Object::Create("Event");
  event->Add<PopupTriggerAction>()->DoAction(event->Add<TriggerAction>());
  Do("wait 0.1");
  // Comes before the delay is over, so the popup stays and its closing hint is not yet shown.
  player.Make("tap");
  EXPECT_TRUE(Shows("#TutorialPopup/Punch"));
  EXPECT_FALSE(Shows("#TutorialPopup/Punch/CloseHint"));

  Do("settle");
  EXPECT_TRUE(Shows("#TutorialPopup/Punch/CloseHint"));
  Do("tap\nexpect /overlay null\nright\nexpect /hero/x 13");
}

}  // namespace
}  // namespace Drov
