#pragma once

#include "core/scenes/shortcuts.h"
#include "enemies/common/enemy_behaviour.h"
#include "support/game/game_test.h"
#include "turn/hero/player_controller.h"
#include "turn/skills/skill_map.h"

namespace Testing {

/// The whole game, in rooms that may hold enemies:
///
///     d  still dummy   e  moving dummy   Z  zombie   W  armed zombie   T  tank    R  fast zombie
///     S  shooter       G  ghost          B  blob     U  guard          N  ninja   Y  sentry
class CombatTest : public GameTest {
 protected:
  using GameTest::GameTest;

  static Legend EnemyLegend();
  /// The rows are the inside of the room, from the top left cell (1, 7); the rest is wall.
  static std::vector<std::string> Walled(std::vector<std::string> inside);
  void Fight(std::vector<std::string> inside);
  static void Grant(Drov::SkillMap skill);
  /// In reading order.
  static Drov::EnemyBehaviour& Foe(int index = 0);
};

}  // namespace Testing
