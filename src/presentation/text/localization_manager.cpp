#include "presentation/text/localization_manager.h"

#include "core/framework/zor_json_convert.h"
#include "engine/storage/pack.h"

namespace Drov {

void LocalizationManager::Describe(Engine::Fields<LocalizationManager>& fields) {
  fields.Add("loadAsync", &LocalizationManager::loadAsync_);
}

void LocalizationManager::Start() {
  Self()->SurviveSceneLoads();
  LoadLocalizationFile();
}

void LocalizationManager::LoadLocalizationFile() {
  try {
    std::optional<std::string> text = Engine::Assets::Read(kFileName);
    if (!text) return;
    if (loadAsync_) {
      Engine::Scheduler::Run(this, LoadOnWorker(std::move(*text)));
    } else {
      Install(ZorJsonConvert::Deserialize<LocalizationJsonParser>(*text, kFileName));
    }
  } catch (const Engine::DataError& error) {
    Log.Error(error.what());
  }
}

/// The worker only parses: labels may be reading the tables meanwhile.
Engine::Routine LocalizationManager::LoadOnWorker(std::string text) {
  const auto parsed = std::make_shared<std::optional<LocalizationJsonParser>>();
  const std::function<void(LocalizationJsonParser)> keep = [parsed](LocalizationJsonParser file) {
    *parsed = std::move(file);
  };
  ZorJsonConvert::DeserializeAsync(std::move(text), keep, std::string(kFileName));
  co_await Engine::NextFrame();  // The worker has been joined by then.
  if (*parsed) Install(std::move(**parsed));
}

void LocalizationManager::Install(LocalizationJsonParser file) {
  try {
    file.FillTables();
    LocalizationFile = std::move(file);
  } catch (const Engine::DataError& error) {
    Log.Error(error.what());
  }
  // Labels that woke with the scene have found no text yet.
  LocalizationLanguage::RefreshLanguageItens();
}

}  // namespace Drov
