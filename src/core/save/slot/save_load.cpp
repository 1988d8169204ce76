/*
 * Passes requests to a back end that is created on first use, and wraps the caller's callbacks on
 * the way.
 */
#include "core/save/slot/save_load.h"

#include "core/save/slot/generic_save_load.h"

namespace Zor::SaveLoadSystem {

void SaveLoad::Save(const Drov::GameSave* saveData, SaveCallback onComplete) {
  // The wrapper names no owner; the caller's callback inside it checks its own when `OnSave` runs
  // it.
  GetSaveLoad().Save(saveData, {.call = std::bind_front(OnSave, std::move(onComplete))});
}

void SaveLoad::Load(const LoadCallback& onComplete) {
  GetSaveLoad().Load([&](Drov::GameSave save) { OnLoad(std::move(save), onComplete); });
}

void SaveLoad::RunUpdate() {
  // Creates no back end, for nothing can be pending before the first request.
  if (saveLoad_) saveLoad_->RunUpdate();
}

ISaveLoad& SaveLoad::GetSaveLoad() {
  if (!saveLoad_) saveLoad_ = std::make_unique<GenericSaveLoad>();
  return *saveLoad_;
}

void SaveLoad::OnSave(const SaveCallback& onComplete) { onComplete(); }

void SaveLoad::OnLoad(Drov::GameSave save, const LoadCallback& onComplete) {
  // Calling an empty `std::function` would throw.
  if (onComplete) onComplete(std::move(save));
}

}  // namespace Zor::SaveLoadSystem
