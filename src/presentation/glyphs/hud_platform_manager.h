#pragma once

#include <map>

#include "core/framework/singleton.h"
#include "core/framework/zor_log.h"
#include "engine/input/controls.h"
#include "presentation/glyphs/platform_icons.h"
#include "presentation/input/game_actions_map.h"

namespace Drov {

/// Keeps the scene's button glyphs in the set of the device in use, and pauses the game when a
/// controller is lost.
class HUDPlatformManager : public Singleton<HUDPlatformManager> {
 public:
  static void Describe(Engine::Fields<HUDPlatformManager>& fields);

  static bool IsXboxController(Engine::DeviceStyle style);
  static bool IsPlaystationController(Engine::DeviceStyle style);

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  Platform CurrentPlatform() const { return gamePlatform_; }
  void ChangePlatform(Platform platform);
  /// Empty for a code without glyphs.
  Engine::Sprite GetSpriteByActionCode(GameActionsMap actionCode) const;
  void CreateActionList();

  void OnDeviceAttached(const Engine::InputDevice& device);
  void OnDeviceDetached(const Engine::InputDevice& device);
  void DetectKeyboardInput();

 protected:
  void SingletonAwake() override { CreateActionList(); }

 private:
  static constexpr ZorLog<HUDPlatformManager> Log{};

  static Engine::Routine PauseWhenFree();

  Platform gamePlatform_ = Platform::PC;
  bool scanControllers_ = true;
  PlatformIcons dpad_, confirm_, cancel_, start_, select_, skill1_, skill2_, skill3_;
  PlatformIcons leftNavigation_, rightNavigation_, minimapTutorialBoard_, inputBinds_;

  std::map<GameActionsMap, PlatformIcons> actionList_;
  /// Of the device that chose the current set.
  Engine::DeviceStyle lastDeviceStyle_ = Engine::DeviceStyle::Unknown;
};

}  // namespace Drov
