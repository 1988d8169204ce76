#pragma once

#include "core/grid/grid_position.h"
#include "map/minimap/minimap_element_handler.h"
#include "map/minimap/minimap_overlay.h"

namespace Drov::inline Map {

/// One room's tile. Its icons stand `pixelsPerUnit` a cell apart, counted from the top-left cell.
/// An operation on a cell without an icon does nothing.
class MinimapRoom : public Engine::Component {
 public:
  using SavedRoom = SerializableMinimap::SerializableMinimapRoom;
  using Icons = std::vector<Engine::Handle<MinimapElementHandler>>;
  using Marks = std::vector<Engine::Handle<Engine::Object>>;

  static void Describe(Engine::Fields<MinimapRoom>& fields);

  /// Counts from 0.
  int RoomNumber() const { return roomNumber_; }
  int RoomFloor() const { return roomFloor_; }
  /// In rooms; y grows upwards.
  Engine::Vec2 RoomPos() const { return roomPos_; }
  const Icons& Elements() const { return elements_; }
  /// Indices into `Elements`.
  const std::vector<int>& LockedDoorsIndex() const { return lockedDoorsIndex_; }
  const Marks& LeftRoomConnections() const { return leftRoomConnections_; }
  const Marks& RightRoomConnections() const { return rightRoomConnections_; }
  const Marks& TopRoomConnections() const { return topRoomConnections_; }
  const Marks& BottomRoomConnections() const { return bottomRoomConnections_; }

  void Setup(float pixelsPerUnit, float doorShadowValue);
  void Reveal() { Self()->SetActive(true); }
  void Hide() { Self()->SetActive(false); }
  bool IsRevealed() const { return Self()->ActiveSelf(); }

  /// `direction` is the step from the door towards the hero, so the opposite side is revealed.
  void RevealConnections(GridPosition direction);
  void HideConnections();
  /// These two only show or hide the marks: the side is not saved as revealed.
  static void RevealConnection(const Marks& marks);
  static void HideConnection(const Marks& marks);
  bool SecretRevealed() const { return secretRevealed_; }
  void SetSecretRevealed(bool revealed);
  void SetOverlayActive(MinimapOverlay::OverlayType type, bool active);

  // Icons

  MinimapElementHandler* GetElementByPosition(GridPosition currentPos) const;
  /// An open door's icon also turns to point out of the room.
  void ChangeElementState(GridPosition currentPos, ElementState state);
  void SetElementActive(GridPosition currentPos, bool active);
  void ChangeElementActiveStatus(GridPosition currentPos, bool active) {
    SetElementActive(currentPos, active);
  }
  void ChangeElementPosition(GridPosition currentPos, GridPosition newPos);
  void ChangeElementHidenness(GridPosition currentPos);
  void ChangeAllElementsHidenness();
  void ChangeLockedDoorsState(ElementState state);

  SavedRoom SaveElementsState() const;
  void LoadElementsState(const SavedRoom& saved);
  void ResetElementsState();

 private:
  /// How one side of the room is written in data and in the save.
  struct Side {
    GridPosition outward;
    Marks MinimapRoom::*marks;
    bool SavedRoom::*savedFlag;
  };
  static const std::array<Side, 4> kSides;

  Engine::Vec2 PlaceOf(GridPosition cell) const;
  void TurnOutwards(MinimapElementHandler& door) const;
  void SetConnection(std::size_t side, bool revealed);
  void SetSecretElementsHidden(bool hidden);

  int roomNumber_ = 0;
  int roomFloor_ = 0;
  Engine::Vec2 roomPos_;
  Icons elements_;
  std::vector<int> lockedDoorsIndex_;
  Marks leftRoomConnections_, rightRoomConnections_, topRoomConnections_, bottomRoomConnections_;
  std::vector<Engine::Handle<MinimapOverlay>> overlays_;
  /// The floor of the secret area, laid over the room's own; none in a room without a secret.
  Engine::Handle<Engine::Object> secretBackground_;
  Icons secretElements_;

  float pixelsPerUnit_ = 1;
  float doorShadowValue_ = 0;
  /// In the order of `kSides`.
  std::array<bool, 4> connectionRevealed_{};
  bool secretRevealed_ = false;
};

}  // namespace Drov::inline Map
