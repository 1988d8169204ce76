#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

class Graphics;

/// A drawn frame: rows of opaque red, green, blue and alpha bytes from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  /// Throws std::runtime_error, naming the file and the cause.
  void SavePng(const std::filesystem::path& file) const;
};

}  // namespace Engine

/// Draws the game as the last step left it, and changes nothing in it.
namespace Engine::Frame {

/// Who draws the canvases, after the cameras.
void SetInterfacePainter(void (*paint)(Graphics&));

/// Draws into the open window and shows the result.
void Show();
/// Draws at the screen's size. With no window, the first call opens a hidden display; it throws
/// std::runtime_error if OpenGL is missing.
Picture Capture();

/// Of the frame drawn last.
int DrawCalls();

}  // namespace Engine::Frame
