/*
 * Starts from a good save in the second room of level 900, then loads maps that are missing,
 * broken or changed since. Each case expects exactly one reported error and either a return to the
 * main scene with the stored save untouched, or a level that can still be played.
 */
#include "core/save/game_save.h"
#include "core/save/save_load_manager.h"
#include "support/game/game_test.h"

namespace {

using namespace Drov;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::TiledMap;

const std::string kWalls = "##############################";

class BadLevel : public Testing::GameTest {
 protected:
  /// Leaves a save with a checkpoint at (4, 7) of the second room.
  void SetUp() override {
    Play({kWalls, "#H............OO...c.........#"});
    Do("right right right");
  }

  static GameSave Stored() {
    GameSave stored;
    // Reads the stored save, not the game in memory, so a bad level that had overwritten it would
    // show.
    SaveLoadManager::Instance()->Load([&](const GameSave& save) { stored = save; });
    return stored;
  }
};

TEST_F(BadLevel, IsReportedOnceAndLeftWithTheSaveIntact) {
  const struct {
    std::string map;
    std::string error;
  } cases[] = {
      {"", "\"901\" not found"},
      {"{ \"layers\": [", "901"},
      {TiledMap({kWalls, "#..z..........OO.............#"}), "no room holds a hero start"},
      {TiledMap({kWalls, "#H............OO...z.........#"}, {{'z', {8, R"("value": "many")"}}}),
       "\"value\" of object"},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.error);
    if (!bad.map.empty()) Replay::Session::ReplaceMap("901", bad.map);
    Do("level 901\nexpect /scene \"00-Main\"");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(bad.error)));
    EXPECT_EQ(Stored().Map, "900");
    EXPECT_EQ(Stored().LevelData.Room, 1);
  }
}

TEST_F(BadLevel, ASavedRoomThatTheMapLacksStartsTheLevelOver) {
  Play({"###############", "#..H..........#"});
  Do("expect /room 0\nexpect /hero/x 3");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("does not fit")));
}

TEST_F(BadLevel, ASnapshotThatDoesNotFitItsRoomIsDropped) {
  Play({kWalls, "#H............OO...c.........D"});
  // The room and checkpoint still fit, so the hero keeps his place, while the new door starts
  // closed. The moves afterwards must report nothing more.
  Do("expect /room 1\nexpect /hero/x 4\nexpect /doors/1/open false\nleft left right");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("does not fit")));
}

}  // namespace
