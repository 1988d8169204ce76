/*
 * Enters the enemies, their path finding and the skills used against them under the names that
 * data knows. The list has two halves, enemies first and skills after them. Bosses and the sentry
 * bot are entered by other groups.
 */
#include "app/components/component_table.h"
#include "enemies/common/enemy_health_counter.h"
#include "enemies/common/face_player_script.h"
#include "enemies/kinds/ghost_enemy_behaviour.h"
#include "enemies/kinds/immortal_blob_enemy_behaviour.h"
#include "enemies/kinds/shooter_enemy_behaviour.h"
#include "enemies/path/astar_pathfinding.h"
#include "enemies/path/enemy_pathfinding.h"
#include "enemies/path/path_request_manager.h"
#include "enemies/roster/enemies_manager.h"
#include "turn/cross/four_way_laser_controller.h"
#include "turn/skills/active_skills.h"
#include "turn/skills/passive_skills.h"
#include "turn/skills/skills_manager.h"

namespace Drov {

using Engine::ComponentTable::Add;

void RegisterEnemyComponents() {
  // The single and the multi version are separate types with separate names, so data picks one by
  // name. The two request managers below are split the same way.
  Add<AstarMultiPathfinding>("AstarMultiPathfinding");
  Add<AstarPathfinding>("AstarPathfinding");
  Add<EnemiesManager>("EnemiesManager");
  // No include above is named after EnemyBehaviour; its declaration arrives through another enemy
  // header, which matters when includes are trimmed.
  Add<EnemyBehaviour>("EnemyBehaviour");
  Add<EnemyHealthCounter>("EnemyHealthCounter");
  Add<EnemyPathfinding>("EnemyPathfinding");
  Add<FacePlayerScript>("FacePlayerScript");
  Add<FourWayLaserController>("FourWayLaserController");
  Add<GhostEnemyBehaviour>("GhostEnemyBehaviour");
  Add<ImmortalBlobEnemyBehaviour>("ImmortalBlobEnemyBehaviour");
  Add<MultiPathRequestManager>("MultiPathRequestManager");
  Add<PathRequestManager>("PathRequestManager");
  Add<ShooterEnemyBehaviour>("ShooterEnemyBehaviour");
  Add<ShooterEnemyPathfinding>("ShooterEnemyPathfinding");

  // What the hero fights them with.
  Add<GlobalStunPlayerSkill>("GlobalStunPlayerSkill");
  Add<HealPlayerSkill>("HealPlayerSkill");
  Add<NinjaSuitPlayerSkill>("NinjaSuitPlayerSkill");
  Add<RegenPlayerSkill>("RegenPlayerSkill");
  Add<ReturnDamageSkill>("ReturnDamageSkill");
  Add<ShieldPlayerSkill>("ShieldPlayerSkill");
  Add<ShurikenPlayerSkill>("ShurikenPlayerSkill");
  // The skill clips of AnimatorEventCaller reach this type through SkillsManager::Instance().
  Add<SkillsManager>("SkillsManager");
}

}  // namespace Drov
