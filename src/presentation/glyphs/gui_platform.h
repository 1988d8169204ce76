#pragma once

#include <vector>

#include "core/framework/base_component.h"
#include "presentation/glyphs/platform_icons.h"
#include "presentation/input/game_actions_map.h"

namespace Drov {

/// Shows an action's glyph on its object's sprite, or else on its image.
class GUIPlatformIcon : public BaseComponent {
 public:
  static void Describe(Engine::Fields<GUIPlatformIcon>& fields);

  void OnEnable() override { Setup(); }

  void Setup();
  void ChangeIcon(GameActionsMap newIcon);

 private:
  GameActionsMap iconCode_ = GameActionsMap::CONFIRM;
};

/// Shows those of its objects that belong to the current glyph set. They are authored for `PC`.
class GUIPlatformObject : public BaseComponent {
 public:
  struct PlatformObject {
    static void Describe(Engine::Fields<PlatformObject>& fields);

    Drov::Platform Platform = Drov::Platform::PC;
    Engine::Handle<Engine::Object> Object;
  };

  static void Describe(Engine::Fields<GUIPlatformObject>& fields);

  void OnEnable() override { Setup(); }

  void Setup();
  void Setup(Platform platform);

 private:
  std::vector<PlatformObject> platforms_;

  Platform previousPlatform_ = Platform::PC;
};

/// Shows one object while the player uses a finger, and another while keys or a controller are in
/// use. Either may be left out.
class GUITouchObject : public BaseComponent {
 public:
  static void Describe(Engine::Fields<GUITouchObject>& fields);

  void OnEnable() override { Update(); }
  void Update() override;

 private:
  Engine::Handle<Engine::Object> touch_, buttons_;
};

}  // namespace Drov
