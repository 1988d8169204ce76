/*
 * Keeps one tile's icons, side marks, masks and secret area in step with the game. Icons store no
 * cell: `PlaceOf` turns a cell into a local position, and `GetElementByPosition` compares it with
 * where each icon stands, so a moved icon is found at its new place. The sides go through
 * `kSides`, which ties marks, remembered flag and saved flag together. `Setup` must come first, as
 * it supplies the cell size for these lookups.
 */
#include "map/minimap/minimap_room.h"

#include "map/level/map_controller.h"

namespace Drov {

using Engine::Vec2;

// `connectionRevealed_` is indexed by this order, but the save has a named flag for each side, so
// reordering the rows does not disturb saves.
const std::array<MinimapRoom::Side, 4> MinimapRoom::kSides = {{
    {GridPosition::left, &MinimapRoom::leftRoomConnections_, &SavedRoom::LeftConnectionRevealed},
    {GridPosition::right, &MinimapRoom::rightRoomConnections_, &SavedRoom::RightConnectionRevealed},
    {GridPosition::up, &MinimapRoom::topRoomConnections_, &SavedRoom::TopConnectionRevealed},
    {GridPosition::down, &MinimapRoom::bottomRoomConnections_,
     &SavedRoom::BottomConnectionRevealed},
}};

void MinimapRoom::Describe(Engine::Fields<MinimapRoom>& fields) {
  fields.Add("roomNumber", &MinimapRoom::roomNumber_)
      .Add("roomFloor", &MinimapRoom::roomFloor_)
      .Add("roomPos", &MinimapRoom::roomPos_)
      .Add("elements", &MinimapRoom::elements_)
      .Add("lockedDoorsIndex", &MinimapRoom::lockedDoorsIndex_)
      .Add("leftRoomConnections", &MinimapRoom::leftRoomConnections_)
      .Add("rightRoomConnections", &MinimapRoom::rightRoomConnections_)
      .Add("topRoomConnections", &MinimapRoom::topRoomConnections_)
      .Add("bottomRoomConnections", &MinimapRoom::bottomRoomConnections_)
      .Add("overlays", &MinimapRoom::overlays_)
      .Add("secretBackground", &MinimapRoom::secretBackground_)
      .Add("secretElements", &MinimapRoom::secretElements_);
}

void MinimapRoom::Setup(float pixelsPerUnit, float doorShadowValue) {
  pixelsPerUnit_ = pixelsPerUnit;
  doorShadowValue_ = doorShadowValue;
  HideConnections();
  SetSecretRevealed(false);
  for (MinimapElementHandler* icon : elements_) icon->Setup();
  for (const MinimapOverlay* overlay : overlays_) SetOverlayActive(overlay->Type(), true);
}

void MinimapRoom::RevealConnections(GridPosition direction) {
  for (std::size_t side = 0; side < kSides.size(); ++side) {
    // The two cancel out only for the opposite side: a step `right` reveals the left marks, since
    // left + right is zero. A diagonal step reveals nothing.
    if (kSides[side].outward + direction == GridPosition::zero) SetConnection(side, true);
  }
}

void MinimapRoom::HideConnections() {
  for (std::size_t side = 0; side < kSides.size(); ++side) SetConnection(side, false);
}

void MinimapRoom::SetConnection(std::size_t side, bool revealed) {
  // Flag and marks change together here; `SaveElementsState` reads just the flag.
  connectionRevealed_[side] = revealed;
  const Marks& marks = this->*kSides[side].marks;
  if (revealed) {
    RevealConnection(marks);
  } else {
    HideConnection(marks);
  }
}

void MinimapRoom::RevealConnection(const Marks& marks) {
  for (Engine::Object* mark : marks) mark->SetActive(true);
}

void MinimapRoom::HideConnection(const Marks& marks) {
  for (Engine::Object* mark : marks) mark->SetActive(false);
}

void MinimapRoom::SetSecretRevealed(bool revealed) {
  const bool foundBefore = std::exchange(secretRevealed_, revealed);
  // The flag is kept even without a secret background. A repeated reveal stops here and leaves the
  // secret icons as they are, while `false` is carried out each time.
  if (!secretBackground_ || (revealed && foundBefore)) return;
  secretBackground_->SetActive(revealed);
  SetSecretElementsHidden(!revealed);
}

void MinimapRoom::SetSecretElementsHidden(bool hidden) {
  for (MinimapElementHandler* icon : secretElements_) icon->SetHiddenness(hidden);
}

void MinimapRoom::SetOverlayActive(MinimapOverlay::OverlayType type, bool active) {
  const auto overlay = std::ranges::find(overlays_, type, &MinimapOverlay::Type);
  if (overlay == overlays_.end()) return;
  (*overlay)->SetElementsActive(!active);
  (*overlay)->Self()->SetActive(active);
}

Vec2 MinimapRoom::PlaceOf(GridPosition cell) const {
  // Grid rows count up from the bottom, icon places down from the top-left cell. With 9 rows and
  // 100 pixels a cell, (2, 8) lands at (200, 0) and (2, 0) at (200, -800).
  return GridPosition(cell.x, cell.y - (MapController::rows - 1)).ToVector() * pixelsPerUnit_;
}

MinimapElementHandler* MinimapRoom::GetElementByPosition(GridPosition currentPos) const {
  for (MinimapElementHandler* icon : elements_) {
    // Icons switched off are found too. If two share a place, the first in `elements_` wins.
    if (icon->Self()->LocalPosition() == PlaceOf(currentPos)) return icon;
  }
  return nullptr;
}

void MinimapRoom::ChangeElementState(GridPosition currentPos, ElementState state) {
  MinimapElementHandler* icon = GetElementByPosition(currentPos);
  if (!icon) return;
  icon->ChangeState(state);
  // Follows the change, since the turn depends on the state the icon then has.
  TurnOutwards(*icon);
}

void MinimapRoom::TurnOutwards(MinimapElementHandler& door) const {
  if (door.State() != ElementState::DoorOpen) return;
  // Undoes the scaling of `PlaceOf` but not its row shift: y is 0 in the top row and 1 - rows in
  // the bottom one, so -8 with 9 rows.
  const GridPosition cell(door.Self()->LocalPosition() / pixelsPerUnit_);
  const float s = doorShadowValue_;
  // Columns are tested before rows, so a corner cell counts as part of a side wall. A door away
  // from the walls gets a turn of 0 and no shadow distance.
  if (cell.x == 0) return door.Turn(90, Vec2{-s, 0});
  if (cell.x == MapController::columns - 1) return door.Turn(-90, Vec2{s, 0});
  if (cell.y == 1 - MapController::rows) return door.Turn(180, Vec2{0, s});
  door.Turn(0, cell.y == 0 ? std::optional(Vec2{0, -s}) : std::nullopt);
}

void MinimapRoom::SetElementActive(GridPosition currentPos, bool active) {
  if (auto* icon = GetElementByPosition(currentPos)) icon->Self()->SetActive(active);
}

void MinimapRoom::ChangeElementPosition(GridPosition currentPos, GridPosition newPos) {
  if (auto* icon = GetElementByPosition(currentPos))
    icon->Self()->SetLocalPosition(PlaceOf(newPos));
}

void MinimapRoom::ChangeElementHidenness(GridPosition currentPos) {
  if (auto* icon = GetElementByPosition(currentPos)) icon->SetHiddenness(false);
}

void MinimapRoom::ChangeAllElementsHidenness() {
  for (MinimapElementHandler* icon : elements_) icon->SetHiddenness(false);
}

void MinimapRoom::ChangeLockedDoorsState(ElementState state) {
  // `at` throws on an index outside `elements_`.
  for (const int index : lockedDoorsIndex_) elements_.at(index)->ChangeState(state);
}

MinimapRoom::SavedRoom MinimapRoom::SaveElementsState() const {
  SavedRoom saved{.RoomNumber = roomNumber_, .SecretRevealed = secretRevealed_};
  for (std::size_t side = 0; side < kSides.size(); ++side) {
    saved.*kSides[side].savedFlag = connectionRevealed_[side];
  }
  for (const MinimapElementHandler* icon : elements_) saved.AddElementState(icon->SaveState());
  return saved;
}

/// Icons are told by where they began: by now a pushed block may stand where another one did.
void MinimapRoom::LoadElementsState(const SavedRoom& saved) {
  SetSecretRevealed(saved.SecretRevealed);
  for (const ElementSaveState& state : saved.ElementsSaveStates) {
    const auto icon = std::ranges::find_if(elements_, [&](auto& e) { return e->Saved(state); });
    // A state that no icon claims is skipped; an icon without a saved state stays as it was.
    if (icon == elements_.end()) continue;
    (*icon)->Restore(state);
    // `Restore` bypasses `ChangeElementState`, so an open door has to be turned here.
    TurnOutwards(**icon);
  }
  for (std::size_t side = 0; side < kSides.size(); ++side) {
    SetConnection(side, saved.*kSides[side].savedFlag);
  }
}

// Resets the icons alone; the caller hides the side marks and the secret area itself.
void MinimapRoom::ResetElementsState() {
  for (MinimapElementHandler* icon : elements_) icon->ResetState();
}

}  // namespace Drov
