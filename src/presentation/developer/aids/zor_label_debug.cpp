/*
 * Stores short-lived text labels in a single component, which is found in the scene or created on
 * demand. Old labels are removed only when another is drawn, so Labels may still return expired
 * ones.
 */
#include "presentation/developer/aids/zor_label_debug.h"

#include "engine/scene/world.h"
#include "engine/time/time.h"

namespace Zor::DebugUtils {

ZorLabelDebug* ZorLabelDebug::Instance() {
  if (!instance_) instance_ = Engine::World::Find<ZorLabelDebug>();
  if (!instance_) instance_ = Engine::Object::Create("ZorLabelDebug")->Add<ZorLabelDebug>();
  return instance_;
}

void ZorLabelDebug::DrawText(Engine::Vec2 position, std::string text,
                             std::optional<Engine::Color> color, float duration) {
  const double now = Engine::Time::Now();
  labels_.push_back({position, std::move(text), color, now + duration});
  // The comparison is strict, so a label with a duration of 0 survives the call that adds it.
  std::erase_if(labels_, [now](const DebugLabel& label) { return label.eraseTime < now; });
}

}  // namespace Zor::DebugUtils
