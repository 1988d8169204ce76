/*
 * Gives names to the code texts found in map files, in three separate sets: one for the kind of
 * object, and one each for the kind of enemy and of collectible. The object code has to be looked
 * at first, because it decides which set the `type` property belongs to. The codes are texts since
 * the map reader turns `gid` and `type` into text, even when the file holds numbers.
 */
#pragma once

#include <string_view>

namespace Drov::inline Utils {

/// What a map object is: its `gid`.
namespace ElementsConstants {
// The same text can recur in another set: "0" is a wall here but SWORD among the collectibles, so
// a code means nothing without its set.
inline constexpr std::string_view BLOCK = "0";  // A wall.
inline constexpr std::string_view HERO_SPAWNER = "2";
inline constexpr std::string_view STARTING_HERO_SPAWNER = "3";
inline constexpr std::string_view OPEN_DOOR = "4";
inline constexpr std::string_view CLOSED_DOOR = "5";
inline constexpr std::string_view KEY_LOCKED_DOOR = "6";
inline constexpr std::string_view LEVEL_BLOCKER = "7";
inline constexpr std::string_view ELEMENT = "8";  // A Zevezi.
// Numbers are not contiguous: "1" and "10" have no name here. Code must not count through them or
// take them for indexes.
inline constexpr std::string_view BLOCK_MOVABLE = "9";
inline constexpr std::string_view SWITCH = "11";
inline constexpr std::string_view SEQUENTIAL_SWITCH = "12";
inline constexpr std::string_view LAND_MINE = "13";
// An object with "14" and `type` "6" is a ZOMBIE; `type` "14" would make it a ROBOT_SENTRY.
inline constexpr std::string_view ENEMY_INSTANCE = "14";
inline constexpr std::string_view COLLECTIBLE = "15";
inline constexpr std::string_view KEY = "16";
inline constexpr std::string_view BLOCK_BREAKABLE = "17";
inline constexpr std::string_view NOTE = "18";
inline constexpr std::string_view TRACK = "19";
inline constexpr std::string_view TURRET = "20";
inline constexpr std::string_view CART = "21";
inline constexpr std::string_view CHECKPOINT = "22";
inline constexpr std::string_view LOW_WALL = "23";
inline constexpr std::string_view LEVEL_BLIP = "24";  // A level's node on the world map.
inline constexpr std::string_view LASER = "99";
}  // namespace ElementsConstants

/// The `type` property of an `ENEMY_INSTANCE`.
namespace EnemiesConstants {
// These values are matched against existing maps, so renumbering one changes what those maps
// contain.
inline constexpr std::string_view CRYSTAL = "1";
inline constexpr std::string_view DUMMY_STILL = "2";
inline constexpr std::string_view DUMMY_MOVING = "3";
inline constexpr std::string_view ZOMBIE = "6";
inline constexpr std::string_view ZOMBIE_WEAPON = "7";
inline constexpr std::string_view ZOMBIE_TANK = "8";
inline constexpr std::string_view ZOMBIE_SPEEDY = "10";
inline constexpr std::string_view IMMORTAL_BLOB = "11";
inline constexpr std::string_view ROBOT_GUARD = "12";
inline constexpr std::string_view BOSS_CYBERLICH = "13";
inline constexpr std::string_view ROBOT_SENTRY = "14";
inline constexpr std::string_view GHOST = "15";
inline constexpr std::string_view NINJA_BOT = "16";
inline constexpr std::string_view ZOMBIE_SHOOTER = "18";
inline constexpr std::string_view BOSS_BLOB = "22";
inline constexpr std::string_view BOSS_MONTGOMERY = "24";
inline constexpr std::string_view BOSS_FINAL = "26";
inline constexpr std::string_view TEST_ENEMY = "99";
}  // namespace EnemiesConstants

/// The `type` property of a `COLLECTIBLE`.
namespace CollectibleConstants {
// An object with `gid` "15" and `type` "4" is a SHIELD.
inline constexpr std::string_view SWORD = "0";
inline constexpr std::string_view SHURIKEN = "1";
inline constexpr std::string_view REGEN = "2";
inline constexpr std::string_view GLOBAL_STUN = "3";
inline constexpr std::string_view SHIELD = "4";
inline constexpr std::string_view HEALING = "5";
inline constexpr std::string_view RETURN_DAMAGE = "6";
inline constexpr std::string_view NINJA_SUIT = "7";
}  // namespace CollectibleConstants

}  // namespace Drov::inline Utils
