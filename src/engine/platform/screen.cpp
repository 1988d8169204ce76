/*
 * Keeps the wanted display mode, safe margins and quality level, whether or not a window exists.
 * Setters store the value first and touch the window only when one is shown; `Display::OpenWindow`
 * reads the same mode through `WantedMode`, so choices made earlier take effect on opening.
 */
#include "engine/platform/screen.h"

#include <tuple>
#include <utility>

#include "engine/platform/display.h"

namespace Engine::Screen {
namespace {

constexpr int kUsualRefreshRate = 60;
/// Offered wherever they fit, as some monitors report one mode only.
constexpr std::pair<int, int> kUsualSizes[] = {{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}};

Display::Mode mode;
// Two margins rather than an area: `min` is taken off the bottom left and `max` off the top right.
// At 1280 by 720, margins of (40, 0) and (40, 20) leave (40, 0) to (1240, 700).
Rect safeInsets;
int qualityLevel = kQualityLevels - 1;

Resolution Desktop() {
  SDL_DisplayMode desktop{};
  if (!Display::IsShown() || SDL_GetDesktopDisplayMode(Display::Monitor(), &desktop) != 0) {
    return {1920, 1080, kUsualRefreshRate};
  }
  // SDL reports a refresh rate of 0 when it does not know it.
  return {desktop.w, desktop.h, desktop.refresh_rate ? desktop.refresh_rate : kUsualRefreshRate};
}

void Apply() {
  if (Display::IsShown()) Display::Apply(mode);
}

}  // namespace

const Display::Mode& WantedMode() { return mode; }

int Width() { return Display::IsShown() ? Display::PictureSize().x : mode.size.x; }
int Height() { return Display::IsShown() ? Display::PictureSize().y : mode.size.y; }
Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

Rect SafeArea() { return {safeInsets.min, Size() - safeInsets.max}; }
void SetSafeInsets(Vec2 bottomLeft, Vec2 topRight) { safeInsets = {bottomLeft, topRight}; }

Rect FitPicture(Vec2 picture, Vec2 window) {
  // A picture without a size would divide by zero below, so it gets the whole window.
  if (picture.x <= 0 || picture.y <= 0) return {{}, window};
  // The tighter side decides: 1280 by 720 in a window of 1920 by 1200 takes 1.5 rather than 1.67,
  // giving 1920 by 1080 with bars of 60 pixels above and below.
  const float scale = std::min(window.x / picture.x, window.y / picture.y);
  return Rect::Around(window / 2, picture * scale);
}

std::vector<Resolution> Resolutions() {
  const Resolution desktop = Desktop();
  // Starting with the desktop's own size means that the list is never empty.
  std::vector<Resolution> all{desktop};
  for (const auto& [width, height] : kUsualSizes) {
    if (width <= desktop.width && height <= desktop.height) {
      all.push_back({width, height, desktop.refreshRate});
    }
  }
  const int count = Display::IsShown() ? SDL_GetNumDisplayModes(Display::Monitor()) : 0;
  for (int index = 0; index < count; ++index) {
    SDL_DisplayMode found{};
    if (SDL_GetDisplayMode(Display::Monitor(), index, &found) == 0) {
      all.push_back({found.w, found.h, found.refresh_rate});
    }
  }
  std::ranges::sort(all, {}, [](const Resolution& resolution) {
    return std::tuple(resolution.width, resolution.height, resolution.refreshRate);
  });
  // `unique` removes equal neighbours only, so it relies on the sort above covering every field
  // that is compared.
  all.erase(std::unique(all.begin(), all.end()), all.end());
  return all;
}

Resolution CurrentResolution() { return {Width(), Height(), Desktop().refreshRate}; }

void SetResolution(int width, int height, bool fullScreen) {
  // At least one pixel each way, whatever the caller passes.
  mode.size = {std::max(width, 1), std::max(height, 1)};
  mode.sizeChosen = true;
  mode.fullScreen = fullScreen;
  Apply();
}

bool FullScreen() { return mode.fullScreen; }

void SetFullScreen(bool fullScreen) {
  // The new value is in `mode` before `Apply` reads it. An unchanged one leaves the window alone,
  // which would otherwise be restored and centred again.
  if (std::exchange(mode.fullScreen, fullScreen) != fullScreen) Apply();
}

int VSyncCount() { return mode.vSyncCount; }

void SetVSyncCount(int count) {
  mode.vSyncCount = count;
  if (Display::IsShown()) SDL_RenderSetVSync(Display::Device(), count != 0);
}

int QualityLevel() { return qualityLevel; }
void SetQualityLevel(int level) { qualityLevel = std::clamp(level, 0, kQualityLevels - 1); }

}  // namespace Engine::Screen
