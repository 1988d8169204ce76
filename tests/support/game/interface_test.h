#pragma once

#include "engine/scene/world.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "support/game/game_test.h"

namespace Testing {

/// The whole game, with ways to look at what the interface shows.
class InterfaceTest : public GameTest {
 protected:
  using GameTest::GameTest;

  /// A corridor with the key, a Zevezi and a checkpoint in it, and the way out below its end.
  void PlayCorridor(Legend legend = {}, const std::string& mapProperties = "") {
    Play({"###############",  //
          "#H.k.z..c.....#",  //
          "#############F#"},
         std::move(legend), mapProperties);
  }

  /// By a path from the interface's root, whether it is active or not.
  static Engine::Object& At(std::string_view path) {
    Engine::Object* object = Engine::World::FindNamed("Interface")->Find(path);
    if (!object) throw std::runtime_error("the interface has no " + std::string(path));
    return *object;
  }
  static bool Shows(std::string_view path) { return At(path).ActiveInHierarchy(); }
  static const std::string& TextAt(std::string_view path) {
    return At(path).Get<Engine::Text>()->GetText();
  }
  static bool HasSprite(const Engine::Object& object, std::string_view sprite) {
    return object.Get<Engine::Image>()->GetSprite() == Engine::Sprite::Find(sprite);
  }
};

/// Runs once with each device.
class EveryDeviceTest : public InterfaceTest,
                        public testing::WithParamInterface<Engine::DeviceKind> {
 protected:
  EveryDeviceTest() : InterfaceTest({.device = GetParam()}) {}
};

inline const auto kEveryDevice = testing::Values(
    Engine::DeviceKind::Keyboard, Engine::DeviceKind::Controller, Engine::DeviceKind::Touch);

inline std::string DeviceName(const testing::TestParamInfo<Engine::DeviceKind>& info) {
  constexpr const char* kNames[] = {"keyboard", "pad", "touch"};
  return kNames[static_cast<int>(info.param)];
}

}  // namespace Testing
