// The three fights, played in their own arenas.

#include <fstream>
#include <set>

#include "core/pools/pool_dictionary.h"
#include "core/settings/game_global_variables.h"
#include "enemies/bosses/cyberlich/boss_cyberlich_behaviour.h"
#include "enemies/bosses/final/boss_final_theme_source.h"
#include "enemies/bosses/montgomery/bezier_curve_renderer.h"
#include "enemies/bosses/montgomery/boss_montgomery_behaviour.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/scene/world.h"
#include "map/level/map_controller.h"
#include "presentation/screens/director/director.h"
#include "support/game/combat_test.h"
#include "turn/grid/interactions_manager.h"

namespace Drov {
namespace {

using Engine::DeviceKind;
using Engine::World;
using Phase = BossBehaviour::Phase;

// The same room index serves all three boss levels.
constexpr int kAntechamber = 5;

// Approach brings the hero to the boss's door, and FollowRoute then plays recorded inputs up to a
// chosen point of the fight. From there a test sends inputs of its own, and RetryAndWin checks
// that a lost fight can be started over and won.
class BossFight : public Testing::CombatTest {
 protected:
  using CombatTest::CombatTest;

  // Dereferences the search result, so a boss has to be in the scene.
  static BossBehaviour& Boss() { return *World::Find<BossBehaviour>(); }

  static bool IsShowing(std::string_view screen) {
    return Director::Overlay() && Director::Overlay()->Name() == screen;
  }

  /// What the room's first countdown display reads, "Idle" or "" for nothing.
  static std::string Dial() {
    // Joins the names of the digits that are switched on, so "10" comes from two objects.
    std::string reading;
    for (const Engine::Object* digit : World::FindNamed("Digits")->Children()) {
      if (digit->ActiveSelf()) reading += digit->Name();
    }
    return reading;
  }

  /// Walks into the level's antechamber from the south, wherever the level begins.
  void Approach(const std::string& code) {
    // FollowRoute builds its file name from this code, so Approach has to come first.
    code_ = code;
    Do("level " + code);
    while (Director::Overlay()) Do("tap");
    // These globals, the hero's cell and the arguments of ChangingRoom describe one and the same
    // entry, in column 7 at rows 7 and 8. Change them together.
    GameGlobalVariables::lastCol = 7;
    GameGlobalVariables::lastRow = 8;
    Hero()->Reposition({7, 7});
    Level().ChangingRoom("", kAntechamber, {7, 7}, {7, 8});
    Do("settle");
  }

  /// Plays the winning route until the boss has that much health left, or else to its end.
  void FollowRoute(std::optional<int> health = {}) {
    std::ifstream route(DROV_TEST_DATA "/../playthroughs/levels/" + code_ + "_boss.steps");
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(route);
    for (std::string line; std::getline(route, line);) {
      Do(line);
      const auto* boss = World::Find<BossBehaviour>();
      // Health is compared after each line of the route. An empty optional equals no number, so
      // without an argument the whole file is played. While an overlay is up the route carries on,
      // as the caller's inputs would go to that screen.
      if (boss && boss->HealthPoints() == health && !Director::Overlay()) return;
    }
  }

  void Repeat(int times, const std::string& inputs) {
    for (int i = 0; i < times; ++i) Do(inputs);
  }

  // Expects the defeat screen to be up. The room must hold no turrets, switches or enemies of the
  // lost fight before the whole route is played again.
  void RetryAndWin() {
    ASSERT_TRUE(IsShowing(DirectorMap::DEFEAT));
    Do("tap\n expect /room 4\n expect /turrets []\n expect /switches []");
    EXPECT_THAT(Level().TransformEnemies()->Children(), testing::IsEmpty());
    FollowRoute();
  }

  std::string code_;
};

class WinningRoute : public BossFight,
                     public testing::WithParamInterface<std::tuple<std::string, DeviceKind>> {
 protected:
  // Runs before the BossFight base is constructed, so it has to be static and may use no member of
  // the fixture.
  static Replay::Options WithDevice() {
    Replay::Options options;
    options.device = std::get<DeviceKind>(GetParam());
    return options;
  }
  WinningRoute() : BossFight(WithDevice()) {}
};

const auto kBossLevels = testing::Values("004", "007", "010");

TEST_P(WinningRoute, BeatsTheBossUnhurt) {
  Approach(std::get<std::string>(GetParam()));
  FollowRoute();
  EXPECT_FALSE(Boss().IsActive() || Grid().OnBossFight());
  // The state text has to list "NoDamage", so winning with a hit taken is not enough.
  EXPECT_THAT(Do("state"), testing::HasSubstr("NoDamage"));
}

// Three levels times three devices give nine runs.
INSTANTIATE_TEST_SUITE_P(Boss, WinningRoute,
                         testing::Combine(kBossLevels,
                                          testing::Values(DeviceKind::Keyboard, DeviceKind::Touch,
                                                          DeviceKind::Controller)));

TEST_F(BossFight, VoltboneWinsTheDuelAndLosesTheNext) {
  Approach("004");
  FollowRoute(4);
  EXPECT_EQ(Boss().CurrentPhase(), Phase::FINAL);
  // With a single life left, the moves below end in defeat.
  Hero()->SetLives(1);
  Do("up right up right right up right left down");
  RetryAndWin();
}

TEST_F(BossFight, MinionsComeBackWholeWhenTheCyclesWrap) {
  Approach("004");
  FollowRoute(10);
  World::Find<BossCyberlichBehaviour>()->SetFinalPhaseLifeCap(0);
  // Four rounds of killing the minions and striking the boss bring the cycle counter back to 0,
  // where the first minions are due again.
  for (const char* slash : {"up", "down", "up", "down"}) {
    for (EnemyBehaviour* minion : Grid().ActiveEnemies()) minion->Kill();
    Do("settle");
    Do(slash);
  }
  EXPECT_EQ(Boss().CurrentCycle(), 0);
  ASSERT_EQ(Grid().ActiveEnemiesCount(), 2);
  for (const EnemyBehaviour* minion : Grid().ActiveEnemies()) {
    // Minions that were killed earlier must return with full health and a visible character.
    EXPECT_EQ(minion->HealthPoints(), minion->MaxHealth());
    EXPECT_TRUE(minion->Self()->Find("character")->ActiveInHierarchy());
  }
  Do("expect /kills 0");
}

/// A skill may clear the room while Drov stands where Voltbone leaves his stage for, or on his way.
TEST_F(BossFight, VoltboneNeverLandsOnTheHero) {
  Approach("004");
  FollowRoute(10);
  World::Find<BossCyberlichBehaviour>()->SetFinalPhaseLifeCap(0);
  // The hero's row, the row where the boss must then land, and the slash that reaches him from
  // there. Everything happens in column 7.
  struct Case {
    int hero;
    int boss;
    const char* slash;
  };
  // With the hero on row 4 the boss has to stop at row 3 instead. From row 5 the downward slash
  // covers two cells.
  for (const Case& at : {Case{3, 4, "up"}, Case{4, 3, "down"}, Case{5, 3, "down"}}) {
    SCOPED_TRACE(at.hero);
    Hero()->Reposition({7, at.hero});
    for (EnemyBehaviour* minion : Grid().ActiveEnemies()) {
      // The boss can be among the active enemies, and killing him would end the fight.
      if (minion != &Boss()) minion->Kill();
    }
    Do("settle");
    ASSERT_EQ(Boss().CurrentPhase(), Phase::VULNERABLE);
    EXPECT_EQ(Boss().CurrentPosition(), GridPosition(7, at.boss));
    // The grid's record of the boss must move along with the boss himself.
    EXPECT_EQ(Boss().ObjectData()->position, Boss().CurrentPosition());
    Do(at.slash);
    // The hit sends him back to his stage and into the minion phase, which is where the next case
    // has to begin.
    EXPECT_EQ(Boss().CurrentPosition(), GridPosition(7, 6));
    EXPECT_EQ(Boss().CurrentPhase(), Phase::MINION);
    Do("expect /hero/health 10");
  }
}

TEST_F(BossFight, EachCrystalStrikesInEveryTurnFromTheTenth) {
  Approach("007");
  FollowRoute(5);
  EXPECT_EQ(Dial(), "10");
  // Four pairs and one more move make nine turns, taking the dial from 10 to 1 with the hero
  // unhurt. The tenth turn costs 2 health and so does the next, 10 to 8 to 6. Three more turns use
  // up the rest.
  Repeat(4, "left right");
  Do("left\n expect /hero/health 10");
  EXPECT_EQ(Dial(), "1");
  Do("right\n expect /hero/health 8\n left\n expect /hero/health 6");
  EXPECT_NEAR(GameGlobalVariables::attackDelay, 0, 1e-4f);
  Do("right left right");
  RetryAndWin();
}

TEST_F(BossFight, TheFireBurnsThroughAShield) {
  Approach("010");
  FollowRoute(5);
  // Nine turns pass unhurt, and the tenth kills from full health in spite of the shield.
  Hero()->GainShield();
  Repeat(4, "left right");
  Do("left\n expect /hero/health 10\n right\n expect /hero/alive false");
  RetryAndWin();
}

TEST_F(BossFight, TheLastSwitchOnTheTenthMoveSavesTheHero) {
  Approach("010");
  FollowRoute(5);
  // Exactly ten moves, the last of which reaches the switch. The boss becomes vulnerable and the
  // dial goes idle in place of the blow.
  Do("left right left right up left down left up right\n expect /hero/health 10");
  EXPECT_EQ(Boss().CurrentPhase(), Phase::VULNERABLE);
  EXPECT_EQ(Dial(), "Idle");
}

TEST_F(BossFight, TheMusicsLayerJoinsInStepAndEndsWithTheFight) {
  Approach("010");
  FollowRoute(3);
  Do("wait 4");
  const auto* layer = World::Find<BossFinalThemeSource>()->Self()->Get<Engine::AudioSource>();
  EXPECT_TRUE(layer->IsPlaying());
  EXPECT_GT(layer->Volume(), 0);
  // Both sources must be at the same position to within a ten-thousandth of a second, or the layer
  // would be heard out of step.
  EXPECT_NEAR(layer->Time(), SoundManager::Instance()->ThemeSource()->Time(), 1e-4f);
  Boss().Kill();
  // No frame is stepped after the kill, so the layer has to stop at once.
  EXPECT_FALSE(layer->IsPlaying());
}

TEST_F(BossFight, ABeamHasAsManyPointsAsItsStepsReach) {
  auto& line = *Engine::Object::Create("Beam")->Add<Engine::LineRenderer>();
  BezierCurveRenderer::DrawBezierCurve({0, 0}, {4, 0}, 10, line);
  // Ten steps are expected to give 10 points but twelve give 13, so do not take the count to be
  // steps plus one. Point 6 of 13 is the middle of the curve.
  EXPECT_EQ(line.Points().size(), 10u);
  BezierCurveRenderer::DrawBezierCurve({0, 0}, {4, 0}, 12, line);
  ASSERT_EQ(line.Points().size(), 13u);
  EXPECT_NEAR(line.Points()[6].y, 1.5f, 1e-4f);
}

class Arena : public BossFight, public testing::WithParamInterface<std::string> {
 protected:
  /// A few inputs, most of them in mid-turn.
  void PressAtRandom(int round) {
    // Directions are listed twice, so eight of eleven picks are moves.
    constexpr std::string_view kInputs[] = {"up",   "down",  "left",   "right",  "up", "down",
                                            "left", "right", "skill1", "skill2", "tap"};
    Hero()->SetLives(GameGlobalVariables::maxHealth);
    Grant(SkillMap::RETURN_DMG);
    // Round 9 grants SHURIKEN, and rounds 19 and 29 grant GLOBAL_STUN.
    if (round % 10 == 9) Grant(round == 9 ? SkillMap::SHURIKEN : SkillMap::GLOBAL_STUN);
    for (int presses = 1 + random_.Index(4); presses > 0 && Hero()->IsAlive(); --presses) {
      player.Make(kInputs[random_.Index(std::size(kInputs))]);
      // Waits between 0 and 39 frames, so the next press often lands before the turn is over.
      session.Step(random_.Index(40));
    }
    Do("wait 0.6\n settle");
  }

  void ExpectNobodySharesACell() {
    std::set<std::pair<int, int>> taken;
    const auto take = [&taken](GridPosition cell) {
      // emplace reports false when the cell is already in the set, which means that two figures
      // share it.
      EXPECT_TRUE(taken.emplace(cell.x, cell.y).second) << cell.x << ", " << cell.y;
    };
    take(Hero()->CurrentPosition());
    for (const EnemyBehaviour* enemy : Grid().AllEnemies()) {
      if (enemy->IsActive()) take(enemy->CurrentPosition());
    }
    for (const ObjectRecord& record : Grid().ObjectsAt(Hero()->CurrentPosition())) {
      EXPECT_FALSE(InteractionsManager::IsActiveObstacle(*record));
    }
  }

  /// Every summon is checked as it lands.
  void WatchSummons() {
    // A check after each round would miss an overlap that is gone by then, so the summoning events
    // trigger it as well.
    const auto check = [this] { ExpectNobodySharesACell(); };
    SummonerBossBehaviour::OnSpawnMinions.Subscribe(&watcher_, check);
    BossMontgomeryBehaviour::OnSpawnCrystals.Subscribe(&watcher_, check);
  }

  // The fixed seed gives the same inputs on every run, so a failure can be repeated.
  Engine::Random random_{7};
  Engine::Tracked watcher_;
};

TEST_P(Arena, LeavingInMidFightLeavesNothingBehind) {
  Approach(GetParam());
  FollowRoute(GetParam() == "004" ? 6 : 3);
  Do("start\n choose BackToMap\n choose Yes\n expect /scene \"00-Main\"");
  // Inactive objects are searched too, since an enemy that is merely switched off would also be a
  // leftover.
  EXPECT_THAT(World::FindAll<EnemyBehaviour>(Engine::Include::Inactive), testing::IsEmpty());
  EXPECT_EQ(PoolDictionary::GetInstance(PoolMap::BOSS_SWITCH), nullptr);
  Approach(GetParam());
  // Winning the same level afterwards shows that the abandoned fight does not disturb a new one.
  FollowRoute();
}

/// Chance takes over at each stage of the fight in turn, with a hero who is kept in good health.
TEST_P(Arena, RandomPlayNeverBreaksOrSticks) {
  const bool voltbone = GetParam() == "004";
  // These are the health values at which random play takes over. Each one starts with a new
  // approach, so the stages do not depend on each other.
  for (const int health : voltbone ? std::vector{10, 8, 6, 4} : std::vector{6, 5, 4, 3, 2, 1}) {
    SCOPED_TRACE(health);
    Approach(GetParam());
    FollowRoute(health);
    WatchSummons();
    // Stops after 30 rounds, on the boss's defeat or at the first failure, so a fight that nobody
    // wins still ends.
    for (int round = 0; round < 30 && Boss().IsActive() && !HasFailure(); ++round) {
      PressAtRandom(round);
      // After a defeat, the tap starts over and two moves up lead back into the fight.
      if (IsShowing(DirectorMap::DEFEAT)) Do("tap up up");
      ExpectNobodySharesACell();
    }
    // Adds the game's state to the failure message and leaves out the remaining stages.
    if (HasFailure()) FAIL() << Do("state");
  }
}

INSTANTIATE_TEST_SUITE_P(Boss, Arena, kBossLevels);

}  // namespace
}  // namespace Drov
