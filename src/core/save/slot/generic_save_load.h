#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/framework/zor_log.h"
#include "core/save/slot/save_interfaces.h"

namespace Zor::SaveLoadSystem {

/// Keeps the save in a stored setting, encoding it on a worker thread.
///
/// A stored text that cannot be read is never lost: before it is replaced it is copied to the
/// setting "DrovSaveData.unreadable-1", or the next free number.
class GenericSaveLoad : public ISaveLoad {
 public:
  void Save(const Drov::GameSave* saveData, SaveCallback onComplete) override;
  void RunUpdate() override;
  void Load(const LoadCallback& onComplete) override;
  bool HasPendingSaves() const override { return !pending_.empty(); }
  void Flush() override;

 private:
  struct Encoding;
  struct Request {
    /// Null for a deletion.
    std::shared_ptr<Encoding> encoding;
    SaveCallback onSaveComplete;
    int frame = 0;
  };

  /// The worker's job.
  static void PrepareSaveData(Encoding& encoding);
  Request TakeOldestRequest();
  void SavePrefsAndCallComplete(const Request& request);
  void Store(const Request& request);
  void SavePrefs(const std::optional<std::string>& formatedSaveData);
  void KeepUnreadableSave() const;
  void LoadPrefs(const LoadCallback& onComplete) const;
  std::optional<Drov::GameSave> ReadNewestSave() const;

  static constexpr ZorLog<GenericSaveLoad> Log{};

  std::deque<Request> pending_;
  /// Known to be readable without decoding it.
  std::string lastStored_;
};

}  // namespace Zor::SaveLoadSystem
