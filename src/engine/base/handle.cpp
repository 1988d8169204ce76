/*
 * Gives each tracked object a slot and a generation, which its handles compare to tell whether it
 * still lives.
 */
#include "engine/base/handle.h"

namespace Engine {
namespace {

std::vector<std::uint32_t>& FreeSlots() {
  static auto* const slots = new std::vector<std::uint32_t>;
  return *slots;
}

int lastInstanceId = 0;

}  // namespace

Tracked::Tracked() : instanceId_(++lastInstanceId) {
  auto& slots = Detail::TrackedSlots();
  if (FreeSlots().empty()) {
    slot_ = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  } else {
    slot_ = FreeSlots().back();
    FreeSlots().pop_back();
  }
  slots[slot_].target = this;
  generation_ = slots[slot_].generation;
}

Tracked::~Tracked() { Expire(); }

void Tracked::Expire() {
  Detail::TrackedSlot& slot = Detail::TrackedSlots()[slot_];
  // Makes a second call harmless, as when the destructor follows an early Expire: the slot may
  // already belong to another object.
  if (slot.generation != generation_) return;
  slot = {nullptr, generation_ + 1};
  FreeSlots().push_back(slot_);
}

}  // namespace Engine
