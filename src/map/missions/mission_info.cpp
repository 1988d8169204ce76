/*
 * Turns a mission flag into localized texts, tells from saved stats whether a mission was
 * completed, and counts a level's elements and enemies. The texts come from a fixed table keyed by
 * flag, with the menu's limit put in front of the description. The functions keep no state of
 * their own, and unknown missions, null stats or an unreadable map give empty results.
 */
#include "map/missions/mission_info.h"

#include <fmt/format.h>

#include "core/assets/asset_bundle_manager.h"
#include "core/tiled/check_type.h"
#include "core/tiled/tmx_parser.h"
#include "core/utils/utils_functions.h"
#include "map/missions/missions_menu.h"
#include "presentation/text/localization_json_parser.h"

namespace Drov {
namespace {

struct MissionTexts {
  Missions mission;
  HUDTextMap name;
  /// For a mission with a limit, what follows the number.
  HUDTextMap description;
};

// Rows are matched by equality, so a set of several flags finds no row, even if each flag has one.
constexpr MissionTexts kTexts[] = {
    {Missions::ALL_ELEMENTS, HUDTextMap::ALL_ELEMENTS, HUDTextMap::COLLECT_ALL_ELEMENTS},
    {Missions::COMPLETED, HUDTextMap::FINISH_STAGE, HUDTextMap::FINISH},
    {Missions::DONT_DIE, HUDTextMap::DONT_DIE, HUDTextMap::FINISH_WITHOUT_DYING},
    {Missions::KILL_ALL, HUDTextMap::KILL_EVERYBODY, HUDTextMap::NO_ENEMY_ALIVE},
    {Missions::MAX_TIME, HUDTextMap::TIME_LIMIT, HUDTextMap::OR_LESS},
    {Missions::MOVES, HUDTextMap::MOVE_LIMIT, HUDTextMap::MOVES},
    {Missions::NO_DAMAGE, HUDTextMap::NO_DAMAGE, HUDTextMap::TAKE_NO_DAMAGE},
    {Missions::NO_KILL, HUDTextMap::KILL_NO_ONE, HUDTextMap::KILL_NO_ONE},
};

/// With the space after it; empty for a mission without one.
std::string LimitOf(Missions mission, const MissionsMenu* menu) {
  // A limit of 12 gives "12 ", which goes before the localized text; without a menu the text
  // stands alone.
  if (menu && mission == Missions::MOVES) return fmt::format("{} ", menu->MaxMoves());
  if (menu && mission == Missions::MAX_TIME)
    return UtilsFunctions::FormatTime(menu->MaxTime()) + " ";
  return {};
}

}  // namespace

MissionData MissionInfo::GetMissionInfo(Missions mission, const MissionsMenu* menu) {
  const auto* texts = std::ranges::find(kTexts, mission, &MissionTexts::mission);
  // The empty result carries `Missions::NONE`, by which a caller can tell that there is nothing to
  // show.
  if (texts == std::end(kTexts)) return {};
  return {
      LocalizationJsonParser::RetrieveLocalizedHUDText(texts->name),
      LimitOf(mission, menu) + LocalizationJsonParser::RetrieveLocalizedHUDText(texts->description),
      mission};
}

bool MissionInfo::IsComplete(Missions mission, const MissionStats* stats) {
  // The flags count only once the level itself is completed. `NONE` shares no bit with them and so
  // is never complete.
  return stats && stats->completed && Contains(Missions{stats->completedMissions}, mission);
}

MissionInfo::MapObjectsInfo MissionInfo::GetMapObjectsInfo(std::string_view levelMap) {
  constexpr int kLevelRows = 9;
  constexpr int kLevelColumns = 15;
  // Declared outside the try block, so that the zeros are still there to return when reading
  // throws.
  MapObjectsInfo info;
  try {
    const auto map =
        TMXParser::ReadTMX(AssetBundleManager::BundleOther.get(), fmt::format("maps/{}", levelMap),
                           kLevelRows, kLevelColumns);
    for (const auto& object : map.MapElements) {
      info.ElementCount += CheckType::IsElementType(object->gid);
      info.EnemyCount += CheckType::IsEnemyType(object->gid);
    }
  } catch (const Engine::DataError& error) {
    TMXParser::Log.Error(error.what());
  }
  return info;
}

}  // namespace Drov
