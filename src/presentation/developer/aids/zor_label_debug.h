#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Zor::DebugUtils {

/// Keeps notes about places in the world for a while, to be read in a debugger.
class ZorLabelDebug : public Engine::Component {
 public:
  struct DebugLabel {
    Engine::Vec2 pos;
    std::string text;
    std::optional<Engine::Color> color;
    double eraseTime = 0;
  };

  /// Made when the scene has none.
  static ZorLabelDebug* Instance();

  /// Also forgets the labels whose time is over.
  void DrawText(Engine::Vec2 position, std::string text, std::optional<Engine::Color> color,
                float duration);
  const std::vector<DebugLabel>& Labels() const { return labels_; }

 private:
  static inline Engine::Handle<ZorLabelDebug> instance_;
  std::vector<DebugLabel> labels_;
};

}  // namespace Zor::DebugUtils
