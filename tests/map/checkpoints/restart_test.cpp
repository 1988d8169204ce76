/*
 * Plays short levels drawn as text and checks what a retry, a full restart or a reload of the
 * level brings back. Restart's tests share a two-room map and, mostly, one route past its
 * checkpoint, so that there is progress to lose. The fixtures drive the game through Do and call
 * Level() directly for the restarts.
 */
#include "core/save/game_save.h"
#include "core/scenes/shortcuts.h"
#include "map/level/map_controller.h"
#include "presentation/screens/director/director.h"
#include "support/game/game_test.h"
#include "turn/hero/player_controller.h"

namespace {

using namespace Drov;

class Restart : public Testing::GameTest {
 protected:
  void SetUp() override {
    // A room is 15 columns wide and the top row is y 8. The c in column 19 is therefore x 4, y 7
    // of the second room, and the k in column 28 is x 13, y 5.
    Play({"##############################",  //
          "#H..s.........OO...c.........#",  //
          "############################z#",  //
          "############################k#"});
  }

  void ReachCheckpointAndGoOn() {
    // Four inputs count as three moves. One of the three was made before the checkpoint, which is
    // the count a retry returns to.
    Do("right right right down\nexpect /hero/key true\nexpect /moves 3");
  }
};

TEST_F(Restart, ACheckpointBringsBackItsRoomItemsAndCountersButKeepsZevezis) {
  ReachCheckpointAndGoOn();
  Level().RetryCheckpoint();
  Do(R"(settle
        expect /room 1
        expect /hero {"x":4,"y":7,"health":10,"alive":true,"sword":true,"key":false,"shield":false}
        expect /moves 1
        expect /zevezis 1
        expect /pickups [{"x":13,"y":5,"picked":false}])");
}

TEST_F(Restart, FromTheStartForgetsAllButTheZevezis) {
  ReachCheckpointAndGoOn();
  Level().RestartAll();
  Do(R"(settle
        expect /room 0
        expect /hero {"x":1,"y":7,"health":1,"alive":true,"sword":false,"key":false,"shield":false}
        expect /moves 0
        expect /zevezis 1
        expect /pickups/0/picked false)");
}

TEST_F(Restart, ADeathIsRememberedAfterTheRetry) {
  ReachCheckpointAndGoOn();
  // The sword has raised the health to 10, so this takes all of it.
  Hero()->ApplyDamage(10);
  Do("settle\nexpect /overlay \"Defeat\"");
  Level().RetryCheckpoint();
  Do("settle\nexpect /hero/health 10\nexpect /hero/sword true");
  EXPECT_TRUE(GameSave::CurrentGame().GetMission("900")->playerDead);
}

TEST_F(Restart, WorksAtEveryMomentOfARoomChange) {
  // Tries 1, 3, 5 and so on up to 35 frames into the change. No checkpoint has been reached by
  // then, so each retry leads to the start, which is also where the next pass has to begin.
  for (int frames = 1; frames < 36; frames += 2) {
    Do("right\npress RightArrow");
    session.Step(frames);
    Do("release RightArrow");
    Level().RetryCheckpoint();
    Do("settle\nwait 1\nexpect /room 0\nexpect /hero/x 1\nexpect /overlay null");
  }
}

using Continuing = Testing::GameTest;

TEST_F(Continuing, PutsTheHeroOnTheStoredCheckpointInEveryRoom) {
  Play({"##############################",  //
        "#H.c##########################",  //
        "#.............OO...c#........#"});
  Do(R"(right
        level 900
        expect /room 0
        expect /hero/x 3
        expect /hero/y 7
        down right right right
        expect /room 1
        level 900
        expect /room 1
        expect /hero/x 4
        expect /hero/y 6)");
}

class GoBanner : public Testing::GameTest {
 protected:
  /// Whether the banner shows within two seconds of what the test has just started.
  bool Greets() {
    // 120 frames are two seconds at 60 frames a second. The arrow key pressed by the caller stays
    // down meanwhile.
    for (int frame = 0; frame < 120; ++frame) {
      session.Step(1);
      const ScreenBehaviour* overlay = Director::Overlay();
      if (overlay && overlay->Name() == DirectorMap::GO) return true;
    }
    return false;
  }
};

TEST_F(GoBanner, GreetsTheStartOfARunOnly) {
  Play({"##############################",  //
        "#H............OO.............#"});
  Do("right\npress RightArrow");
  EXPECT_FALSE(Greets()) << "in the next room";
  Do("release RightArrow\nsettle\nexpect /room 1\npress LeftArrow");
  EXPECT_FALSE(Greets()) << "back in the first room";
  Do("release LeftArrow\nsettle\nexpect /room 0");
  Level().Restart(false);
  EXPECT_TRUE(Greets()) << "after a restart";
}

}  // namespace
