#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/base/math.h"

namespace Engine {

/// Whole pixels of a picture, counted from its top left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr bool operator==(const PixelRect&) const = default;
};

/// A picture that can be drawn. It needs no display until it is, and must then outlive the frame.
///
/// Pixels are rows of red, green, blue and alpha bytes from the top, with premultiplied alpha.
class Texture {
 public:
  /// Transparent when no pixels are given.
  Texture(int width, int height, std::span<const std::uint8_t> pixels = {});
  Texture(Texture&&) noexcept;
  Texture& operator=(Texture&&) noexcept;
  ~Texture();

  int Width() const { return width_; }
  int Height() const { return height_; }

  /// What the current frame has already drawn from the region changes with it.
  void Update(const PixelRect& region, std::span<const std::uint8_t> pixels);

  /// The texture's device side, for the drawing code.
  class Storage;
  Storage& Stored() const { return *storage_; }

 private:
  int width_;
  int height_;
  std::unique_ptr<Storage> storage_;
};

}  // namespace Engine
