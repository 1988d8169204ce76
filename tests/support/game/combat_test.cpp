/*
 * Walls in a sketched room, plays it with the enemy legend and reaches its enemies by index.
 */
#include "support/game/combat_test.h"

#include "turn/grid/interactions_manager.h"
#include "turn/skills/skills_manager.h"

namespace Testing {

using namespace Drov;

Legend CombatTest::EnemyLegend() { return Replay::EnemyLegend(); }

std::vector<std::string> CombatTest::Walled(std::vector<std::string> inside) {
  // The empty row becomes the top wall: '#' is put in front and the rest filled to 15 columns.
  // Longer rows are cut there.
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
