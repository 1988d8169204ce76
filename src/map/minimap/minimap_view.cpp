// What the player sees of the minimap: showing it, its floors, and panning.

#include "core/save/game_save.h"
#include "core/save/save_load_manager.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "engine/input/touch.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "map/level/map_controller.h"
#include "map/minimap/minimap_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov {

using Engine::Vec2;

void MinimapManager::Show() {
  canvas_->SetEnabled(true);
  // The flag is set only in the callback, once the stored game has been loaded; later openings
  // then skip this.
  if (!GameSave::CurrentGame().MinimapOpened) {
    SaveLoadManager::Instance()->Load(AfterLoadMinimapOpened);
  }
  interfaceMinimap_->SetActive(true);
  GameManager::Instance()->GlowCamera()->SetDepth(1);

  const MinimapRoom* tile = CurrentTile();
  if (!tile) return;
  RevealRoom(tile->RoomNumber());
  // Must follow `RevealRoom`, whose `ChangeFloor` puts the level at that floor's remembered pan.
  currentLevelPrefab_->SetLocalPosition(CentringPosition(*tile));
  PlaceHeroMarker(*tile);
}

/// `save` is the stored game: the level's progress since the checkpoint must not be stored.
void MinimapManager::AfterLoadMinimapOpened(GameSave save) {
  save.MinimapOpened = GameSave::CurrentGame().MinimapOpened = true;
  SaveLoadManager::Instance()->Save(save);
}

void MinimapManager::PlaceHeroMarker(const MinimapRoom& tile) {
  constexpr float kMarkerScale = 3;
  constexpr Vec2 kOffset = MapController::FIXED_MAP_OFFSET;
  if (!Hero()) return;
  const Vec2 cell = Hero()->CurrentPosition().ToVector();
  // Parented first, because the position and scale below are relative to the tile. The marker is
  // then shown and hidden along with it.
  playerMinimap_->SetParent(tile.Self(), Engine::Keep::Local);
  playerMinimap_->SetLocalPosition(Vec2{cell.x + kOffset.x, cell.y - kOffset.y} * pixelsPerUnit_);
  playerMinimap_->SetLocalScale({kMarkerScale, kMarkerScale});
  playerMinimap_->SetActive(true);
}

void MinimapManager::Hide() {
  GameManager::Instance()->GlowCamera()->SetDepth(-1);
  interfaceMinimap_->SetActive(false);
  // Kept for the next `ChangeFloor` to this floor. Without a level `floorPan_` is empty, hence the
  // check.
  if (currentLevelPrefab_) floorPan_[currentFloorIndex_] = ViewPosition();
  canvas_->SetEnabled(false);
}

void MinimapManager::ChangeFloor(int floorIndex) {
  // `at` throws on a bad index before anything has changed, and the unchecked indexing below
  // relies on that. The pan of the floor being left is not stored here; `ChangeFloor(bool)` and
  // `Hide` do that.
  currentLevelPrefab_->SetLocalPosition(floorPan_.at(floorIndex));
  currentFloorIndex_ = floorIndex;
  floors_[floorIndex]->Revealed = true;
  interfaceFloors_[floorIndex]->Self()->SetActive(true);
  SetCurrentFloorActive();
}

void MinimapManager::ChangeFloor(bool down) {
  if (!currentLevelPrefab_) return;
  floorPan_[currentFloorIndex_] = ViewPosition();
  const int step = down ? 1 : -1;
  for (int i = currentFloorIndex_ + step; i >= 0 && i < std::ssize(floors_); i += step) {
    // Floors not revealed are stepped over: from 0, with only 2 revealed below, down leads to 2.
    if (!floors_[i]->Revealed) continue;
    // A pan still at zero is taken as never stored, and the view opens on the room revealed last.
    if (floorPan_[i] == Vec2{}) floorPan_[i] = floors_[i]->LastRevealedRoom;
    // `i` is an int, so this picks the overload by index rather than calling itself.
    ChangeFloor(i);
    return;
  }
}

void MinimapManager::SetCurrentFloorActive() {
  for (int i = 0; i < std::ssize(floors_); ++i) {
    floors_[i]->SetActive(i == currentFloorIndex_);
    interfaceFloors_[i]->SetColor(i == currentFloorIndex_ ? activeFloorColor_
                                                          : inactiveFloorColor_);
  }
  interfaceChangeFloors_->SetActive(GetFloorsRevealedCount() > 1);
}

int MinimapManager::GetFloorsRevealedCount() const {
  return static_cast<int>(std::ranges::count(floors_, true, &MinimapFloor::Revealed));
}

Vec2 MinimapManager::GetFloorOffset(int floorIndex) const {
  return floors_[floorIndex]->Self()->LocalPosition() * zoomInSize_;
}

Vec2 MinimapManager::CentringPosition(const MinimapRoom& tile) const {
  // Worked out for each axis: a padding of (-240, -150) and a room at (2, 1) give (-480, -150),
  // plus the floor's offset.
  return currentLevelPadding_ * tile.RoomPos() + GetFloorOffset(tile.RoomFloor());
}

Vec2 MinimapManager::ViewPosition() const {
  return currentLevelPrefab_ ? currentLevelPrefab_->LocalPosition() : Vec2{};
}

void MinimapManager::Move(Vec2 deltaValue) {
  if (!currentLevelPrefab_) return;
  const Vec2 pan = PanInsideBounds(deltaValue * (scrollSpeed_ * DeltaTime()));
  currentLevelPrefab_->SetLocalPosition(ViewPosition() + pan);
}

void MinimapManager::TouchMove(const Engine::Touch& touch) {
  constexpr float kTouchFactor = 0.03f;
  Move(touch.deltaPosition * (kTouchFactor / Engine::Canvas::ScaleFactor()));
}

Vec2 MinimapManager::PanInsideBounds(Vec2 deltaValue) const {
  const MinimapFloor::Bounds& bounds = floors_[currentFloorIndex_]->GetBounds();
  const Vec2 to = ViewPosition() + deltaValue;
  const auto inside = [](int low, double value, int high) { return low < value && value < high; };
  // Each axis is judged alone, so a view stopped sideways can still move up or down. The
  // comparison is strict and a refused step is dropped, not shortened: with Left at -480, a step
  // to -479 passes and one to -480 does not. With one revealed room Left equals Right, and nothing
  // moves.
  return {inside(bounds.Left, to.x, bounds.Right) ? deltaValue.x : 0,
          inside(bounds.Bottom, to.y, bounds.Top) ? deltaValue.y : 0};
}

}  // namespace Drov
