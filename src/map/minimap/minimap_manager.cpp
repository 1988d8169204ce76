/*
 * Builds a level's minimap from its prefab, reveals it room by room, and takes its state to and
 * from a save. Until `Setup` has filled `levelRooms_` and `floors_`, revealing finds no tile and
 * does nothing. `RevealRoom` is the shared path for loading and for revealing everything: it
 * switches to the room's floor, shows the tile and widens that floor's pan bounds. Loading first
 * puts all tiles back to their start, then replays the saved rooms, and last applies the current
 * game's progress.
 */
#include "map/minimap/minimap_manager.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/save/game_save.h"
#include "core/utils/utils_functions.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "map/level/map_controller.h"
#include "map/minimap/minimap_level.h"
#include "presentation/text/hud_text.h"
#include "presentation/text/localization_json_parser.h"
#include "presentation/text/localization_language.h"

namespace Drov {

using Engine::Include;

void MinimapManager::Describe(Engine::Fields<MinimapManager>& fields) {
  fields.Inherit<TimeScaleRealtime>()
      .Add("scrollSpeed", &MinimapManager::scrollSpeed_)
      .Add("zoomInSize", &MinimapManager::zoomInSize_)
      .Add("doorShadowValue", &MinimapManager::doorShadowValue_)
      .Add("activeFloorColor", &MinimapManager::activeFloorColor_)
      .Add("inactiveFloorColor", &MinimapManager::inactiveFloorColor_)
      .Add("levelParentTransform", &MinimapManager::levelParentTransform_)
      .Add("playerMinimapPrefab", &MinimapManager::playerMinimapPrefab_)
      .Add("interfaceMinimap", &MinimapManager::interfaceMinimap_)
      .Add("stageNameText", &MinimapManager::stageNameText_)
      .Add("interfaceFloorsParent", &MinimapManager::interfaceFloorsParent_)
      .Add("interfaceChangeFloors", &MinimapManager::interfaceChangeFloors_);
}

/// The level may be set up before `Start`, so the labels are made ready here.
void MinimapManager::Awake() {
  TimeScaleRealtime::Awake();
  canvas_ = Self()->GetInParents<Engine::Canvas>();
  canvas_->SetEnabled(false);
  for (auto* label : interfaceFloorsParent_->GetAllInChildren<Engine::Text>(Include::Inactive)) {
    // Inactive labels count too. Their order in the hierarchy pairs them with the floors, by
    // index, in `SetupLevelRooms`.
    interfaceFloors_.emplace_back(label);
    label->Self()->SetActive(false);
  }
  interfaceChangeFloors_->SetActive(false);
  LocalizationLanguage::OnLanguageChanged.Subscribe(this, &MinimapManager::SetupStageName);
}

void MinimapManager::Start() {
  interfaceMinimap_->SetActive(false);
  Self()->SetActive(false);
}

Engine::Template MinimapManager::RetrieveLevelPrefab(const std::string& level) {
  return AssetBundleManager::LoadAssetOther("other/minimaps/" + level + "Minimap");
}

void MinimapManager::Setup(const std::string& level) {
  // The prefab handle doubles as the once-only flag. It stays empty if no instance was made, and
  // then a later call tries again.
  if (currentLevelPrefab_) return;
  SetupStageName();
  currentLevelPrefab_ = RetrieveLevelPrefab(level).Instantiate(levelParentTransform_);
  if (!currentLevelPrefab_) return;

  pixelsPerUnit_ = canvas_->ReferencePixelsPerUnit();
  currentLevelPrefab_->SetLocalScale({zoomInSize_, zoomInSize_});
  const Engine::Vec2 roomSize =
      GridPosition(MapController::columns, MapController::rows).ToVector();
  const Engine::Vec2 gap = currentLevelPrefab_->Get<MinimapLevel>()->LevelPadding();
  // Negative, because the level slides against the direction of the room to be centred. With 16
  // cells of room and gap, 100 pixels a unit and a zoom of 0.15 it is -16 * 15 = -240, so a room
  // two to the right is centred at x = -480.
  currentLevelPadding_ = -(roomSize + gap) * (pixelsPerUnit_ * zoomInSize_);
  SetupLevelRooms();
  playerMinimap_ = playerMinimapPrefab_.InstantiateInactive(levelParentTransform_);
}

void MinimapManager::SetupLevelRooms() {
  for (auto* floor : currentLevelPrefab_->GetAllInChildren<MinimapFloor>(Include::Inactive)) {
    // `floors_.size()` is the index of the floor about to be added, so this must stay ahead of
    // `emplace_back`. `at` throws if the level has more floors than there are labels.
    interfaceFloors_.at(floors_.size())->Self()->Get<HUDText>()->SetCode(floor->FloorNameCode());
    floors_.emplace_back(floor);
    for (auto* tile : floor->Self()->GetAllInChildren<MinimapRoom>(Include::Inactive)) {
      levelRooms_[tile->RoomNumber()] = tile;
      tile->Setup(pixelsPerUnit_, static_cast<float>(DoorShadowValue()));
      tile->Hide();
    }
    floor->Setup();
    floor->SetActive(false);
  }
  // A pan of zero stands for a floor not looked at yet; `ChangeFloor(bool)` tests for that.
  floorPan_.resize(floors_.size());
}

void MinimapManager::SetupStageName() {
  stageNameText_->SetText(
      LocalizationJsonParser::RetrieveLocalizedMapText(MapController::Instance()->CurrentMap()));
}

void MinimapManager::RevealRoom(int roomNumber) {
  MinimapRoom* tile = Tile(roomNumber);
  if (!tile) return;
  // Comes first, because the lines below index `floors_` by the `currentFloorIndex_` it sets.
  ChangeFloor(tile->RoomFloor());
  tile->Reveal();
  const Engine::Vec2 centre = CentringPosition(*tile);
  // Bounds are whole numbers, and the cast cuts towards zero: -240.7 becomes -240.
  const GridPosition whole(static_cast<int>(centre.x), static_cast<int>(centre.y));
  floors_[currentFloorIndex_]->WidenBounds(whole.x, whole.y);
  floors_[currentFloorIndex_]->LastRevealedRoom = whole.ToVector();
}

void MinimapManager::RevealConnections(GridPosition direction, int roomToReveal) {
  MinimapRoom* from = CurrentTile();
  // Turns the count from 1 into a tile number from 0: 5 means tile 4.
  const MinimapRoom* to = Tile(roomToReveal - 1);
  if (from && to && from->RoomFloor() == to->RoomFloor()) from->RevealConnections(direction);
}

void MinimapManager::RevealAllRooms() {
  // `RevealRoom` switches floors on its way, so the one in view is put back at the end.
  const int floor = currentFloorIndex_;
  for (const auto& [number, tile] : levelRooms_) {
    RevealRoom(number);
    for (const GridPosition side : UtilsFunctions::CircularPositions) tile->RevealConnections(side);
    tile->ChangeAllElementsHidenness();
  }
  if (!floors_.empty()) ChangeFloor(floor);
}

void MinimapManager::ChangeLockedDoorsState(ElementState state) {
  for (const auto& [number, tile] : levelRooms_) tile->ChangeLockedDoorsState(state);
}

SerializableMinimap MinimapManager::SaveElementsState() const {
  SerializableMinimap state;
  for (const auto& [number, tile] : levelRooms_) {
    // Rooms left out here return to their first state on loading.
    if (tile->IsRevealed()) state.AddRoom(tile->SaveElementsState());
  }
  return state;
}

void MinimapManager::LoadElementsState(const SerializableMinimap& state) {
  for (std::size_t i = 0; i < floors_.size(); ++i) {
    floors_[i]->Revealed = false;
    // Turns the bounds inside out again, so that they grow only from the rooms this load reveals.
    floors_[i]->Setup();
    interfaceFloors_[i]->Self()->SetActive(false);
  }
  for (const auto& [number, tile] : levelRooms_) {
    tile->Hide();
    tile->HideConnections();
    tile->SetSecretRevealed(false);
    tile->ResetElementsState();
  }
  for (const MinimapRoom::SavedRoom& saved : state.Rooms) {
    RevealRoom(saved.RoomNumber);
    if (MinimapRoom* tile = Tile(saved.RoomNumber)) tile->LoadElementsState(saved);
  }

  // Zevezis are kept as soon as they are picked up, also those since the checkpoint.
  const GameSave& save = GameSave::CurrentGame();
  // Must follow the saved rooms, whose icon states would otherwise overwrite `Collected`.
  for (const ElementSerial& element : save.Elements.Elements) {
    if (element.MissionType != 0 || element.Map != MapController::Instance()->CurrentMap())
      continue;
    ChangeElementState(element.Room, {element.XPos, element.YPos}, ElementState::Collected);
  }
  if (save.LevelData.HasKey) {
    for (const auto& [number, tile] : levelRooms_) {
      // Revealed tiles keep the door states just loaded; a change here could set an opened door
      // back to unlocked.
      if (!tile->IsRevealed()) tile->ChangeLockedDoorsState(ElementState::DoorUnlocked);
    }
  }
}

}  // namespace Drov
