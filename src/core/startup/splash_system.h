#pragma once

#include <functional>
#include <vector>

#include "core/framework/zor_log.h"
#include "engine/time/ease.h"
#include "engine/ui/graphics/image.h"

namespace Zor::UI {

/// One image of the splash. Times are seconds of real time.
struct SplashData {
  static void Describe(Engine::Fields<SplashData>& fields);

  float InSecs = 0;
  Engine::Ease EaseFcnIn = Engine::Ease::Linear;
  float DelayToFadeOut = 0;
  float OutSecs = 0;
  Engine::Ease EaseFcnOut = Engine::Ease::Linear;
  Engine::Handle<Engine::Image> Image;
};

struct SplashSystemConfig {
  static void Describe(Engine::Fields<SplashSystemConfig>& fields);

  /// In showing order.
  std::vector<SplashData> SplashDatas;
  /// Not used by this build.
  std::vector<Engine::Handle<Engine::Image>> StandaloneSplashImagesToSkip;
};

/// Fades the splash images in and out, one after another.
class SplashSystem : public Engine::Tracked {
 public:
  SplashSystem(SplashSystemConfig config, std::function<void()> onSplashFinished)
      : config_(std::move(config)), onSplashFinishedListener_(std::move(onSplashFinished)) {}

  void Play();
  void FinishedAll() { onSplashFinishedListener_(); }

 private:
  static constexpr ZorLog<SplashSystem> Log{};

  void FadeIn();
  void DelayAndFadeOut();
  void PlayNext();
  const SplashData& Current() const { return config_.SplashDatas[splashIndex_]; }

  std::size_t splashIndex_ = 0;
  SplashSystemConfig config_;
  std::function<void()> onSplashFinishedListener_;
};

}  // namespace Zor::UI
