#pragma once

#include <functional>

#include "core/save/game_save.h"
#include "engine/base/handle.h"

namespace Zor::SaveLoadSystem {

/// What follows a save: `{this, [this] { ... }}`, or `{}` for nothing. It runs in a later frame,
/// whether storing worked or not, unless its owner has been destroyed by then.
struct SaveCallback {
  void operator()() const {
    if (call && !owner.Expired()) call();
  }

  Engine::Owner owner;
  std::function<void()> call;
};

/// Runs inside the call that loads.
using LoadCallback = std::function<void(Drov::GameSave)>;

/// A back end of the save slot.
class ISaveLoad {
 public:
  virtual ~ISaveLoad() = default;

  /// Call once a frame: completes the saves of earlier frames, in the order they were asked for.
  virtual void RunUpdate() = 0;
  /// Takes the save as it is now; null deletes the stored one.
  virtual void Save(const Drov::GameSave* saveData, SaveCallback onComplete) = 0;
  /// Gives the newest save that was asked for, stored yet or not. With none, or with one that
  /// cannot be read, it gives a new game.
  virtual void Load(const LoadCallback& onComplete) = 0;

  virtual bool HasPendingSaves() const = 0;
  /// Stores every pending save inside the call. Their callbacks follow in the next frame, with no
  /// need for `RunUpdate`.
  virtual void Flush() = 0;
};

/// A front end of the save slot; its operations are those of `ISaveLoad`.
class IPlatformSaveLoadHandler {
 public:
  virtual ~IPlatformSaveLoadHandler() = default;

  virtual bool IsBusy() const = 0;
  virtual void Save(const Drov::GameSave* saveData, SaveCallback onComplete) = 0;
  virtual void Load(const LoadCallback& onComplete) = 0;
  virtual void RunUpdate() = 0;
};

}  // namespace Zor::SaveLoadSystem
