/*
 * Runs a two-room level with three goals and checks which are met, what they pay, how the pause
 * menu shows them and when the run clock goes. The goals come from an overridden template, the
 * counts of the current run from MissionsManager, and the lasting results from the mission entry
 * in the save. Enter starts a new run without clearing that entry, which lets the tests compare
 * several runs.
 */
#include "core/save/game_save.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "engine/scene/template.h"
#include "engine/storage/pack.h"
#include "map/level/map_controller.h"
#include "map/missions/mission_info.h"
#include "map/missions/missions_manager.h"
#include "map/missions/missions_menu.h"
#include "presentation/screens/director/director.h"
#include "support/game/interface_test.h"

namespace {

using namespace Drov;

class Goals : public Testing::InterfaceTest {
 protected:
  Goals() {
    // The override has to be in place before Enter loads the level. Its order also gives the rows
    // of the pause menu: First is MOVES, Second ALL_ELEMENTS and Third MAX_TIME.
    Engine::Assets::Override(Engine::Template::EntryName("rooms/900/Missions"), R"({
      "components": {"MissionsMenu": {
        "missionsMenu": ["MOVES", "ALL_ELEMENTS", "MAX_TIME"], "maxMoves": 2, "maxTime": 10}}})");
    Enter();
  }

  void Enter() {
    Play({"##############################",  //
          "#H............OO.............F",  //
          "#z############################"});
  }
  void Finish() { Do("right right right right\nexpect /overlay \"Victory\""); }
  static const MissionStats& Saved() { return *GameSave::CurrentGame().GetMission("900"); }
};

TEST_F(Goals, AddUpOverSeveralRunsAndAreEachRewardedOnce) {
  Finish();
  const Missions hurried = Missions::COMPLETED | Missions::MOVES | Missions::MAX_TIME;
  EXPECT_EQ(Saved().completedMissions, ToBits(hurried));
  // Three goals met pay one zevezi each; the one on the map was left lying.
  Do("expect /zevezis 3");

  Enter();
  // Fetches the zevezi just below the start. This already uses the two moves allowed, so the run
  // misses MOVES, yet the bit from the first run stays. The total grows by the zevezi and one
  // reward: 3 + 1 + 1 = 5.
  Do("down up");
  Finish();
  EXPECT_EQ(Saved().completedMissions, ToBits(hurried | Missions::ALL_ELEMENTS));
  Do("expect /zevezis 5");
}

TEST_F(Goals, AreMissedBeyondTheirLimits) {
  Do("right left\nwait 10");
  Finish();
  EXPECT_EQ(Saved().completedMissions, ToBits(Missions::COMPLETED));
}

float RunTime() { return MissionsManager::Instance().Time; }

TEST_F(Goals, TheClockStandsStillInAPause) {
  Do("start\nwait 10");
  // The limit of 5 leaves room for time that ran before the pause opened; a clock running on would
  // show at least 10.
  EXPECT_LT(MissionsManager::Instance().Time, 5);
}

TEST_F(Goals, TheClockGoesWhileThePlayerMayMoveButNotWhileTheRoomsChange) {
  float before = RunTime();
  Do("wait 3");
  EXPECT_NEAR(RunTime() - before, 3, 0.05f);

  // Up to the door, and step by step through it into the next room.
  Do("right\npress RightArrow\nwait 0.1\nrelease RightArrow");
  int changing = 0;
  // Ends once a change has been seen and is over. Waiting for the first keeps the loop from
  // stopping before the change has begun, and 600 frames bound it if none comes.
  for (int frame = 0; frame < 600 && !(changing && Level().TransitionEnded()); ++frame) {
    // Asked before the step, because it decides whether the clock may move during that step.
    const bool betweenRooms = Level().EnteringRoom() || !Level().TransitionEnded();
    before = RunTime();
    session.Step();
    if (!betweenRooms) continue;
    ++changing;
    EXPECT_EQ(RunTime(), before) << "frame " << frame << " of the room change";
  }
  // Without this the test would pass even if no frame of a room change had been seen.
  EXPECT_GT(changing, 10);
  Do("settle\nexpect /room 1");
  before = RunTime();
  Do("wait 2");
  EXPECT_NEAR(RunTime() - before, 2, 0.05f);
}

TEST_F(Goals, ThePauseMenuTellsHowFarTheRunHasComeAndGreysWhatItCanNoLongerMeet) {
  struct Row {
    const char* name;
    const char* shows;
  };
  const auto expectRows = [&](std::initializer_list<Row> rows, bool overTheLimits) {
    Do("start\nchoose Stage");
    const Engine::Color grey = GameManager::Instance()->DisabledMissionColor();
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      const std::string path = std::string("#StagePage/Info/Missions/") + row.name;
      // The descriptions are patterns, since the seconds depend on how long the steps before took.
      EXPECT_THAT(TextAt(path + "/MissionDescription"), testing::MatchesRegex(row.shows));
      // Only the limits can be broken.
      const bool greyed = overTheLimits && std::string_view(row.name) != "Second";
      for (const char* text : {"/MissionName", "/MissionDescription"}) {
        EXPECT_EQ(At(path + text).Get<Engine::Text>()->GetColor() == grey, greyed) << text;
      }
    }
    // One cancel leaves the stage page and the other the menu, so that the next moves reach the
    // hero.
    Do("cancel\ncancel");
  };
  expectRows({{"First", "0/2"},
              {"Second", "Collect every Zevezi"},
              {"Third", "00h 00m 0[0-9]s/00h 00m 10s"}},
             false);
  Do("right left right\nwait 10");
  expectRows({{"First", "3/2"},
              {"Second", "Collect every Zevezi"},
              {"Third", "00h 00m 1[0-9]s/00h 00m 10s"}},
             true);
  // A goal once missed stays grey in this level, even when a restart takes the counts back down.
  Level().RestartAll();
  Do("settle");
  expectRows({{"First", "0/2"},
              {"Second", "Collect every Zevezi"},
              {"Third", "00h 00m 0[0-9]s/00h 00m 10s"}},
             true);
}

class RunClock : public Testing::GameTest {};

TEST_F(RunClock, WaitsForTheOpeningDialogueAndTheGoBanner) {
  Do("level 001\nexpect /overlay \"InteractionDialog\"\nwait 20");
  EXPECT_EQ(RunTime(), 0);
  // Stops after 20 taps, so a dialogue that never closes fails at the assertion instead of
  // hanging.
  for (int line = 0; line < 20 && Director::Overlay(); ++line) Do("tap");
  ASSERT_FALSE(Director::Overlay());
  EXPECT_EQ(RunTime(), 0);
  Do("wait 5");
  EXPECT_NEAR(RunTime(), 5, 0.05f);
}

TEST_F(Goals, ADoorNeitherLosesALevelsVictoryNorLendsItToAnother) {
  Finish();
  Enter();
  // Passes the door without finishing. The entry from the first run must keep its goals, and level
  // 901, left unfinished below, must not gain them.
  Do("right right");
  EXPECT_TRUE(MissionInfo::IsComplete(Missions::MOVES, &Saved()));

  Replay::Session::ReplaceMap("901", Testing::TiledMap({"##############################",  //
                                                        "#H............OO.............#"}));
  Do("level 901\nright right");
  const MissionStats& other = *GameSave::CurrentGame().GetMission("901");
  EXPECT_FALSE(other.completed);
  EXPECT_EQ(other.completedMissions, 0);
}

TEST_F(Goals, AreDescribedWithTheirLimits) {
  const auto menu = MissionsMenu::Load("900");
  EXPECT_THAT(MissionInfo::GetMissionInfo(Missions::MAX_TIME, menu.get()).MissionDescription,
              testing::StartsWith("00h 00m 10s "));
  EXPECT_EQ(MissionInfo::GetMapObjectsInfo("900").ElementCount, 1);
}

}  // namespace
