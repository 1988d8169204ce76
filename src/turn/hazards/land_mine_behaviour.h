#pragma once

#include "turn/hazards/hazard.h"

namespace Drov {

class CountdownController;

inline namespace Element {

/// Goes off when the hero runs into it, when its countdown ends, or when another's fire reaches it.
class LandMineBehaviour : public Hazard {
 public:
  static void Describe(Engine::Fields<LandMineBehaviour>& fields);

  void Start() override;
  void Assemble(bool isActive, int turnCounter);

  /// Turns until it goes off by itself; with 0 or less it never does.
  int MaxTurn() const { return maxTurn_; }
  void SetMaxTurn(int turns) { maxTurn_ = turns; }
  int CurrentTurn() const { return currentTurn_; }
  void ResetCounter();
  /// One step of the countdown. False for a mine that has none running.
  bool UpdateTurn();

  /// Arms it, and marks who stands in its cross.
  void PrepareActivation();
  bool WillActivate() const { return willActivate_; }
  /// Lights the fuse if it is armed, and says whether it was.
  bool CheckMineActivation();
  void Activate();
  /// Only ever once.
  void Explode();
  /// Takes it out of the room.
  void Destroy();

  bool FromPool() const { return fromPool_; }
  void SetFromPool(bool pooled) { fromPool_ = pooled; }

 private:
  Engine::Routine BurnFuse();
  Engine::Routine DestroyAfter(float seconds);
  void SpawnFireCross();
  void ChainExplosion() const;
  static void FindLandMineAndExplode(GridPosition cell);

  float timeBetweenGFXWaves_ = 0;
  Engine::Handle<Engine::Object> activationGFX_;
  Engine::Handle<Engine::Object> landMineObject_;
  Engine::Handle<CountdownController> countdownController_;

  ObstacleBounds currentBounds_;
  int maxTurn_ = 0;
  int currentTurn_ = 0;
  bool willActivate_ = false;
  bool fromPool_ = false;
};

}  // namespace Element
}  // namespace Drov
