#include "engine/platform/display.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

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

/// The kind of full screen that gives the mode's size, made ready.
Uint32 PrepareFullScreen(const Mode& mode) {
  SDL_DisplayMode desktop{};
  SDL_GetDesktopDisplayMode(Monitor(), &desktop);
  const SDL_DisplayMode wanted{0, mode.size.x, mode.size.y, desktop.refresh_rate, nullptr};
  SDL_DisplayMode closest{};
  const bool switches = mode.sizeChosen &&
                        SDL_GetClosestDisplayMode(Monitor(), &wanted, &closest) &&
                        (closest.w != desktop.w || closest.h != desktop.h) &&
                        SDL_SetWindowDisplayMode(window, &closest) == 0;
  return switches ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP;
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
  const Mode& mode = Screen::WantedMode();
  Open(title.c_str(), mode.size, SDL_WINDOW_RESIZABLE,
       mode.vSyncCount != 0 ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
  // Keys are buttons here; an input method must not swallow them.
  SDL_StopTextInput();
  shown = true;
  if (mode.fullScreen) Apply(mode);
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
  SDL_SetWindowFullscreen(window, mode.fullScreen ? PrepareFullScreen(mode) : 0);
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

int Monitor() { return std::max(SDL_GetWindowDisplayIndex(window), 0); }

bool IsMinimized() {
  return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

}  // namespace Engine::Display
