#include "support/game/combat_test.h"

#include <fmt/core.h>

#include "core/tiled/element_codes.h"
#include "turn/grid/interactions_manager.h"
#include "turn/skills/skills_manager.h"

namespace Testing {

using namespace Drov;

Legend CombatTest::EnemyLegend() {
  using namespace EnemiesConstants;
  const auto enemy = [](std::string_view type) {
    return Piece{14, fmt::format(R"("type": "{}")", type)};
  };
  return {
      {'d', enemy(DUMMY_STILL)},    {'e', enemy(DUMMY_MOVING)}, {'Z', enemy(ZOMBIE)},
      {'W', enemy(ZOMBIE_WEAPON)},  {'T', enemy(ZOMBIE_TANK)},  {'R', enemy(ZOMBIE_SPEEDY)},
      {'S', enemy(ZOMBIE_SHOOTER)}, {'G', enemy(GHOST)},        {'B', enemy(IMMORTAL_BLOB)},
      {'U', enemy(ROBOT_GUARD)},    {'N', enemy(NINJA_BOT)},    {'Y', enemy(ROBOT_SENTRY)},
  };
}

std::vector<std::string> CombatTest::Walled(std::vector<std::string> inside) {
  inside.insert(inside.begin(), "");
  for (std::string& row : inside) {
    row.insert(0, "#");
    row.resize(15, '#');
  }
  return inside;
}

void CombatTest::Fight(std::vector<std::string> inside) {
  Play(Walled(std::move(inside)), EnemyLegend());
}

void CombatTest::Grant(SkillMap skill) { SkillsManager::Instance()->AddPlayerSkill(skill, true); }

EnemyBehaviour& CombatTest::Foe(int index) { return *Grid().AllEnemies().at(index); }

}  // namespace Testing
