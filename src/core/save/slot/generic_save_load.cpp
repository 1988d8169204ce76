/*
 * Carries a save from the caller's object to a stored setting through a queue. `Save` takes a
 * snapshot at once and lets a worker turn it into text, while the request waits in `pending_`.
 * `RunUpdate` and `Flush` take requests from the front, so they are stored in the order they were
 * made. `Load` looks at the newest pending request before the setting, so it never gives a save
 * older than the last one asked for.
 */
#include "core/save/slot/generic_save_load.h"

#include <atomic>

#include <fmt/format.h>

#include "core/save/codec/save_codec.h"
#include "core/save/slot/save_load.h"
#include "engine/storage/settings.h"
#include "engine/time/scheduler.h"
#include "engine/time/workers.h"
#include "presentation/hud/popup_messenger.h"

namespace Zor::SaveLoadSystem {
namespace {

namespace Settings = Engine::Settings;
namespace SaveCodec = Drov::SaveCodec;

bool IsReadable(std::string_view text) {
  try {
    SaveCodec::Decode(text);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Takes the callback by value: the coroutine has to own it across the wait, when the caller's
// request is gone.
Engine::Routine CallNextFrame(SaveCallback callback) {
  co_await Engine::NextFrame();
  callback();
}

}  // namespace

/// Both threads may read `snapshot`. The texts are the worker's until it raises `done`.
struct GenericSaveLoad::Encoding {
  // Built on the thread that calls `Save`, so the caller may change the game as soon as that
  // returns.
  explicit Encoding(const Drov::GameSave& save) : snapshot(SaveCodec::ToGraph(save)) {}

  const Engine::Nrbf::Graph snapshot;
  std::optional<std::string> serializedSave;
  std::string failure;
  std::atomic<bool> done = false;
};

void GenericSaveLoad::Save(const Drov::GameSave* saveData, SaveCallback onComplete) {
  Request request{.onSaveComplete = std::move(onComplete), .frame = Engine::Time::Frame()};
  if (saveData) {
    request.encoding = std::make_shared<Encoding>(*saveData);
    // The worker shares ownership, so the encoding lives until both the job and the request are
    // done with it.
    Engine::Workers::Start([encoding = request.encoding] { PrepareSaveData(*encoding); });
  } else if (pending_.empty()) {
    // With an empty queue a deletion is done at once, callback included. Behind pending saves it
    // has to wait its turn, or an older save would be stored after it.
    SavePrefsAndCallComplete(request);
    return;
  }
  pending_.push_back(std::move(request));
}

void GenericSaveLoad::PrepareSaveData(Encoding& encoding) {
  try {
    encoding.serializedSave = SaveCodec::ToText(encoding.snapshot);
  } catch (const std::exception& failure) {
    // An exception must not leave the worker, so its text is kept for `Store` to log.
    encoding.failure = failure.what();
  }
  // Raised after a failure too, or `Store` would wait forever. The release pairs with the acquire
  // there and makes the texts visible to that thread.
  encoding.done.store(true, std::memory_order_release);
  encoding.done.notify_one();
}

void GenericSaveLoad::RunUpdate() {
  // The frame decides rather than `done`, so that a quick worker cannot change a replay.
  while (!pending_.empty() && pending_.front().frame < Engine::Time::Frame()) {
    // A request of frame 10 completes in frame 11 at the earliest. It has left the queue before
    // its callback runs, so the callback may ask for another save; that one carries the current
    // frame and waits.
    SavePrefsAndCallComplete(TakeOldestRequest());
  }
}

void GenericSaveLoad::Flush() {
  while (!pending_.empty()) {
    const Request request = TakeOldestRequest();
    Store(request);
    // The routine holds a copy of the callback and nothing of this object, so it does not depend
    // on the queue or the request.
    Engine::Scheduler::Run({}, CallNextFrame(request.onSaveComplete));
  }
}

GenericSaveLoad::Request GenericSaveLoad::TakeOldestRequest() {
  // The queue must not be empty; both callers check first.
  Request request = std::move(pending_.front());
  pending_.pop_front();
  return request;
}

void GenericSaveLoad::SavePrefsAndCallComplete(const Request& request) {
  Store(request);
  request.onSaveComplete();
}

void GenericSaveLoad::Store(const Request& request) {
  if (!request.encoding) return SavePrefs(std::nullopt);
  // Only a flush can have to wait: between two frames every worker is joined.
  request.encoding->done.wait(false, std::memory_order_acquire);
  if (request.encoding->serializedSave) {
    SavePrefs(request.encoding->serializedSave);
  } else {
    // The setting is not touched here, so the save stored earlier remains.
    Log.Error("The game cannot be saved: {0}", request.encoding->failure);
  }
}

void GenericSaveLoad::SavePrefs(const std::optional<std::string>& formatedSaveData) {
  try {
    // Has to come before the setting is replaced or deleted. If keeping the copy throws, the old
    // text stays where it is.
    KeepUnreadableSave();
    if (formatedSaveData) {
      lastStored_ = *formatedSaveData;
      Settings::SetString(SaveLoad::SaveDataKey, lastStored_);
    } else {
      Settings::Delete(SaveLoad::SaveDataKey);
    }
    Settings::Save();
    if (formatedSaveData) Log.Debug("[SAVE] Complete!");
  } catch (const std::exception& failure) {
    Log.Error(failure.what());
    Drov::PopupMessenger::TellCannotSave();
  }
}

void GenericSaveLoad::KeepUnreadableSave() const {
  const std::string stored = Settings::GetString(SaveLoad::SaveDataKey);
  // The cheap tests come first: once this object has stored a save, comparing the text spares a
  // full decode.
  if (stored.empty() || stored == lastStored_ || IsReadable(stored)) return;
  std::string key;
  int number = 0;
  do {
    // With numbers 1 and 2 taken, this ends at 3, so no earlier copy is overwritten.
    key = fmt::format("{}.unreadable-{}", SaveLoad::SaveDataKey, ++number);
  } while (Settings::Has(key));
  Settings::SetString(key, stored);
  Log.Warning("The unreadable saved game is kept in the setting \"{0}\"", key);
}

void GenericSaveLoad::Load(const LoadCallback& onComplete) {
  LoadPrefs(onComplete);
  Log.Debug("[LOAD] Complete!");
}

void GenericSaveLoad::LoadPrefs(const LoadCallback& onComplete) const {
  std::optional<Drov::GameSave> save;
  try {
    save = ReadNewestSave();
    if (!save) Log.Debug("[LOAD] No SaveDataKey found, will return a new save");
  } catch (const std::exception& failure) {
    Log.Error("The saved game \"{0}\" cannot be read: {1}", SaveLoad::SaveDataKey, failure.what());
  }
  // Outside the `try`, so that an exception from the callback is not reported as an unreadable
  // save.
  onComplete(std::move(save).value_or(Drov::GameSave()));
}

std::optional<Drov::GameSave> GenericSaveLoad::ReadNewestSave() const {
  if (!pending_.empty()) {
    const std::shared_ptr<Encoding>& newest = pending_.back().encoding;
    // The newest request is a deletion, so there is no save, even if older ones are still queued.
    if (!newest) return std::nullopt;
    // Needs no wait for the worker, since the snapshot is constant and does not depend on the
    // text.
    return SaveCodec::FromGraph(newest->snapshot);
  }
  const std::string stored = Settings::GetString(SaveLoad::SaveDataKey);
  if (stored.empty()) return std::nullopt;
  return SaveCodec::Decode(stored);
}

}  // namespace Zor::SaveLoadSystem
