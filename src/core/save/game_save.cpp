/*
 * Looks up entries of the saved game by map code, scanning its lists from the front.
 */
#include "core/save/game_save.h"

#include <algorithm>

namespace Drov::inline SaveLoad {
namespace {

template <class List, class Record>
auto* FindByMap(List& list, std::string Record::*map, std::string_view code) {
  const auto found = std::ranges::find(list, code, map);
  // Points at the entry inside the list, so the non-const `GetMission` lets a caller change the
  // saved record itself.
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

GameSave& GameSave::CurrentGame() {
  static GameSave currentGame;
  return currentGame;
}

const MapStats* GameSave::GetMap(std::string_view mapName) const {
  return FindByMap(MapStats, &MapStats::mapName, mapName);
}

const MissionStats* GameSave::GetMission(std::string_view missionMap) const {
  return FindByMap(MissionStats, &MissionStats::missionMap, missionMap);
}

MissionStats* GameSave::GetMission(std::string_view missionMap) {
  return FindByMap(MissionStats, &MissionStats::missionMap, missionMap);
}

int GameSave::GetElementCount(std::string_view mapName) const {
  return static_cast<int>(std::ranges::count_if(Elements.Elements, [&](const ElementSerial& item) {
    // Mission rewards share the list but carry a nonzero `MissionType`: two pick-ups and one
    // reward in a map give 2.
    return item.MissionType == 0 && item.Map == mapName;
  }));
}

bool GameSave::IsShrineUnlocked(const std::string& levelMap) {
  // Even a query drops the none mark, so a list loaded as none is stored as an empty one from then
  // on.
  UnlockedShrines.SetNone(false);
  return UnlockedShrines.Contains(levelMap);
}

}  // namespace Drov::inline SaveLoad
