/*
 * Checks what items give the hero on touch and what lasts afterwards, in the running level and in
 * the saved game. Maps are sketched and played by commands; two tests also read or write the save
 * directly.
 */
#include "core/save/game_save.h"
#include "core/save/save_load_manager.h"
#include "support/game/game_test.h"
#include "turn/skills/skills_manager.h"

namespace {

using Pickups = Testing::GameTest;

TEST_F(Pickups, AreTakenInPassingOnceAndOnlyUpToTheWall) {
  Play({"###############",  //
        "#Hz..z..k.z#.z#"});
  // The zevezis at 2, 5 and 10 count once although the hero passes some of them again. Pickup 4 is
  // the one at 13, behind the wall at 11.
  Do(R"(right left right
        expect /hero/x 10
        expect /zevezis 3
        expect /hero/key true
        expect /pickups/4/picked false)");
}

TEST_F(Pickups, TheSwordBringsFullHealth) {
  Play({"###############",  //
        "#H....s.......#"});
  Do(R"(expect /hero/sword false
        expect /hero/health 1
        right left
        expect /hero/sword true
        expect /hero/health 10
        expect /hero/x 1)");
}

TEST_F(Pickups, AZeveziThatIsNotBuiltAgainDoesNotTakeTheKeyWithIt) {
  Play({"##############################",  //
        "#H..z.........OO.............#",  //
        "#k############################"});
  // The hero takes the zevezi at 4, visits room 1 and returns. Only the key is listed then, and it
  // must still be there to take at (1, 6).
  Do(R"(right right left
        expect /room 0
        expect /pickups [{"x":1,"y":6,"picked":false}]
        left down
        expect /hero/key true)");
}

TEST_F(Pickups, AFinalItemEndsTheLevel) {
  Play({"###############",  //
        "#H....S.......#"},
       {{'S', {15, R"("type": "0", "final": "true")"}}});
  Do("right\nwait 1\nexpect /overlay \"Victory\"");
  EXPECT_TRUE(Drov::GameSave::CurrentGame().GetMission("900")->completed);
}

TEST_F(Pickups, InAShrineSelectStartsOverAndTheSkillStopsTheHeroAndIsSaved) {
  Play({"###############",  //
        "#H....S.......#",  //
        "#.#############"},
       {{'S', {15, R"("type": "4")"}}}, R"("shrine": "true")");
  // `select` undoes the step down and its move count. The skill stops the hero at 6, short of the
  // wall, and opening the level again shows that it was saved.
  Do(R"(down select
        expect /hero/y 7
        expect /moves 0
        right
        expect /hero/x 6
        expect /overlay "VictoryShrine"
        level 900
        expect /skills ["SHIELD"])");
}

TEST_F(Pickups, AShrineClearedWhileASealHoldsTheSkillsKeepsEveryOneEarnedBefore) {
  using Drov::SkillMap;
  Play({"###############",  //
        "#H....S.......#"},
       {{'S', {15, R"("type": "4")"}}}, R"("shrine": "true")");
  Drov::GameSave::CurrentGame().Skills = {static_cast<int>(SkillMap::SHURIKEN)};
  // Saved before the level is opened, since the skills in play are expected to come from the save.
  Drov::SaveLoadManager::Instance()->Save(Drov::GameSave::CurrentGame());
  Do("level 900\nexpect /skills [\"SHURIKEN\"]");
  // Empties the skills in play but not the save. Earning SHIELD must add to the saved SHURIKEN
  // rather than replace it with the empty set.
  Drov::SkillsManager::Instance()->ClearSkills();
  Do(R"(right
        expect /overlay "VictoryShrine"
        level 900
        expect /skills ["SHURIKEN", "SHIELD"])");
}

}  // namespace
