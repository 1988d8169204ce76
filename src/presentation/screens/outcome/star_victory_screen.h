#pragma once

#include "core/framework/base_component.h"

namespace Engine {
class Text;
}

namespace Drov::inline Screen {

/// One mission on the victory screen.
class StarVictoryScreen : public BaseComponent {
 public:
  static void Describe(Engine::Fields<StarVictoryScreen>& fields);

  void ChangeText(std::string_view name, std::string_view description);
  /// For the clip: the star has landed, and jolts the room and the panel it is on.
  void Shake();

 private:
  /// In cells, and in canvas units.
  float starsShakeGameStrength_ = 0;
  float starsShakeScreenStrength_ = 0;
  float starsShakeTime_ = 0;
  Engine::Handle<Engine::Text> textName_, textDescription_;
};

}  // namespace Drov::inline Screen
