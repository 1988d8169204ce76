#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

struct Resolution {
  int width = 0;
  int height = 0;
  /// In hertz.
  int refreshRate = 0;

  constexpr bool operator==(const Resolution&) const = default;
};

}  // namespace Engine

/// What the game is drawn on. Screen pixels count from the bottom left. With no window it stands
/// for an ordinary monitor and remembers what is set.
namespace Engine::Screen {

inline constexpr int kQualityLevels = 3;

int Width();
int Height();
Vec2 Size();

/// The pixels that no notch or rounded corner hides.
Rect SafeArea();
/// Hides that many pixels at the bottom left and at the top right.
void SetSafeInsets(Vec2 bottomLeft, Vec2 topRight);

/// Where a picture of one size shows in a window of another, in window pixels from the top left:
/// as large as fits, centred, with its shape kept.
Rect FitPicture(Vec2 picture, Vec2 window);

/// What the monitor supports, smallest first.
std::vector<Resolution> Resolutions();
/// The size drawn now, with the monitor's refresh rate.
Resolution CurrentResolution();
/// In full screen the game is drawn at that size and scaled to fill the monitor, whose own mode
/// stays; in a window it sizes the window. `Width`, `Height` and `Size` give the size drawn.
void SetResolution(int width, int height, bool fullScreen);

bool FullScreen();
void SetFullScreen(bool fullScreen);

/// 0 shows a frame at once; anything else waits for the monitor.
int VSyncCount();
void SetVSyncCount(int count);

/// From 0 (low) to 2 (high); other values are clamped.
int QualityLevel();
void SetQualityLevel(int level);

}  // namespace Engine::Screen
