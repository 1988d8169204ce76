#pragma once

#include <string>

#include <SDL.h>

/// The window and its drawing device. For the engine's own sources.
namespace Engine::Display {

struct Mode {
  SDL_Point size{1280, 720};
  /// Until a size is chosen, full screen keeps that of the desktop.
  bool sizeChosen = false;
  bool fullScreen = false;
  int vSyncCount = 1;
};

/// Both throw std::runtime_error with a message for the player.
void OpenWindow(const std::string& title);
/// A device that draws into textures only; `Screen` goes on as if there were no display.
void OpenOffscreen();
void Close();

/// Whether there is a window that the player can see.
bool IsShown();
/// Null while closed.
SDL_Renderer* Device();
/// Changes with every opening and closing.
int Generation();

// For a shown window.
void Apply(const Mode& mode);
SDL_Point WindowSize();
/// What the game draws at: a size chosen for full screen, else the window's.
SDL_Point PictureSize();
/// Where the window shows that picture, from its top left.
SDL_Rect PictureArea();
int Monitor();
bool IsMinimized();

}  // namespace Engine::Display

namespace Engine::Screen {

const Display::Mode& WantedMode();

}  // namespace Engine::Screen
