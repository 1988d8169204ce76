/*
 * Fills the three lookup tables from code to template name. An object's `gid` is looked up in the
 * first; enemies and collectibles have tables of their own, keyed by `type`. Keys and values are
 * views of string literals, so they stay valid for the whole run. The maps themselves are built
 * during static initialization, so initializers of globals in other source files must not read
 * them.
 */
#include "core/tiled/elements.h"

#include "core/tiled/element_codes.h"

namespace Drov::inline Utils {

// Being const, the tables offer find() and at() but not operator[], so a lookup has to deal with a
// code that has no entry. Enemies do have one here, "14", besides their entry by type.
const Elements::Table Elements::objects = {
    {ElementsConstants::HERO_SPAWNER, "HERO_SPAWNER"},
    {ElementsConstants::STARTING_HERO_SPAWNER, "STARTING_HERO_SPAWNER"},
    {ElementsConstants::OPEN_DOOR, "OPEN_DOOR"},
    {ElementsConstants::CLOSED_DOOR, "CLOSED_DOOR"},
    {ElementsConstants::KEY_LOCKED_DOOR, "KEY_LOCKED_DOOR"},
    {ElementsConstants::LEVEL_BLOCKER, "LEVEL_BLOCKER"},
    {ElementsConstants::ELEMENT, "ELEMENT"},
    {ElementsConstants::BLOCK_MOVABLE, "BLOCK_MOVABLE"},
    {ElementsConstants::SWITCH, "SWITCH"},
    {ElementsConstants::SEQUENTIAL_SWITCH, "SEQUENTIAL_SWITCH"},
    {ElementsConstants::LAND_MINE, "LAND_MINE"},
    {ElementsConstants::ENEMY_INSTANCE, "ENEMY_INSTANCE"},
    {ElementsConstants::KEY, "KEY"},
    {ElementsConstants::BLOCK_BREAKABLE, "BLOCK_BREAKABLE"},
    {ElementsConstants::TRACK, "TRACK"},
    {ElementsConstants::TURRET, "TURRET"},
    {ElementsConstants::CART, "CART"},
    {ElementsConstants::CHECKPOINT, "CHECKPOINT"},
    {ElementsConstants::LOW_WALL, "LOW_WALL"},
    {ElementsConstants::LEVEL_BLIP, "LEVEL_BLIP"},
};

// Template names do not always equal the constants: ZOMBIE_SPEEDY gives "SPEEDY_ZOMBIE" and
// IMMORTAL_BLOB gives "BLOB". Renaming a constant is therefore harmless, while changing a text on
// the right selects another template.
const Elements::Table Elements::enemies = {
    {EnemiesConstants::CRYSTAL, "CRYSTAL"},
    {EnemiesConstants::DUMMY_STILL, "DUMMY_STILL"},
    {EnemiesConstants::DUMMY_MOVING, "DUMMY_MOVING"},
    {EnemiesConstants::ZOMBIE, "ZOMBIE"},
    {EnemiesConstants::ZOMBIE_WEAPON, "ZOMBIE_WEAPON"},
    {EnemiesConstants::ZOMBIE_TANK, "ZOMBIE_TANK"},
    {EnemiesConstants::ZOMBIE_SPEEDY, "SPEEDY_ZOMBIE"},
    {EnemiesConstants::IMMORTAL_BLOB, "BLOB"},
    {EnemiesConstants::ROBOT_GUARD, "ROBOT_GUARD"},
    {EnemiesConstants::BOSS_CYBERLICH, "BOSS_CYBERLICH"},
    {EnemiesConstants::ROBOT_SENTRY, "ROBOT_SENTRY"},
    {EnemiesConstants::GHOST, "GHOST"},
    {EnemiesConstants::NINJA_BOT, "NINJA_BOT"},
    {EnemiesConstants::ZOMBIE_SHOOTER, "ZOMBIE_SHOOTER"},
    {EnemiesConstants::BOSS_BLOB, "BOSS_BLOB"},
    {EnemiesConstants::BOSS_MONTGOMERY, "BOSS_MONTGOMERY"},
    {EnemiesConstants::BOSS_FINAL, "BOSS_FINAL"},
    {EnemiesConstants::TEST_ENEMY, "TEST_ENEMY"},
};

// All but the sword carry the prefix "SKILL_", so the name cannot be derived from the constant.
const Elements::Table Elements::collectibles = {
    {CollectibleConstants::SWORD, "SWORD"},
    {CollectibleConstants::SHURIKEN, "SKILL_SHURIKEN"},
    {CollectibleConstants::REGEN, "SKILL_REGEN"},
    {CollectibleConstants::GLOBAL_STUN, "SKILL_GLOBAL_STUN"},
    {CollectibleConstants::SHIELD, "SKILL_SHIELD"},
    {CollectibleConstants::HEALING, "SKILL_HEALING"},
    {CollectibleConstants::RETURN_DAMAGE, "SKILL_RETURN_DAMAGE"},
    {CollectibleConstants::NINJA_SUIT, "SKILL_NINJA_SUIT"},
};

}  // namespace Drov::inline Utils
