#include "engine/render/device/post_effects.h"

#include "engine/platform/display.h"
#include "engine/platform/screen.h"

namespace Engine {
namespace {

/// The finest level that is blurred enough to be shown.
constexpr int kShownBloomLevel = 2;

/// Rings that darken towards the corners. The clear middle is not drawn at all.
void DrawVignette(Graphics& graphics, Color color) {
  constexpr int kSegments = 24;
  constexpr int kRings = 4;
  // In halves of the screen; the outermost ring lies just beyond the corners.
  static constexpr float kInner = 0.75f;
  static constexpr float kOuter = 1.45f;
  const auto corner = [](int segment, int ring) {
    const float depth = static_cast<float>(ring) / kRings;
    const Vec2 offset = Vec2::FromAngle(360.0f * segment / kSegments) * Lerp(kInner, kOuter, depth);
    return Vertex{(offset + Vec2{1, 1}) * Screen::Size() / 2, {}, kWhite.WithAlpha(depth * depth)};
  };
  for (int ring = 0; ring < kRings; ++ring) {
    for (int segment = 0; segment < kSegments; ++segment) {
      graphics.DrawQuad(Graphics::White(),
                        {corner(segment, ring), corner(segment + 1, ring),
                         corner(segment + 1, ring + 1), corner(segment, ring + 1)},
                        {color});
    }
  }
}

}  // namespace

void PostEffects::Begin(const PostProcessingProfile& profile) {
  if (profile.bloom <= 0) return;
  output_ = SDL_GetRenderTarget(Display::Device());
  SDL_SetRenderTarget(Display::Device(),
                      scene_.Ensure(SDL_TEXTUREACCESS_TARGET, Screen::Width(), Screen::Height()));
}

void PostEffects::End(const PostProcessingProfile& profile, Graphics& graphics) {
  if (profile.bloom > 0) {
    batcher_.Flush();
    AddBloom(profile);
  }
  if (profile.tint != kWhite) {
    batcher_.Flush();
    Fill(profile.tint, SDL_BLENDMODE_MOD);
  }
  DrawVignette(graphics, profile.vignette);
}

void PostEffects::AddBloom(const PostProcessingProfile& profile) {
  const SDL_BlendMode add = BlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
  const SDL_BlendMode subtract =
      BlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT);

  // What lies above the threshold is taken at half the screen, where small lights keep their
  // brightness, and stretched back to the full range on the next level.
  const float gain = 1 / std::max(1 - profile.bloomThreshold, 0.05f);
  SDL_Texture* larger = scene_.Get();
  for (int level = 0; level < kBloomLevels; ++level) {
    SDL_Texture* smaller =
        bloom_[level].Ensure(SDL_TEXTUREACCESS_TARGET, std::max(Screen::Width() >> (level + 1), 1),
                             std::max(Screen::Height() >> (level + 1), 1));
    Copy(larger, smaller, SDL_BLENDMODE_NONE, level == 1 ? std::min(gain, 1.0f) : 1);
    for (float added = 1; level == 1 && added < gain; added += 1) {
      Copy(larger, smaller, add, std::min(gain - added, 1.0f));
    }
    if (level == 0) Fill(kWhite * profile.bloomThreshold, subtract);
    larger = smaller;
  }
  for (int level = kBloomLevels - 1; level > kShownBloomLevel; --level) {
    Copy(bloom_[level].Get(), bloom_[level - 1].Get(), add);
  }
  Copy(scene_.Get(), output_, SDL_BLENDMODE_NONE);
  // Light is screened on, so that what is already bright keeps its detail.
  Copy(bloom_[kShownBloomLevel].Get(), output_,
       BlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE), profile.bloom);
}

void PostEffects::Copy(SDL_Texture* source, SDL_Texture* target, SDL_BlendMode blend,
                       float strength) {
  SDL_SetRenderTarget(Display::Device(), target);
  SDL_SetTextureBlendMode(source, blend);
  SDL_SetTextureColorMod(source, ToByte(strength), ToByte(strength), ToByte(strength));
  SDL_RenderCopy(Display::Device(), source, nullptr, nullptr);
  batcher_.CountDrawCall();
}

void PostEffects::Fill(Color color, SDL_BlendMode blend) {
  SDL_SetRenderDrawBlendMode(Display::Device(), blend);
  SDL_SetRenderDrawColor(Display::Device(), ToByte(color.r), ToByte(color.g), ToByte(color.b), 0);
  SDL_RenderFillRect(Display::Device(), nullptr);
  batcher_.CountDrawCall();
}

}  // namespace Engine
