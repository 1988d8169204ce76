/*
 * Runs an engine for a test and gathers its log lines in `log`. Templates are registered as asset
 * overrides and then found by path.
 */
#include "support/engine_test.h"

#include "engine/base/log.h"
#include "engine/storage/pack.h"

namespace Testing {

using namespace Engine;

EngineTest::EngineTest(const RuntimeOptions& options) : runtime(options) {
  // Set once `runtime` is built, so lines logged during its construction are not collected. The
  // sink captures `this`, hence its removal in the destructor.
  Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
}

EngineTest::~EngineTest() { Log::SetSink(nullptr); }

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) runtime.Step();
}

void EngineTest::StepSeconds(float seconds) { Step(RoundToInt(seconds * Time::kStepsPerSecond)); }

Template EngineTest::Define(const std::string& path, std::string json) {
  Assets::Override(Template::EntryName(path), std::move(json));
  return Template::Find(path);
}

Object* EngineTest::Spawn(std::string json, Object* parent) {
  return Define("test/Spawned", std::move(json)).Instantiate(parent);
}

std::string EngineTest::ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const DataError& error) {
    return error.what();
  }
  return "";
}

}  // namespace Testing
