/*
 * Slides the hero across small character maps by scripted keys, then reads back where he stopped
 * and how many moves were counted. Whole-move commands check where a slide ends, and separate
 * press and release commands check what becomes of keys that are held or struck while he slides.
 */
#include "core/scenes/shortcuts.h"
#include "support/game/game_test.h"
#include "turn/hero/player_controller.h"

namespace {

using namespace Drov;

class Sliding : public Testing::GameTest {
 protected:
  void SetUp() override {
    Play({"###############",  //
          "#H....#.......#",  //
          "#.............#",  //
          "#.............#"});
  }
};

TEST_F(Sliding, GoesOnUntilAWallAndCountsOnlyRealMoves) {
  // The wall at x 6 stops him at 5. The second right and the up go nowhere and add nothing, so
  // down and right bring the count to 3.
  Do(R"(right
        expect /hero/x 5
        right up
        expect /hero/x 5
        expect /moves 1
        down right
        expect /hero/x 13
        expect /hero/y 5
        expect /moves 3)");
}

TEST_F(Sliding, StartsInTheFrameOfItsInputHoweverLongTheEnemiesPlan) {
  // At 26 the enemies fill both lower rows of 13 cells.
  for (const std::size_t enemies : {0, 3, 26}) {
    std::string crowd(enemies, 'Z');
    crowd.resize(26, '.');
    Play({"###############",  //
          "#H............#",  //
          "#.#############",  //
          "#.............#",  //
          "#" + crowd.substr(0, 13) + "#", "#" + crowd.substr(13) + "#"},
         {{'Z', {14, R"("type": "6")"}}});
    Do("press RightArrow");
    session.Step();
    EXPECT_GT(Hero()->Self()->Position().x, 1);
    Do("release RightArrow\nsettle\nexpect /hero/x 13\nexpect /moves 1");
  }
}

TEST_F(Sliding, AHeldKeyMovesOnceAndBlocksThoseAfterIt) {
  // Down is still held when right is released, and that release lets it play.
  Do(R"(press RightArrow
        wait 1
        press DownArrow
        wait 1
        expect /moves 1
        release RightArrow
        wait 1
        expect /hero/y 5
        expect /moves 2)");
}

TEST_F(Sliding, TheLastPressDuringASlideIsPlayedAfterIt) {
  // Down replaces the waiting left, so the second move starts from x 5.
  Do(R"(press RightArrow
        wait 0.03
        release RightArrow
        press LeftArrow
        wait 0.03
        release LeftArrow
        press DownArrow
        wait 0.03
        release DownArrow
        wait 1
        expect /hero/x 5
        expect /hero/y 5
        expect /moves 2)");
}

}  // namespace
