#pragma once

#include "engine/scene/object.h"

namespace Drov::inline HUD {

/// The finger's Select key in a shrine: it starts the puzzle again from the last checkpoint.
class HUDRetryButton : public Engine::Component {
 public:
  static void Describe(Engine::Fields<HUDRetryButton>& fields);

  void Awake() override;

 private:
  void ShowInShrine();
  void Retry();

  Engine::Handle<Engine::Object> button_;
};

}  // namespace Drov::inline HUD
