#pragma once

#include <array>

#include "engine/scene/actions.h"
#include "presentation/sound/sound_clip.h"

namespace Engine {
class InputAction;
}

namespace Drov {

/// Reveals the developer menu to whoever enters the hidden sequence: from Up, once round the four
/// directions clockwise and once back. Swipes will do.
class DebugController : public Engine::Component {
 public:
  static void Describe(Engine::Fields<DebugController>& fields);

  void Start() override;
  void Update() override;

  void SetDevMenuActive(bool value);
  void TogglePerformanceOverlay();
  void ToggleGrid();

 private:
  Engine::Handle<Engine::Object> devMenu_;
  SoundClip unlockAudio_;
  Engine::Actions onUnlock_;
  Engine::Handle<Engine::Object> performanceOverlay_;

  std::array<const Engine::InputAction*, 9> unlockSequence_{};
  std::size_t sequenceIndex_ = 0;
  bool unlocked_ = false;
};

}  // namespace Drov
