/*
 * Sets the time scale on each Update while its own id stands in the shared
 * GameTime::CurrentHashId. Enabling another instance overwrites that id, and the older one
 * switches itself off at its next Update.
 */
#include "presentation/widgets/slowdown_gfx.h"

#include "core/time/game_time.h"
#include "map/camera/letterbox_manager.h"
#include "presentation/input/input_locker.h"

namespace Drov {

void SlowdownGFX::Describe(Engine::Fields<SlowdownGFX>& fields) {
  fields.Add("timeScale", &SlowdownGFX::timeScale_).Add("lockInput", &SlowdownGFX::lockInput_);
}

void SlowdownGFX::OnEnable() {
  if (lockInput_) {
    InputLocker::LockInput();
    LetterboxManager::Instance()->ShowLetterbox();
  }
  lastTimeScale_ = GameTime::GetTimeScale();
  GameTime::CurrentHashId = InstanceId();
}

void SlowdownGFX::Update() {
  IsClaimant() ? GameTime::SetTimeScale(timeScale_) : SetEnabled(false);
}

void SlowdownGFX::OnDisable() {
  // Without the claim the newer instance's scale is left alone. A saved 0 is not put back.
  if (lastTimeScale_ != 0 && IsClaimant()) GameTime::SetTimeScale(lastTimeScale_);
}

bool SlowdownGFX::IsClaimant() const { return GameTime::CurrentHashId == InstanceId(); }

}  // namespace Drov
