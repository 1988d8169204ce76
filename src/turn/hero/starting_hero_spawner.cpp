/*
 * On starting, picks one of three hero templates, has the level spawn it on this object's cell,
 * turns it to the set direction and then removes itself.
 */
#include "turn/hero/starting_hero_spawner.h"

#include "core/save/game_save.h"
#include "core/scenes/shortcuts.h"
#include "map/level/map_controller.h"
#include "turn/hero/player_controller.h"
#include "turn/skills/skill_map.h"

namespace Drov::inline Element {

void StartingHeroSpawner::Describe(Engine::Fields<StartingHeroSpawner>& fields) {
  fields.Add("gameHero", &StartingHeroSpawner::gameHero_)
      .Add("worldmapHero", &StartingHeroSpawner::worldmapHero_)
      .Add("ninjaHero", &StartingHeroSpawner::ninjaHero_);
}

void StartingHeroSpawner::Start() {
  TransformEntity::Start();
  if (!Hero()) {  // A room may have been given two starts.
    Level().SpawnPlayer(ChooseHero(), CurrentPosition(), this);
    Hero()->TurnTowardsDirection(spawnDirection_);
  }
  // A spawner that finds a hero already there spawns nothing, but goes away all the same.
  Self()->Destroy();
}

const Engine::Template& StartingHeroSpawner::ChooseHero() const {
  const int suit = static_cast<int>(SkillMap::NINJA_SUIT);
  // The suit is checked before the place, so its hero appears in levels and on the world map
  // alike.
  if (GameSave::CurrentGame().Skills.Contains(suit)) return ninjaHero_;
  return OnWorldMap() ? worldmapHero_ : gameHero_;
}

}  // namespace Drov::inline Element
