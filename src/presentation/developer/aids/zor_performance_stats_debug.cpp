/*
 * Shows resolution, version, frame rate and frame time in a column of text labels. Start launches
 * WarmUp, which keeps the component disabled for four seconds, then sets the clocks and makes the
 * labels; from then on Update measures each newly shown frame and rewrites the texts. The rate is
 * an average over an interval, while the frame time is that of the latest frame.
 */
#include "presentation/developer/aids/zor_performance_stats_debug.h"

#include <fmt/format.h>

#include "engine/platform/application.h"
#include "engine/platform/profiler.h"
#include "engine/platform/screen.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"

namespace Zor::DebugUtils {

void ZorPerformanceStatsDebug::Describe(Engine::Fields<ZorPerformanceStatsDebug>& fields) {
  using Self = ZorPerformanceStatsDebug;
  fields.Add("version", &Self::version_)
      .Add("height", &Self::height_)
      .Add("initalheight", &Self::initalheight_)
      .Add("aspectX", &Self::aspectX_)
      .Add("aspectY", &Self::aspectY_);
}

void ZorPerformanceStatsDebug::Start() {
  if (version_.empty()) version_ = Engine::Application::Version();
  Engine::Profiler::StartLog("profiler.log");
  Engine::Scheduler::Run(this, WarmUp());
}

Engine::Routine ZorPerformanceStatsDebug::WarmUp() {
  // Keeps Update from running before the labels and the first timestamps exist. The routine has to
  // go on while the component is disabled, since its last step enables it again.
  SetEnabled(false);
  co_await Engine::RealSeconds(4);
  lastFrameTime_ = Engine::Profiler::WallTime();
  nextCalc_ = lastFrameTime_ + refreshTime_;
  MakeLabels();
  SetEnabled(true);
}

void ZorPerformanceStatsDebug::MakeLabels() {
  int itemCount = 0;
  for (Engine::Handle<Engine::Text>& label : labels_) {
    Engine::Object* object = Engine::Object::Create("Label", Self());
    auto* rect = object->Add<Engine::RectTransform>();
    constexpr Engine::Vec2 kTopLeft{0, 1};
    rect->SetAnchorMin(kTopLeft);
    rect->SetAnchorMax(kTopLeft);
    rect->SetPivot(kTopLeft);
    rect->SetSizeDelta({30 * aspectX_, 30 * aspectY_});
    // The count is raised before the product, so the first label already lies one height down: an
    // initial height of 10 and a height of 30 give 40, 70, 100 and so on, before scaling. The
    // offset below is negative because the anchor is the top edge.
    const auto down = static_cast<float>(initalheight_ + height_ * ++itemCount);
    rect->SetAnchoredPosition({5 * aspectX_, -down * aspectY_});

    label = object->Add<Engine::Text>();
    label->SetFontSize(static_cast<float>(Engine::RoundToInt(26 * aspectX_)));
    label->SetAlignment(Engine::Alignment::Left);
    label->SetWrap(false);
    label->SetShrink(1);
  }
}

void ZorPerformanceStatsDebug::Update() {
  // The steps that catch up after a slow frame are no frames.
  const int shown = Engine::Profiler::FramesShown();
  // The exchange stores the new count even when the method returns here, so the next call compares
  // with the latest one.
  if (std::exchange(lastFrameShown_, shown) == shown || !labels_.front()) return;
  Measure(Engine::Profiler::WallTime());
  ShowFigures();
}

void ZorPerformanceStatsDebug::Measure(double now) {
  ++frameCounter_;
  if (now >= nextCalc_) {
    // Divides by the time that really passed, not by the planned interval, so a late calculation
    // does not inflate the rate: 120 frames in 2 seconds give 60.
    const double fps = frameCounter_ / (now - lastFpsCalc_);
    fps3_ = static_cast<float>(std::round(std::min<double>(fps, kUnmeasured)));
    lastFpsCalc_ = now;
    frameCounter_ = 0;
    // Counts on from the planned time and not from `now`, so delays do not add up over the
    // intervals.
    nextCalc_ += refreshTime_;
  }
  frameTime_ = now - std::exchange(lastFrameTime_, now);
}

void ZorPerformanceStatsDebug::ShowFigures() {
  constexpr Engine::Color kRed{1, 0, 0, 1}, kYellow{1, 1, 0, 1}, kGreen{0, 1, 0, 1};
  const std::array<std::string, 5> lines = {
      "Debug Mode",
      fmt::format("Resolution : {}x{}", Engine::Screen::Width(), Engine::Screen::Height()),
      "Version : " + version_, fmt::format("FPS : {:g}", fps3_),
      fmt::format("MS : {:.4f}", frameTime_)};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    labels_[i]->SetText(lines[i]);
    // All the lines take the colour of the rate: red below 50, yellow from 50 to 59, green from
    // 60. The rate is already rounded, so 59.6 counts as 60 and shows green.
    labels_[i]->SetColor(fps3_ < 50 ? kRed : fps3_ < 60 ? kYellow : kGreen);
  }
}

}  // namespace Zor::DebugUtils
