#pragma once

#include "core/framework/holders.h"
#include "core/framework/singleton.h"
#include "core/framework/zor_log.h"
#include "engine/time/tween.h"

namespace Drov {

/// The cinematic zoom: the camera moves in and the HUD hides while something dramatic happens.
class LetterboxManager : public Singleton<LetterboxManager> {
 public:
  static void Describe(Engine::Fields<LetterboxManager>& fields);

  /// Without a holder: it ends at the next `HideLetterbox` that leaves none.
  void ShowLetterbox();
  /// Holds it until this caller hides it.
  void ShowLetterboxWithPriority(const Engine::Tracked* caller);
  void HideLetterbox(const Engine::Tracked* caller);
  void RemoveLockEvent(const Engine::Tracked* caller) { lockEvents_.Remove(caller); }
  bool IsShowingLetterbox() const { return showingLetterbox_; }
  /// Ends it at once, whoever holds it. Leaves the HUD alone.
  void Clear();

 private:
  static constexpr ZorLog<LetterboxManager> Log{};

  void ZoomTo(float size);

  float cameraZoomSize_ = 5.25f;
  /// Seconds of real time.
  float cameraZoomDuration_ = 0.1f;
  Engine::Ease cameraZoomEase_ = Engine::Ease::Linear;
  bool showingLetterbox_ = false;
  Holders lockEvents_;
  Engine::Tween zoom_;
};

}  // namespace Drov
