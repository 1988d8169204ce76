#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/scene/template.h"

namespace Testing {

/// A running engine without a display, with its log collected.
class EngineTest : public testing::Test {
 protected:
  /// Without packs unless the options name them; `DROV_PACKS` is the folder of the baked ones.
  explicit EngineTest(const Engine::RuntimeOptions& options = {});
  ~EngineTest() override;

  void Step(int frames = 1);
  void StepSeconds(float seconds);

  /// Makes the JSON text available as the template of that path.
  static Engine::Template Define(const std::string& path, std::string json);
  static Engine::Object* Spawn(std::string json, Engine::Object* parent = nullptr);
  /// The message of the `DataError` that the call throws; empty when it throws none.
  static std::string ErrorOf(const std::function<void()>& call);

  std::vector<std::string> log;
  Engine::Runtime runtime;
};

}  // namespace Testing
