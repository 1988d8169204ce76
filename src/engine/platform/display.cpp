#include "engine/platform/display.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/platform/screen.h"

namespace Engine::Display {
namespace {

constexpr SDL_Point kSmallestWindow{480, 270};

SDL_Window* window = nullptr;
SDL_Renderer* device = nullptr;
bool shown = false;
int generation = 0;

[[noreturn]] void Fail(std::string_view what) {
  const std::string message = fmt::format("{}: {}", what, SDL_GetError());
  Close();
  throw std::runtime_error(message);
}

void StartVideo() {
  // Naming a driver would otherwise switch batching off.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot reach a display");
}

void Open(const char* title, SDL_Point size, Uint32 windowFlags, Uint32 deviceFlags) {
  window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            windowFlags | SDL_WINDOW_OPENGL);
  if (!window) Fail("Cannot open a window with OpenGL");
  // SDL's own software renderer cannot blend premultiplied alpha.
  device = SDL_CreateRenderer(window, -1,
                              deviceFlags | SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!device) Fail("Cannot draw with OpenGL");
  ++generation;
}

}  // namespace

void OpenWindow(const std::string& title) {
  StartVideo();
  // With no desktop SDL falls back to drawing unseen, which would look like a hang.
  if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") &&
      !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_SetError("neither an X11 nor a Wayland desktop is running");
    Fail("Cannot reach a display");
  }
  // Full screen from the first frame, and as large as the desktop even before the window manager
  // has made it so, or the window would be seen changing under the splash.
  const Mode& mode = Screen::WantedMode();
  SDL_DisplayMode desktop{};
  const bool desktopKnown = SDL_GetDesktopDisplayMode(0, &desktop) == 0;
  Open(title.c_str(), mode.fullScreen && desktopKnown ? SDL_Point{desktop.w, desktop.h} : mode.size,
       SDL_WINDOW_RESIZABLE | (mode.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0),
       mode.vSyncCount != 0 ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
  // Keys are buttons here; an input method must not swallow them.
  SDL_StopTextInput();
  shown = true;
}

void OpenOffscreen() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  StartVideo();
  Open("", kSmallestWindow, SDL_WINDOW_HIDDEN, 0);
  // It stays open to the end, as the driver leaks when it is unloaded. Static textures must not be
  // freed after the driver's own clean-up, so they are disowned ahead of that.
  std::atexit([] { ++generation; });
}

void Close() {
  if (device) SDL_DestroyRenderer(device);
  if (window) SDL_DestroyWindow(window);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  device = nullptr;
  window = nullptr;
  shown = false;
  ++generation;
}

bool IsShown() { return shown; }
SDL_Renderer* Device() { return device; }
int Generation() { return generation; }

void Apply(const Mode& mode) {
  // The monitor keeps its own mode; a smaller size is drawn at that size and scaled up.
  SDL_SetWindowFullscreen(window, mode.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (mode.fullScreen) return;
  const int centered = SDL_WINDOWPOS_CENTERED_DISPLAY(Monitor());
  SDL_RestoreWindow(window);
  SDL_SetWindowSize(window, mode.size.x, mode.size.y);
  SDL_SetWindowPosition(window, centered, centered);
}

SDL_Point WindowSize() {
  SDL_Point size{};
  SDL_GetWindowSize(window, &size.x, &size.y);
  return size;
}

SDL_Point PictureSize() {
  const Mode& mode = Screen::WantedMode();
  return mode.fullScreen && mode.sizeChosen ? mode.size : WindowSize();
}

SDL_Rect PictureArea() {
  const SDL_Point picture = PictureSize();
  const SDL_Point window = WindowSize();
  const Rect area =
      Screen::FitPicture({static_cast<float>(picture.x), static_cast<float>(picture.y)},
                         {static_cast<float>(window.x), static_cast<float>(window.y)});
  const auto pixel = [](float length) { return static_cast<int>(std::lround(length)); };
  return {pixel(area.min.x), pixel(area.min.y), pixel(area.Size().x), pixel(area.Size().y)};
}

int Monitor() { return std::max(SDL_GetWindowDisplayIndex(window), 0); }

bool IsMinimized() {
  return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

}  // namespace Engine::Display
