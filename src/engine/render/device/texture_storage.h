#pragma once

#include <vector>

#include <SDL.h>

#include "engine/render/texture.h"

namespace Engine {

inline Uint8 ToByte(float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); }

/// A blend that treats alpha as it treats colour.
SDL_BlendMode BlendMode(SDL_BlendFactor source, SDL_BlendFactor destination,
                        SDL_BlendOperation operation = SDL_BLENDOPERATION_ADD);
/// Covers by the source's alpha, so a source whose alpha is zero adds light.
SDL_BlendMode PremultipliedBlend();

/// Owns a texture of the open display. Closing the display frees its textures, so one that
/// outlives it reads as empty.
class DeviceTexture {
 public:
  DeviceTexture() = default;
  DeviceTexture(const DeviceTexture&) = delete;
  DeviceTexture& operator=(const DeviceTexture&) = delete;
  ~DeviceTexture() { Reset(); }

  /// Makes the texture unless it exists at this size. Throws std::runtime_error on failure.
  SDL_Texture* Ensure(SDL_TextureAccess access, int width, int height);
  SDL_Texture* Get() const;
  void Reset();

 private:
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int displayGeneration_ = 0;
};

class Texture::Storage {
 public:
  Storage(int width, int height, std::span<const std::uint8_t> pixels);

  void Update(const PixelRect& region, std::span<const std::uint8_t> pixels);
  /// Hands the pixels to the display on first use.
  SDL_Texture* Colors();
  /// The same shapes in plain white, made on first use.
  SDL_Texture* Silhouette();

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> waitingPixels_;
  DeviceTexture colors_;
  DeviceTexture silhouette_;
};

}  // namespace Engine
