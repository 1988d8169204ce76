/*
 * Checks where doors lead, what opens or shuts them and what happens when they lead nowhere. Rooms
 * are 15 columns wide, so two O at columns 14 and 15 form a passage between rooms 0 and 1. An
 * error logged by a door fails the test unless TakeErrors fetches it.
 */
#include "core/scenes/shortcuts.h"
#include "support/game/game_test.h"
#include "turn/grid/interactions_manager.h"

namespace {

using Doors = Testing::GameTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Doors, LeadToTheMirroredCellOfTheNextRoomAndBack) {
  Play({"##############################",  //
        "#H............OO.............#"});
  // The first step ends at 13, beside the door, and the second passes it, arriving at 1 in the
  // next room. The tap leads back to 13. The count stands at 1 after all three.
  Do(R"(right
        expect /room 0
        right
        expect /room 1
        expect /hero/x 1
        expect /hero/y 7
        tap
        expect /room 0
        expect /hero/x 13
        expect /moves 1)");
}

TEST_F(Doors, CanNameTheirRoomWhichWinsOverBeingFinal) {
  Play({"#############################################",  //
        "#H............T###############O.............#"},
       {{'T', {4, R"("to_board": "3", "final": "true")"}}});
  // "to_board" counts from 1 and /room from 0, so "3" is room 2. Room 1 between them is solid
  // wall.
  Do("right right\nexpect /room 2\nexpect /hero/x 1");
}

TEST_F(Doors, TheKeyOpensAWideDoorWhole) {
  Play({"##############################",  //
        "#k.H..........KO.............#",  //
        "##############KO.............#",  //
        "##############KO.............#"});
  // Without the key the door holds. With it the hero, in the top row, opens the cell two rows
  // below as well, and he still has the key afterwards.
  Do(R"(right right
        expect /room 0
        expect /doors/0/open false
        left right
        expect /doors/2/open true
        right
        expect /room 1
        expect /hero/key true)");
}

TEST_F(Doors, APickupOpensOnlyTheDoorItNames) {
  Play({"###############",  //
        "D..H..p.......A"},
       {{'A', {5, R"("id": "a")"}}, {'p', {8, R"("door_change": "a")"}}});
  Do("right\nexpect /doors/0/open false\nexpect /doors/1/open true");
}

TEST_F(Doors, APickupThatNamesNoDoorOpensTheDoorsWithoutAnId) {
  Play({"###############",  //
        "D..H..z.......A"},
       {{'D', {5}}, {'A', {5, R"("id": "a")"}}});
  Do("expect /doors/0/open false\nright\nexpect /doors/0/open true\nexpect /doors/1/open false");
}

TEST_F(Doors, AnAutomaticDoorTakesTheHeroThroughButNotStraightBack) {
  Play({"##############################",  //
        "#H............AA.............#"},
       {{'A', {4, R"("autothru": "true")"}}});
  // One command is enough to pass. The door he arrives at is automatic too, and the wait would
  // show it sending him back.
  Do("right\nwait 2\nexpect /room 1\nexpect /hero/x 1");
}

TEST_F(Doors, InACornerATapTakesOnlyTheFirstDoor) {
  Play({"################O#############",  //
        "#.............OO.....H.......#"});
  // At (1, 7) of room 1 the hero touches the left door and the one above. The tap takes the left
  // one to room 0; the upper one leads off the map, hence the one error.
  Do("left tap\nexpect /room 0\nexpect /hero/x 13\nexpect /hero/y 7");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("leads out of map")));
}

TEST_F(Doors, ThatLeadOutOfTheMapAreReportedAndStayShut) {
  Play({"###############",  //
        "T......H......O"},
       {{'T', {4, R"("to_board": "7")"}}});
  // In each direction the first step reaches the door and the second tries it. The map has one
  // room, so neither "7" nor the cell beyond 14 exists.
  Do("right right left left\nexpect /room 0\nexpect /hero/x 1");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("14, 7"), HasSubstr("0, 7")));
}

TEST_F(Doors, ShutByIdStayShutAcrossAVisitAndOpenAgainByIdAfterIt) {
  // The "to_board" gives the left door a target; without one it would lead out of the map and log
  // an error.
  Play({"##############################",  //
        "A..H..........OO.............#"},
       {{'A', {4, R"("id": "a", "to_board": "2")"}}});
  Drov::Grid().CloseAllRoomDoorsWithId("a");
  Do("right right\nexpect /room 1\nleft\nexpect /room 0\nexpect /doors/0/open false");
  Drov::Grid().OpenAllRoomDoorsWithId("a");
  Do("expect /doors/0/open true");
}

}  // namespace
