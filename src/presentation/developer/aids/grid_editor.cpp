/*
 * Builds a debug grid out of line objects for the map named in `resource`. LateUpdate compares
 * what is wanted with what exists, so a change of the debug flag, or setting or clearing the
 * resource, creates or destroys the whole grid. The lines share one parent and are removed through
 * it.
 */
#include "presentation/developer/aids/grid_editor.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/scenes/game_manager.h"
#include "core/tiled/tmx_parser.h"
#include "engine/render/effects/line_renderer.h"
#include "map/level/map_controller.h"

namespace Drov::inline Utils {

void GridEditor::Describe(Engine::Fields<GridEditor>& fields) {
  fields.Add("resource", &GridEditor::resource);
}

void GridEditor::LateUpdate() {
  const bool wanted = !resource.empty() && GameManager::Instance()->DrawDebug();
  if (wanted && !parent_) {
    ReadMap();
    DrawGrid();
  } else if (!wanted && parent_) {
    // The handle must read as empty after this, for that is what lets the grid be built again.
    parent_->DestroyNow();
  }
}

void GridEditor::ReadMap() {
  currentMap = TMXParser::ReadTMX(AssetBundleManager::BundleOther.get(), resource).MapObject;
  if (currentMap.layers.empty()) return;
  const Layer& tiles = currentMap.layers[RootObject::kTileLayer];
  mapTiles = tiles.data;
  // A room has 15 x 9 = 135 tiles, and the integer division drops a remainder: 300 tiles give 2
  // rooms.
  totalRooms = static_cast<int>(mapTiles.size()) / TOTAL_TILES_EACH_ROOM;
  totalMapCols = tiles.width;
}

void GridEditor::DrawGrid() {
  parent_ = Engine::Object::Create("GridEditor");
  for (int row = 0; row < MapController::rows; ++row) {
    // Half a cell back puts the lines between whole coordinates: row 0 is drawn at -0.5 and row 1
    // at 0.5.
    const float y = static_cast<float>(row) - 0.5f;
    DrawLine({0, y}, {COLUMNS, y});
  }
  for (int column = 0; column < MapController::columns; ++column) {
    const float x = static_cast<float>(column) - 0.5f;
    DrawLine({x, 0}, {x, ROWS});
  }
}

void GridEditor::DrawLine(Engine::Vec2 from, Engine::Vec2 to) {
  auto* line = Engine::Object::Create("Line", parent_)->Add<Engine::LineRenderer>();
  line->SetLayer(Engine::SortingLayer::Top);
  line->SetPoints({from, to});
  line->Materials().front().width = 0.03f;
}

}  // namespace Drov::inline Utils
