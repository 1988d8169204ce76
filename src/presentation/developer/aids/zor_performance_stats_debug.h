#pragma once

#include <array>
#include <limits>
#include <string>

#include "engine/scene/object.h"

namespace Engine {
class Text;
}

namespace Zor::DebugUtils {

/// Shows the resolution, the version and the frame rate at the top left of its canvas, from four
/// seconds after it starts. It also starts the profiler's log.
class ZorPerformanceStatsDebug : public Engine::Component {
 public:
  static void Describe(Engine::Fields<ZorPerformanceStatsDebug>& fields);

  void Start() override;
  void Update() override;

 private:
  static constexpr float kUnmeasured = std::numeric_limits<float>::max();

  Engine::Routine WarmUp();
  void MakeLabels();
  void Measure(double now);
  void ShowFigures();

  /// The game's own, unless the data gives one.
  std::string version_;
  /// From one label to the next, and above the first; both before scaling.
  int height_ = 40;
  int initalheight_ = 10;
  float aspectX_ = 1;
  float aspectY_ = 1;
  std::array<Engine::Handle<Engine::Text>, 5> labels_;

  // Seconds by the wall clock.
  double lastFrameTime_ = 0;
  double frameTime_ = 0;
  double refreshTime_ = 0.05;
  double lastFpsCalc_ = 0;
  double nextCalc_ = 0;

  float fps3_ = kUnmeasured;
  float frameCounter_ = kUnmeasured;
  int lastFrameShown_ = -1;
};

}  // namespace Zor::DebugUtils
