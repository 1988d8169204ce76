// A boss that flees from each hit that it survives. No boss of the game is one, so the test makes
// one out of a zombie and lets it fight the hero in a real room.

#include "enemies/bosses/frame/teleporter_behaviour.h"
#include "enemies/roster/enemies_manager.h"
#include "engine/data/data_node.h"
#include "engine/scene/object_builder.h"
#include "map/level/map_controller.h"
#include "presentation/input/input_locker.h"
#include "support/game/combat_test.h"
#include "turn/grid/interactions_manager.h"

namespace Drov {
namespace {

/// Hops between two cells of the room.
class Hopper : public DefensiveTeleporterBehaviour {
 public:
  static void Describe(Engine::Fields<Hopper>& fields) {
    fields.Inherit<DefensiveTeleporterBehaviour>();
  }

 protected:
  GridPosition ResolveTeleportCalculation() override {
    return CurrentPosition() == GridPosition(10, 4) ? GridPosition(4, 4) : GridPosition(10, 4);
  }
};

class DefensiveTeleporter : public Testing::CombatTest {
 protected:
  void SetUp() override {
    Engine::ComponentTable::Add<Hopper>("Hopper");
    Fight({".............", ".............", ".............", "....H........", ".............",
           ".............", "............."});
  }

  /// A zombie's body with the hopper's mind, summoned at (10, 4).
  Hopper& Summon() {
    description_ = Engine::ResolveExtends(
        Engine::DataNode(Engine::Json::Parse(R"({"extends": "blocks/ZOMBIE", "components": {
              "EnemyBehaviour": null,
              "Hopper": {"animator": ".", "healthPoints": 5, "damage": 1, "speed": 0,
                         "range": 1, "teleportBlinks": 6, "teleportTimeDelay": 0.3}}})",
                                             "hopper"),
                         "hopper"));
    Engine::ObjectBuilder builder;
    Engine::Object* body = builder.Add(description_, "hopper", Level().TransformEnemies());
    builder.ReadFields();
    builder.Wake();
    EnemiesManager::Instance()->SpawnEnemy(body, GridPosition(10, 4), true);
    Do("settle");
    return *body->Get<Hopper>();
  }

  Engine::Json description_;
};

TEST_F(DefensiveTeleporter, FleesFromEachHitItSurvivesAndGivesThePlayBack) {
  Hopper& hopper = Summon();
  ASSERT_EQ(hopper.CurrentPosition(), GridPosition(10, 4));

  Do("right");  // Drov slashes through it.
  EXPECT_EQ(hopper.HealthPoints(), 3);
  EXPECT_EQ(hopper.CurrentPosition(), GridPosition(4, 4));
  EXPECT_EQ(Grid().ObjectsAt(GridPosition(4, 4)).size(), 1u);
  EXPECT_TRUE(Grid().ObjectsAt(GridPosition(10, 4)).empty());
  EXPECT_TRUE(hopper.Self()->Child(0)->ActiveSelf());
  EXPECT_FALSE(hopper.IsTeleporting() || hopper.IsInvulnerable());
  EXPECT_FALSE(InputLocker::Locked());

  Do("left");  // Back the other way, and it hops again.
  EXPECT_EQ(hopper.HealthPoints(), 1);
  EXPECT_EQ(hopper.CurrentPosition(), GridPosition(10, 4));
  EXPECT_FALSE(InputLocker::Locked());

  Do("right");  // The last hit: it stays where it falls.
  EXPECT_FALSE(hopper.IsActive());
  EXPECT_EQ(hopper.CurrentPosition(), GridPosition(10, 4));
  EXPECT_FALSE(InputLocker::Locked());
  Do("expect /hero/health 10");
}

}  // namespace
}  // namespace Drov
