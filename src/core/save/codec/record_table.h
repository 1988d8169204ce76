/*
 * Maps each record of the save to its stored class name and its ordered members, so that the
 * encoder and the decoder work from one table. Each entry is a kLayout specialisation built by
 * Stored or StoredState. The encoder walks it with ForEachMember twice, for the class description
 * and for the values, which therefore line up. The decoder walks the same entry but finds each
 * value by name. ForEachSubclass tells both which derived classes may stand where a record is
 * declared.
 */
#pragma once

#include <concepts>
#include <string_view>
#include <tuple>

#include "core/save/game_save.h"

/// The stored form of every record. Players' saves depend on these names, and other readers on the
/// members' order: add to the table, but change nothing in it.
namespace Drov::RecordTable {

// Ties a stored name to a field. Owner is the class that declares the field, so an inherited one
// names its base: &States::IsActive has the owner States, and the pointer still applies to a
// DoorState or any other record derived from it.
template <class Owner, class T>
struct Member {
  using Type = T;

  // Only a view, so it must refer to text that lasts, such as the literals below. The decoder also
  // keeps it as the place to report in errors.
  std::string_view name;
  T Owner::*field;
};
// Lets both parameters be deduced from the member pointer, while the literal arrives as a const
// char* and becomes a string_view in the aggregate.
template <class Owner, class T>
Member(const char*, T Owner::*) -> Member<Owner, T>;

// Members is a std::tuple, since the Member type differs with the type of the field.
template <class Members>
struct Layout {
  std::string_view name;
  Members members;
};

template <class... Members>
constexpr auto Stored(std::string_view name, Members... members) {
  // With no members this holds an empty tuple, for which ForEachMember makes no call.
  return Layout<std::tuple<Members...>>{name, {members...}};
}

/// An element's state stores its own members first, then those of `States`.
template <class... Members>
constexpr auto StoredState(std::string_view name, Members... members) {
  // The table has no notion of inheritance, so the base's three fields are added by hand to each
  // state. TurretState, for one, is stored as Phase, IsActive, XPos, YPos. The long names are
  // those that .NET gives to the backing fields of properties in a base class; the decoder
  // compares them in full.
  return Stored(name, members..., Member{"States+<IsActive>k__BackingField", &States::IsActive},
                Member{"States+<XPos>k__BackingField", &States::XPos},
                Member{"States+<YPos>k__BackingField", &States::YPos});
}

// A type without a specialisation gets nullptr, which has no name or members, so using an unlisted
// record fails to compile instead of storing something wrong.
template <class Record>
inline constexpr auto kLayout = nullptr;

using LevelData = GameSave::CurrentLevelData;
using MinimapRoom = SerializableMinimap::SerializableMinimapRoom;
using Checkpoint = CheckpointStateSerializable;

// clang-format off
template <> inline constexpr auto kLayout<GameSave> = Stored(
    "Drov.SaveLoad.GameSave",
    Member{"Map", &GameSave::Map},
    Member{"MinimapOpened", &GameSave::MinimapOpened},
    Member{"MapStats", &GameSave::MapStats},
    Member{"MissionStats", &GameSave::MissionStats},
    Member{"UnlockedShrines", &GameSave::UnlockedShrines},
    Member{"Elements", &GameSave::Elements},
    Member{"LevelData", &GameSave::LevelData},
    Member{"Skills", &GameSave::Skills},
    Member{"PlayTime", &GameSave::PlayTime},
    Member{"GameComplete", &GameSave::GameComplete});

// The plus sign is how .NET separates a nested class from its outer one. The string is what gets
// compared on reading, so renaming the C++ class or its alias does not affect saves, but editing
// the string does.
template <> inline constexpr auto kLayout<LevelData> = Stored(
    "Drov.SaveLoad.GameSave+CurrentLevelData",
    Member{"XPos", &LevelData::XPos},
    Member{"YPos", &LevelData::YPos},
    Member{"Room", &LevelData::Room},
    Member{"HasKey", &LevelData::HasKey},
    Member{"HasSword", &LevelData::HasSword},
    Member{"Rooms", &LevelData::Rooms},
    Member{"Minimap", &LevelData::Minimap},
    Member{"Checkpoints", &LevelData::Checkpoints},
    Member{"LastCheckpoint", &LevelData::LastCheckpoint});

template <> inline constexpr auto kLayout<MapStats> = Stored(
    "Drov.SaveLoad.MapStats",
    Member{"mapName", &MapStats::mapName});

// Names match by exact case, so the mixture of completed and MapUnlocked has to stay as it is.
template <> inline constexpr auto kLayout<MissionStats> = Stored(
    "Drov.SaveLoad.MissionStats",
    Member{"missionMap", &MissionStats::missionMap},
    Member{"completedMissions", &MissionStats::completedMissions},
    Member{"completed", &MissionStats::completed},
    Member{"movesUsed", &MissionStats::movesUsed},
    Member{"enemiesKilled", &MissionStats::enemiesKilled},
    Member{"playerDead", &MissionStats::playerDead},
    Member{"playerDamaged", &MissionStats::playerDamaged},
    Member{"currentTime", &MissionStats::currentTime},
    Member{"MapUnlocked", &MissionStats::MapUnlocked});

template <> inline constexpr auto kLayout<SerializableElement> = Stored(
    "Drov.Utils.SerializableElement",
    Member{"Elements", &SerializableElement::Elements});

template <> inline constexpr auto kLayout<ElementSerial> = Stored(
    "Drov.Utils.ElementSerial",
    Member{"Map", &ElementSerial::Map},
    Member{"Room", &ElementSerial::Room},
    Member{"XPos", &ElementSerial::XPos},
    Member{"YPos", &ElementSerial::YPos},
    Member{"MissionType", &ElementSerial::MissionType},
    Member{"Value", &ElementSerial::Value});

template <> inline constexpr auto kLayout<SerializableRoom> = Stored(
    "Drov.Utils.SerializableRoom",
    Member{"Enemies", &SerializableRoom::Enemies},
    Member{"Switches", &SerializableRoom::Switches},
    Member{"Doors", &SerializableRoom::Doors},
    Member{"Collectibles", &SerializableRoom::Collectibles},
    Member{"Breakables", &SerializableRoom::Breakables},
    Member{"Movables", &SerializableRoom::Movables},
    Member{"LandMines", &SerializableRoom::LandMines},
    Member{"Turrets", &SerializableRoom::Turrets},
    Member{"RoomNumber", &SerializableRoom::RoomNumber},
    Member{"VisitCount", &SerializableRoom::VisitCount});

// This entry also serves as the fallback for an enemy whose class is not among those in
// ForEachSubclass.
template <> inline constexpr auto kLayout<EnemyState> = StoredState(
    "Drov.Utils.EnemyState",
    Member{"CurrentLife", &EnemyState::CurrentLife});

// A subclass repeats CurrentLife, because its entry is used alone and not together with that of
// EnemyState.
template <> inline constexpr auto kLayout<ImmortalBlobState> = StoredState(
    "Drov.Utils.ImmortalBlobState",
    Member{"TurnCounter", &ImmortalBlobState::TurnCounter},
    Member{"CurrentLife", &ImmortalBlobState::CurrentLife});

template <> inline constexpr auto kLayout<StandBotState> = StoredState(
    "Drov.Utils.StandBotState",
    Member{"IsAwake", &StandBotState::IsAwake},
    Member{"CurrentLife", &StandBotState::CurrentLife});

template <> inline constexpr auto kLayout<SwitchState> = StoredState(
    "Drov.Utils.SwitchState",
    Member{"ActivatedCount", &SwitchState::ActivatedCount});

template <> inline constexpr auto kLayout<DoorState> = StoredState(
    "Drov.Utils.DoorState",
    Member{"AlreadyAnimated", &DoorState::AlreadyAnimated});

// Has no members of its own, so just the three from States are stored.
template <> inline constexpr auto kLayout<CollectibleState> = StoredState(
    "Drov.Utils.CollectibleState");

template <> inline constexpr auto kLayout<BreakableState> = StoredState(
    "Drov.Utils.BreakableState",
    Member{"RoomNumber", &BreakableState::RoomNumber});

template <> inline constexpr auto kLayout<MovableState> = StoredState(
    "Drov.Utils.MovableState",
    Member{"RoomNumber", &MovableState::RoomNumber});

template <> inline constexpr auto kLayout<LandMineState> = StoredState(
    "Drov.Utils.LandMineState",
    Member{"TurnCounter", &LandMineState::TurnCounter});

template <> inline constexpr auto kLayout<TurretState> = StoredState(
    "Drov.Utils.TurretState",
    Member{"Phase", &TurretState::Phase});

template <> inline constexpr auto kLayout<SerializableMinimap> = Stored(
    "Drov.Utils.SerializableMinimap",
    Member{"Rooms", &SerializableMinimap::Rooms});

template <> inline constexpr auto kLayout<MinimapRoom> = Stored(
    "Drov.Utils.SerializableMinimap+SerializableMinimapRoom",
    Member{"RoomNumber", &MinimapRoom::RoomNumber},
    Member{"LeftConnectionRevealed", &MinimapRoom::LeftConnectionRevealed},
    Member{"RightConnectionRevealed", &MinimapRoom::RightConnectionRevealed},
    Member{"TopConnectionRevealed", &MinimapRoom::TopConnectionRevealed},
    Member{"BottomConnectionRevealed", &MinimapRoom::BottomConnectionRevealed},
    Member{"SecretRevealed", &MinimapRoom::SecretRevealed},
    Member{"ElementsSaveStates", &MinimapRoom::ElementsSaveStates});

// The class name has no namespace, unlike most others here, and must be kept that way to match.
template <> inline constexpr auto kLayout<ElementSaveState> = Stored(
    "MinimapElementHandler+ElementSaveState",
    Member{"Active", &ElementSaveState::Active},
    Member{"InitialPosX", &ElementSaveState::InitialPosX},
    Member{"InitialPosY", &ElementSaveState::InitialPosY},
    Member{"CurrentPosX", &ElementSaveState::CurrentPosX},
    Member{"CurrentPosY", &ElementSaveState::CurrentPosY},
    Member{"State", &ElementSaveState::State});

// The member list is empty because an enumeration's single value is stored under kEnumValue, which
// the encoder and the decoder handle apart from this table.
template <> inline constexpr auto kLayout<ElementState> = Stored(
    "MinimapElementHandler+ElementState");

template <> inline constexpr auto kLayout<SerializableCheckpoints> = Stored(
    "Drov.Utils.SerializableCheckpoints",
    Member{"Checkpoints", &SerializableCheckpoints::Checkpoints});

template <> inline constexpr auto kLayout<Checkpoint> = Stored(
    "Drov.Utils.CheckpointStateSerializable",
    Member{"State", &Checkpoint::State},
    Member{"XPos", &Checkpoint::XPos},
    Member{"YPos", &Checkpoint::YPos},
    Member{"RoomNumber", &Checkpoint::RoomNumber});

template <> inline constexpr auto kLayout<CheckpointState> = Stored(
    "CheckpointState");

// clang-format on

/// Written in place rather than by reference.
template <class Record>
concept ValueType = std::is_enum_v<Record> || std::same_as<Record, ElementSerial> ||
    std::same_as<Record, ElementSaveState>;

/// Calls `visit` with each `Member` of the record, in stored order.
template <class Record, class Visit>
void ForEachMember(Visit visit) {
  // The comma fold runs from left to right, which is what guarantees the stored order. The visitor
  // must be generic, as each member may have another type. When decoding, a bool, int or float
  // that the save lacks is set to zero, even if the record's own initializer says otherwise.
  std::apply([&](const auto&... members) { (visit(members), ...); }, kLayout<Record>.members);
}

/// Calls `visit` with the `std::type_identity` of each class that may stand in for the record.
template <class Record, class Visit>
void ForEachSubclass([[maybe_unused]] Visit visit) {
  // A new subclass of EnemyState needs a line here and a kLayout entry. Without the line it would
  // be encoded as a plain EnemyState and lose its own members, and the decoder would reject a
  // stored object that bears its name.
  if constexpr (std::same_as<Record, EnemyState>) {
    visit(std::type_identity<ImmortalBlobState>{});
    visit(std::type_identity<StandBotState>{});
  }
}

/// The members of the core library's list, and the one of an enumeration.
inline constexpr std::string_view kListItems = "_items";
// The number of entries in use at the front of _items, which may be longer: with a size of 3 and 4
// items, the decoder reads the first 3. A size beyond the array's length is an error.
inline constexpr std::string_view kListSize = "_size";
// Written as 0 and ignored by the decoder.
inline constexpr std::string_view kListVersion = "_version";
// The only member of a stored enumeration, always an int here.
inline constexpr std::string_view kEnumValue = "value__";

}  // namespace Drov::RecordTable
