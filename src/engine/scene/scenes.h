#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/data/json.h"

namespace Engine {

class ObjectBuilder;

/// A requested scene. It is read in the next step and activated at the start of the first step
/// in which that is allowed.
class SceneLoad {
 public:
  /// Where the progress rests while activation is held.
  static constexpr float kReady = 0.9f;

  float Progress() const { return progress_; }
  bool IsDone() const { return progress_ == 1; }
  bool AllowsActivation() const { return allowActivation_; }
  void AllowActivation(bool allow = true) { allowActivation_ = allow; }

 private:
  friend class Scenes;

  std::string name_;
  bool additive_ = false;
  bool allowActivation_ = true;
  float progress_ = 0;
  Json objects_;
};

/// Loads "scenes/<name>.json", a list of objects under the key "objects". A scene that cannot be
/// read throws `DataError` out of the step.
class Scenes {
 public:
  enum class Mode { Single, Additive };

  /// A single load destroys everything but the objects that survive scene loads, and cancels the
  /// loads that are still held. It happens at the start of the next step.
  static void Load(std::string name, Mode mode = Mode::Single);
  /// The same with activation held until the caller allows it.
  static std::shared_ptr<SceneLoad> LoadInBackground(std::string name, Mode mode = Mode::Single);
  static bool Exists(const std::string& name);
  /// The scene of the last single load.
  static const std::string& ActiveName();
  /// A scene will be activated without anybody's further doing.
  static bool IsLoading();

  /// Between the old scene's destruction and the new one's waking.
  static inline Event<> OnUnloaded;

  /// For the content check: builds the scene without waking it.
  static void Check(const std::string& name);
  /// For the runtime.
  static void ActivateLoaded();
  static void Reset();

 private:
  static void Activate(SceneLoad& load);
};

}  // namespace Engine
