/*
 * Holds a texture's pixels in memory until they are first drawn, then in an SDL texture. `Update`
 * writes to whichever of the two is current, and `Colors` makes the move from one to the other.
 * `Silhouette` derives a white copy from the colours by drawing on the device. `DeviceTexture`
 * compares display generations, so that a pointer from a closed display is neither used nor
 * destroyed.
 */
#include "engine/render/device/texture_storage.h"

#include <cassert>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/platform/display.h"

namespace Engine {
namespace {

constexpr std::size_t kPixelBytes = 4;

}  // namespace

SDL_BlendMode BlendMode(SDL_BlendFactor source, SDL_BlendFactor destination,
                        SDL_BlendOperation operation) {
  return SDL_ComposeCustomBlendMode(source, destination, operation, source, destination, operation);
}

SDL_BlendMode PremultipliedBlend() {
  return BlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Texture* DeviceTexture::Ensure(SDL_TextureAccess access, int width, int height) {
  // The access is not compared, so a holder must ask for the same one each time.
  if (Get() && width == width_ && height == height_) return texture_;
  Reset();
  texture_ = SDL_CreateTexture(Display::Device(), SDL_PIXELFORMAT_RGBA32, access, width, height);
  if (!texture_) {
    throw std::runtime_error(
        fmt::format("Cannot make a texture of {} by {}: {}", width, height, SDL_GetError()));
  }
  width_ = width;
  height_ = height;
  displayGeneration_ = Display::Generation();
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture_, PremultipliedBlend());
  return texture_;
}

SDL_Texture* DeviceTexture::Get() const {
  return displayGeneration_ == Display::Generation() ? texture_ : nullptr;
}

void DeviceTexture::Reset() {
  // A texture of an earlier display went with its renderer; destroying it again would touch freed
  // memory, so the pointer is just dropped.
  if (Get()) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

Texture::Storage::Storage(int width, int height, std::span<const std::uint8_t> pixels)
    : width_(width), height_(height), waitingPixels_(pixels.begin(), pixels.end()) {
  assert(pixels.empty() || pixels.size() == kPixelBytes * width * height);
}

void Texture::Storage::Update(const PixelRect& region, std::span<const std::uint8_t> pixels) {
  const std::size_t rowBytes = kPixelBytes * region.width;
  assert(region.x >= 0 && region.x + region.width <= width_);
  assert(region.y >= 0 && region.y + region.height <= height_);
  assert(pixels.size() == rowBytes * region.height);
  if (pixels.empty()) return;
  if (SDL_Texture* texture = colors_.Get()) {
    const SDL_Rect area{region.x, region.y, region.width, region.height};
    SDL_UpdateTexture(texture, &area, pixels.data(), static_cast<int>(rowBytes));
    // The silhouette was drawn from the old alpha, so the next call to `Silhouette` must make it
    // anew.
    silhouette_.Reset();
    return;
  }
  // Sizes the buffer for the whole texture, with zeros for what has not been given. For a width of
  // 8 and a region at (2, 3), the first row is copied to byte 4 * (3 * 8 + 2) = 104.
  waitingPixels_.resize(kPixelBytes * width_ * height_);
  for (int row = 0; row < region.height; ++row) {
    std::copy_n(&pixels[row * rowBytes], rowBytes,
                &waitingPixels_[kPixelBytes * ((region.y + row) * width_ + region.x)]);
  }
}

SDL_Texture* Texture::Storage::Colors() {
  if (SDL_Texture* texture = colors_.Get()) return texture;
  SDL_Texture* texture = colors_.Ensure(SDL_TEXTUREACCESS_STATIC, width_, height_);
  waitingPixels_.resize(kPixelBytes * width_ * height_);
  SDL_UpdateTexture(texture, nullptr, waitingPixels_.data(), kPixelBytes * width_);
  // Assigning a new vector gives up the memory, which `clear` would keep.
  waitingPixels_ = std::vector<std::uint8_t>();
  return texture;
}

SDL_Texture* Texture::Storage::Silhouette() {
  if (SDL_Texture* texture = silhouette_.Get()) return texture;
  SDL_Renderer* device = Display::Device();
  SDL_Texture* colors = Colors();
  // This can run in the middle of a frame, so the current target is remembered and put back;
  // otherwise the rest of the frame would be drawn into the silhouette.
  SDL_Texture* frame = SDL_GetRenderTarget(device);
  SDL_SetRenderTarget(device, silhouette_.Ensure(SDL_TEXTUREACCESS_TARGET, width_, height_));
  SDL_SetRenderDrawColor(device, 255, 255, 255, 255);
  SDL_RenderClear(device);
  // Multiplies the white target by the source's alpha in all four channels: an alpha of 128 leaves
  // 128 in each, which is white in premultiplied form.
  SDL_SetTextureBlendMode(colors, BlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA));
  SDL_RenderCopy(device, colors, nullptr, nullptr);
  // The mode stays with the texture, and later draws of the colours rely on this one.
  SDL_SetTextureBlendMode(colors, PremultipliedBlend());
  SDL_SetRenderTarget(device, frame);
  return silhouette_.Get();
}

}  // namespace Engine
