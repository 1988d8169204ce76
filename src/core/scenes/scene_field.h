#pragma once

#include <string>

#include "engine/data/data_node.h"

namespace Drov {

/// The scenes that code names.
struct SceneMap {
  /// The first of the build: where the game starts, and starts again after a reset.
  static constexpr char SPLASH[] = "Splash";
  static constexpr char INTRO[] = "Engagement";
  static constexpr char WORLD_MAP[] = "00-Main";
  static constexpr char LEVEL[] = "02-Level";
};

/// A scene named in data; reading it checks that the scene exists.
class SceneField {
 public:
  const std::string& SceneName() const { return sceneName_; }
  operator const std::string&() const { return sceneName_; }

  friend void ReadData(const Engine::DataNode& node, SceneField& field);

 private:
  std::string sceneName_;
};

}  // namespace Drov
