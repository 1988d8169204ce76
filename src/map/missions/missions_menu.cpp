/*
 * Fills a level's goals and limits from template data, either as a scene component or, through
 * Load, as a free-standing object that the caller owns.
 */
#include "map/missions/missions_menu.h"

#include <fmt/format.h>

#include "core/assets/asset_bundle_manager.h"

namespace Drov {

void MissionsMenu::Describe(Engine::Fields<MissionsMenu>& fields) {
  fields.Add("maxMoves", &MissionsMenu::maxMoves_)
      .Add("maxTime", &MissionsMenu::maxTime_)
      .Add("missionsMenu", &MissionsMenu::missionsMenu_);
}

std::unique_ptr<MissionsMenu> MissionsMenu::Load(std::string_view map) {
  const Engine::Template missions =
      AssetBundleManager::LoadAssetOther(fmt::format("rooms/{}/Missions", map));
  // An absent template ends here, before its description is read and dereferenced below.
  if (!missions) return nullptr;

  const auto description = missions.Description();
  auto menu = std::make_unique<MissionsMenu>();
  ReadData(Engine::DataNode(*description, missions.Path())["components"]["MissionsMenu"], *menu);
  return menu;
}

}  // namespace Drov
