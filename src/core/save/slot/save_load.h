#pragma once

#include <memory>
#include <string_view>

#include "core/save/slot/save_interfaces.h"

namespace Zor::SaveLoadSystem {

/// The one save slot. For the main thread only, which it never blocks: requests queue up.
class SaveLoad final : public IPlatformSaveLoadHandler {
 public:
  static constexpr std::string_view SaveDataKey = "DrovSaveData";

  bool IsBusy() const override { return saveLoad_ && saveLoad_->HasPendingSaves(); }
  void Save(const Drov::GameSave* saveData, SaveCallback onComplete) override;
  void Load(const LoadCallback& onComplete) override;
  void RunUpdate() override;

  ISaveLoad& GetSaveLoad();

 private:
  static void OnSave(const SaveCallback& onComplete);
  static void OnLoad(Drov::GameSave save, const LoadCallback& onComplete);

  std::unique_ptr<ISaveLoad> saveLoad_;
};

}  // namespace Zor::SaveLoadSystem
