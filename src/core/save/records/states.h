#pragma once

namespace Drov::inline Utils {

/// What a room's snapshot keeps of any element: whether it is in play, and its cell.
struct States {
  bool IsActive = false;
  int XPos = 0;
  int YPos = 0;
};

/// Held by pointer: the kinds that keep more are told apart with `dynamic_cast`.
struct EnemyState : States {
  EnemyState() = default;
  EnemyState(bool active, int x, int y, int life) : States{active, x, y}, CurrentLife(life) {}
  virtual ~EnemyState() = default;

  int CurrentLife = 0;
};

struct ImmortalBlobState : EnemyState {
  ImmortalBlobState() = default;
  ImmortalBlobState(int turnCounter, bool active, int x, int y, int life)
      : EnemyState(active, x, y, life), TurnCounter(turnCounter) {}

  int TurnCounter = 0;
};

struct StandBotState : EnemyState {
  StandBotState() = default;
  StandBotState(bool awake, bool active, int x, int y, int life)
      : EnemyState(active, x, y, life), IsAwake(awake) {}

  bool IsAwake = false;
};

struct SwitchState : States {
  SwitchState() = default;
  SwitchState(bool active, int x, int y, int activatedCount)
      : States{active, x, y}, ActivatedCount(activatedCount) {}

  int ActivatedCount = 0;
};

struct DoorState : States {
  DoorState() = default;
  DoorState(bool active, int x, int y, bool alreadyAnimated)
      : States{active, x, y}, AlreadyAnimated(alreadyAnimated) {}

  bool AlreadyAnimated = false;
};

struct CollectibleState : States {
  CollectibleState() = default;
  CollectibleState(bool active, int x, int y) : States{active, x, y} {}
};

struct BreakableState : States {
  BreakableState() = default;
  BreakableState(bool active, int x, int y, int room) : States{active, x, y}, RoomNumber(room) {}

  int RoomNumber = 0;
};

struct MovableState : States {
  MovableState() = default;
  /// Inactive once broken, for a movable block can be broken too.
  MovableState(bool active, int x, int y, int room) : States{active, x, y}, RoomNumber(room) {}

  int RoomNumber = 0;
};

struct LandMineState : States {
  LandMineState() = default;
  LandMineState(bool active, int x, int y, int turnCounter)
      : States{active, x, y}, TurnCounter(turnCounter) {}

  int TurnCounter = 0;
};

struct TurretState : States {
  TurretState() = default;
  TurretState(int x, int y, int phase) : States{true, x, y}, Phase(phase) {}

  int Phase = 0;
};

}  // namespace Drov::inline Utils
