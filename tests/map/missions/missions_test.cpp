#include "core/save/game_save.h"
#include "engine/scene/template.h"
#include "engine/storage/pack.h"
#include "map/missions/mission_info.h"
#include "map/missions/missions_manager.h"
#include "map/missions/missions_menu.h"
#include "support/game/game_test.h"

namespace {

using namespace Drov;

class Goals : public Testing::GameTest {
 protected:
  Goals() {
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
  Do("expect /zevezis 3");

  Enter();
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

TEST_F(Goals, TheClockStandsStillInAPause) {
  Do("start\nwait 10");
  EXPECT_LT(MissionsManager::Instance().Time, 5);
}

TEST_F(Goals, ADoorNeitherLosesALevelsVictoryNorLendsItToAnother) {
  Finish();
  Enter();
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
