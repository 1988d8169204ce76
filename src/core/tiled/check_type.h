/*
 * Groups element codes into constexpr predicates that are called like functions. Each one is a
 * CodeSet object holding its codes, and a call searches them for an exact text match. A code may
 * belong to several groups, so the predicates are not exclusive: "9" is both a block and movable.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "core/tiled/element_codes.h"

namespace Drov {
// Declared only, because IsObstacle() takes it by reference.
struct ObjectProperties;
}

/// Tests on an element code: `CheckType::IsDoorType(record.type)`.
namespace Drov::inline Utils {
namespace CheckType {

// An aggregate whose views point at the code constants, so nothing is copied or allocated. The
// match is on text, not on number: "04" is not "4", and an empty code matches none of the sets
// below.
template <std::size_t kCount>
struct CodeSet {
  constexpr bool operator()(std::string_view code) const {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  }

  std::array<std::string_view, kCount> codes;
};
// Takes kCount from the number of codes listed, so IsDoorType with its three becomes CodeSet<3>.
// Adding a code to a set needs no other change.
template <class... Codes>
CodeSet(Codes...) -> CodeSet<sizeof...(Codes)>;

inline constexpr CodeSet IsHeroSpawner{ElementsConstants::HERO_SPAWNER};
// Matches only "3", the starting spawner; the plain spawner "2" belongs to IsHeroSpawner.
inline constexpr CodeSet IsHeroType{ElementsConstants::STARTING_HERO_SPAWNER};
// Walls, code "0", are not included; IsObstacle() covers those.
inline constexpr CodeSet IsBlockType{ElementsConstants::BLOCK_MOVABLE,
                                     ElementsConstants::BLOCK_BREAKABLE, ElementsConstants::CART};
inline constexpr CodeSet IsMovableType{ElementsConstants::BLOCK_MOVABLE, ElementsConstants::CART};
inline constexpr CodeSet IsBreakableType{ElementsConstants::BLOCK_BREAKABLE};
inline constexpr CodeSet IsDoorType{ElementsConstants::OPEN_DOOR, ElementsConstants::CLOSED_DOOR,
                                    ElementsConstants::KEY_LOCKED_DOOR};
inline constexpr CodeSet IsSwitchType{ElementsConstants::SWITCH,
                                      ElementsConstants::SEQUENTIAL_SWITCH};
inline constexpr CodeSet IsCheckpointType{ElementsConstants::CHECKPOINT};
inline constexpr CodeSet IsKeyType{ElementsConstants::KEY};
inline constexpr CodeSet IsCollectibleType{ElementsConstants::COLLECTIBLE};
// Wider than IsCollectibleType, which accepts only "15": this also takes keys, elements and
// checkpoints.
inline constexpr CodeSet IsAnyTypeOfCollectible{ElementsConstants::COLLECTIBLE,
                                                ElementsConstants::KEY, ElementsConstants::ELEMENT,
                                                ElementsConstants::CHECKPOINT};
inline constexpr CodeSet IsEnemyType{ElementsConstants::ENEMY_INSTANCE};
inline constexpr CodeSet IsElementType{ElementsConstants::ELEMENT};
inline constexpr CodeSet IsLandMineType{ElementsConstants::LAND_MINE};
inline constexpr CodeSet IsTurretType{ElementsConstants::TURRET};
inline constexpr CodeSet IsNoteType{ElementsConstants::NOTE};
inline constexpr CodeSet IsTrackType{ElementsConstants::TRACK};
inline constexpr CodeSet IsLowWallType{ElementsConstants::LOW_WALL};
inline constexpr CodeSet IsLaserType{ElementsConstants::LASER};
inline constexpr CodeSet IsLevelBlipType{ElementsConstants::LEVEL_BLIP};
inline constexpr CodeSet IsLevelBlockerType{ElementsConstants::LEVEL_BLOCKER};

/// A wall, or anything whose live object lies on the layer "Obstacle".
bool IsObstacle(const ObjectProperties& obj);

}  // namespace CheckType
}  // namespace Drov::inline Utils
