#pragma once

#include "engine/render/device/batcher.h"
#include "engine/render/device/texture_storage.h"
#include "engine/render/post_processing.h"

namespace Engine {

/// Applies a post-processing profile with blends alone, in as few passes over the screen as it can.
class PostEffects {
 public:
  explicit PostEffects(Batcher& batcher) : batcher_(batcher) {}

  /// Call before drawing what the profile is to affect.
  void Begin(const PostProcessingProfile& profile);
  void End(const PostProcessingProfile& profile, Graphics& graphics);

 private:
  /// Each half the size of the one before, starting at half the screen.
  static constexpr int kBloomLevels = 5;

  void AddBloom(const PostProcessingProfile& profile);
  void Copy(SDL_Texture* source, SDL_Texture* target, SDL_BlendMode blend, float strength = 1);
  void Fill(Color color, SDL_BlendMode blend);

  Batcher& batcher_;
  SDL_Texture* output_ = nullptr;
  DeviceTexture scene_;
  std::array<DeviceTexture, kBloomLevels> bloom_;
};

}  // namespace Engine
