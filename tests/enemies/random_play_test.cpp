// Plays random rooms with random inputs, most of them in mid-turn, and checks that the game always
// comes back to the player in a sound state. To bring in a new piece, add it to `kPieces`.

#include <set>

#include <fmt/format.h>

#include "engine/base/random.h"
#include "map/level/map_controller.h"
#include "presentation/screens/director/director.h"
#include "support/game/combat_test.h"
#include "turn/blocks/block_breakable.h"
#include "turn/grid/interactions_manager.h"
#include "turn/skills/skills_manager.h"

namespace Drov {
namespace {

/// Scattered over each room, one for each letter.
constexpr std::string_view kPieces = "deZWTRSGBUNY########cczmmttbxw";
/// Every other room has these instead. Its carts stand in a strip of track.
constexpr std::string_view kElements = "ZRSGUYYVbbbxxxCwwmm39tL012##ccz";
// Each direction is listed twice, so eight of the twelve picks move the hero.
constexpr std::string_view kInputs[] = {"up",   "down",  "left",   "right",  "up",     "down",
                                        "left", "right", "skill1", "skill2", "skill3", "tap"};
// Even seeds draw from one set of pieces and odd seeds from the other, so an even count shares the
// runs equally.
constexpr int kSeeds = 16;
constexpr int kRounds = 40;

Testing::Legend ElementLegend() {
  return {{'Y', {14, R"("type": "14", "id": "a")"}},
          {'V', {14, R"("type": "14", "id": "b")"}},
          {'3', {13, R"("countdown": "3")"}},
          {'9', {13, R"("countdown": "9")"}},
          {'L', {11, R"("door_change": "1")"}},
          {'0', {12, R"("order": "0")"}},
          {'1', {12, R"("order": "1")"}},
          {'2', {12, R"("order": "2")"}}};
}

bool IsShowing(std::string_view screen) {
  return Director::Overlay() && Director::Overlay()->Name() == screen;
}

bool InMenu() { return IsShowing(DirectorMap::PAUSE) || IsShowing(DirectorMap::DEFEAT); }

class RandomPlay : public Testing::CombatTest, public testing::WithParamInterface<int> {
 protected:
  // The hero is placed first. At most 32 pieces go into 91 cells, so the search for a free one
  // always ends.
  std::vector<std::string> RandomRoom() {
    std::vector<std::string> inside(7, std::string(13, '.'));
    for (const char piece : "H" + std::string(GetParam() % 2 == 0 ? kPieces : kElements)) {
      char* cell = nullptr;
      do {
        cell = &inside[random_.Index(7)][random_.Index(13)];
      } while (*cell != '.');
      *cell = piece;
    }
    // This has to follow the scattering, which takes only '.' for a free cell. Pieces that landed
    // in the cart's row stay there, between the stretches of track.
    for (std::string& row : inside) {
      if (row.find('C') != std::string::npos) std::ranges::replace(row, '.', '=');
    }
    return inside;
  }

  void GrantSomeSkills() {
    if (!Hero()->IsAlive()) return;
    for (const Engine::Enumerator& skill : Engine::Enumerators<SkillMap>()) {
      // Each skill has one chance in four every round, so more and more of them are granted as the
      // game goes on.
      if (random_.Index(4) == 0) Grant(static_cast<SkillMap>(skill.value));
    }
  }

  // Waits between 0 and 39 frames after the press and does not let the turn settle, so the next
  // press can land in the middle of it.
  void PressSomething() {
    const bool pause = random_.Index(10) == 0;
    const std::string_view input = pause ? "start" : kInputs[random_.Index(std::size(kInputs))];
    player.Make(input);
    session.Step(random_.Index(40));
  }

  /// Leaves the pause menu or the defeat screen, one way or another.
  void ReturnToPlay() {
    // The last press may still lead to a defeat, so the turn has to end before the screens are
    // looked at.
    Do("settle");
    while (InMenu()) {
      if (IsShowing(DirectorMap::DEFEAT)) {
        Do("tap");
      } else {
        // One time in five the pause menu is left by a restart, which has to be as sound as simply
        // resuming.
        Do(random_.Index(5) == 0 ? "choose Restart\nchoose Yes" : "start");
      }
    }
  }

  // The wait lets a late hit land. That can defeat the hero, so the menus are cleared once more
  // before anything is compared.
  void ExpectAllAtRest() {
    Do("wait 0.6");  // Shurikens may still be in the air.
    ReturnToPlay();
    // Starts with the hero's cell, so a block or an enemy standing on him fails just like two of
    // them sharing a cell.
    std::set<std::pair<int, int>> taken{{Hero()->CurrentPosition().x, Hero()->CurrentPosition().y}};
    EXPECT_FALSE(Grid().OnMineExplosion() || Grid().WillActivateMine() ||
                 Grid().InteractingBlock());
    for (const auto* block : Level().TransformObjects()->GetAllInChildren<BlockBreakable>()) {
      const GridPosition cell = block->CurrentPosition();
      SCOPED_TRACE(fmt::format("{} at {}, {}", block->Name(), cell.x, cell.y));
      // The record in the grid and the object itself each hold a position, and the two must agree
      // after every push.
      EXPECT_EQ(block->ObjectData()->position, cell);
      EXPECT_EQ(block->Self()->Find("Body")->ActiveSelf(), block->IsActive());
      // Only an active block claims its cell. For a broken one the left side is already true and
      // nothing is added to the set.
      EXPECT_TRUE(!block->IsActive() || taken.emplace(cell.x, cell.y).second)
          << "it shares its cell";
    }
    for (const EnemyBehaviour* enemy : Grid().AllEnemies()) {
      // A dead enemy takes up no cell. A blob that waits to return may even lie under the hero.
      if (enemy->HealthPoints() <= 0) continue;
      const GridPosition cell = enemy->CurrentPosition();
      SCOPED_TRACE(fmt::format("{} at {}, {}", enemy->Name(), cell.x, cell.y));
      EXPECT_TRUE(taken.emplace(cell.x, cell.y).second) << "it shares its cell";
      EXPECT_EQ(enemy->ObjectData()->position, cell);
      EXPECT_TRUE(enemy->IsColliding());
      EXPECT_FALSE(enemy->IsMoving() || enemy->IsAttacking());
      // A blow that was announced but never dealt would show up here as a flag left over from its
      // turn.
      EXPECT_FALSE(enemy->WillTakeDamage() || enemy->WillStun() || enemy->WillLoseShield());
    }
  }

  // The room, the skills and the presses all draw from this one generator, so a failing seed can
  // be played again.
  Engine::Random random_{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RandomPlay, NeverBreaksOrSticks) {
  const std::vector<std::string> room = RandomRoom();
  SCOPED_TRACE(fmt::format("\n{}", fmt::join(room, "\n")));
  Testing::Legend legend = EnemyLegend();
  legend.merge(ElementLegend());
  Play(Walled(room), legend);
  // Stops at the first broken round, so that the state printed at the end is the one that failed
  // and not a later one.
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    GrantSomeSkills();
    // Between one and six presses, cut short as soon as a menu opens.
    for (int presses = 1 + random_.Index(6); presses > 0 && !InMenu(); --presses) {
      PressSomething();
    }
    ReturnToPlay();
    ExpectAllAtRest();
  }
  if (HasFailure()) ADD_FAILURE() << Do("state");
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Range(0, kSeeds));

}  // namespace
}  // namespace Drov
