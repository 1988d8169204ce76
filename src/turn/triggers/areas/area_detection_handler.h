#pragma once

#include <functional>

#include "core/grid/grid_position.h"
#include "engine/scene/object.h"

namespace Drov {

/// Tells when the hero sets out for a cell inside, or outside, the `BoxCollider` of its object.
/// Sliding straight through goes unnoticed.
class AreaDetectionHandler : public Engine::Component {
 public:
  enum class AreaState { UNDEFINED, PLAYER_INSIDE, PLAYER_OUTSIDE };
  using Callback = std::function<void()>;

  /// For the content check of components that lean on an area.
  static void RequireOn(const Engine::Object& object);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void CheckData() override;

  /// Called in the order they were registered, and never after the owner's destruction.
  void RegisterEnterArea(Engine::Owner owner, Callback callback);
  void RegisterExitArea(Engine::Owner owner, Callback callback);

  bool IsPlayerInsideArea() const;
  /// The first check always counts as a change.
  void CheckAreaCollision();

 private:
  struct Listener {
    Engine::Owner owner;
    Callback callback;
  };

  AreaState areaState_ = AreaState::UNDEFINED;
  bool measured_ = false;
  GridPosition lowerBounds_;
  GridPosition upperBounds_;
  std::vector<Listener> enterAreaCallbacks_;
  std::vector<Listener> exitAreaCallbacks_;
};

}  // namespace Drov
