#pragma once

#include <map>

#include "core/framework/zor_log.h"
#include "core/time/time_scale_realtime.h"
#include "engine/scene/template.h"
#include "map/minimap/minimap_floor.h"
#include "map/minimap/minimap_room.h"

namespace Engine {
class Canvas;
class Text;
struct Touch;
}  // namespace Engine

namespace Drov {

inline namespace SaveLoad {
struct GameSave;
}

inline namespace Map {

/// Owns the level's minimap: reveals its rooms, keeps its icons true, shows and pans it.
/// Whatever concerns a room without a tile does nothing.
class MinimapManager : public TimeScaleRealtime {
 public:
  static void Describe(Engine::Fields<MinimapManager>& fields);

  // For the rules: on the current room's tile, unless a room is given. They need no minimap.

  static void ChangeElementState(GridPosition currentPos, ElementState state);
  static void ChangeElementState(int room, GridPosition currentPos, ElementState state);
  static void ChangeElementHidenness(GridPosition currentPos);
  static void ChangeElementPosition(GridPosition currentPos, GridPosition newPos);
  static void SetElementActive(GridPosition currentPos, bool active);
  static void ChangeAllElementsHidenness();
  static void RevealSecretArea();
  static void SetOverlayActive(int room, MinimapOverlay::OverlayType type, bool active);
  static MinimapRoom* Tile(int room);
  static MinimapRoom* CurrentTile();

  void Awake() override;
  void Start() override;

  /// Once a scene; later calls do nothing.
  void Setup(const std::string& level);
  static Engine::Template RetrieveLevelPrefab(const std::string& level);
  void SetupStageName();
  int DoorShadowValue() const { return doorShadowValue_; }

  // Revealing

  void RevealRoom(int roomNumber);
  /// `roomToReveal` counts from 1. A passage to another floor leaves no mark.
  void RevealConnections(GridPosition direction, int roomToReveal);
  void RevealAllRooms();
  void ChangeLockedDoorsState(ElementState state);

  SerializableMinimap SaveElementsState() const;
  void LoadElementsState(const SerializableMinimap& state);

  // The view (minimap_view.cpp)

  void Show();
  void Hide();
  /// Shows that floor where it was last seen, and counts it as revealed.
  void ChangeFloor(int floorIndex);
  /// To the nearest revealed floor that way, if there is one.
  void ChangeFloor(bool down);
  int CurrentFloorIndex() const { return currentFloorIndex_; }
  int GetFloorsRevealedCount() const;
  /// Pans for one frame of real time.
  void Move(Engine::Vec2 deltaValue);
  void TouchMove(const Engine::Touch& touch);
  Engine::Vec2 ViewPosition() const;

 private:
  static constexpr ZorLog<MinimapManager> Log{};

  void SetupLevelRooms();
  static void AfterLoadMinimapOpened(GameSave save);
  void SetCurrentFloorActive();
  Engine::Vec2 GetFloorOffset(int floorIndex) const;
  Engine::Vec2 CentringPosition(const MinimapRoom& tile) const;
  Engine::Vec2 PanInsideBounds(Engine::Vec2 deltaValue) const;
  void PlaceHeroMarker(const MinimapRoom& tile);

  float scrollSpeed_ = 4;
  float zoomInSize_ = 0.15f;
  int doorShadowValue_ = 10;
  Engine::Color activeFloorColor_;
  Engine::Color inactiveFloorColor_{0.5f, 0.5f, 0.5f};
  Engine::Handle<Engine::Object> levelParentTransform_;
  Engine::Template playerMinimapPrefab_;
  Engine::Handle<Engine::Object> interfaceMinimap_;
  Engine::Handle<Engine::Text> stageNameText_;
  Engine::Handle<Engine::Object> interfaceFloorsParent_;
  Engine::Handle<Engine::Object> interfaceChangeFloors_;

  Engine::Handle<Engine::Canvas> canvas_;
  Engine::Handle<Engine::Object> currentLevelPrefab_;
  Engine::Handle<Engine::Object> playerMinimap_;
  /// How far the view moves from one room to the next.
  Engine::Vec2 currentLevelPadding_;
  float pixelsPerUnit_ = 1;
  std::map<int, Engine::Handle<MinimapRoom>> levelRooms_;
  /// These three run side by side, from the top floor down.
  std::vector<Engine::Handle<MinimapFloor>> floors_;
  std::vector<Engine::Vec2> floorPan_;
  std::vector<Engine::Handle<Engine::Text>> interfaceFloors_;
  int currentFloorIndex_ = 0;
};

}  // namespace Map
}  // namespace Drov
