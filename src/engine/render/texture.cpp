/*
 * Creates the device storage that each texture owns and forwards updates to it.
 */
#include "engine/render/texture.h"

#include "engine/render/device/texture_storage.h"

namespace Engine {

Texture::Texture(int width, int height, std::span<const std::uint8_t> pixels)
    : width_(width), height_(height), storage_(std::make_unique<Storage>(width, height, pixels)) {}

// These are defaulted here, where Storage is a complete type, because deleting it through the
// unique_ptr requires that.
Texture::Texture(Texture&&) noexcept = default;
Texture& Texture::operator=(Texture&&) noexcept = default;
Texture::~Texture() = default;

void Texture::Update(const PixelRect& region, std::span<const std::uint8_t> pixels) {
  storage_->Update(region, pixels);
}

}  // namespace Engine
