#pragma once

#include "engine/platform/screen.h"
#include "engine/scene/object.h"

namespace Engine {

/// Each effect costs a pass over the screen, and nothing while it is at its default.
struct PostProcessingProfile {
  static void Describe(Fields<PostProcessingProfile>& fields);

  /// From 0 to 1: how strongly bright things glow.
  float bloom = 0;
  /// The brightness from which they do.
  float bloomThreshold = 0.7f;
  /// Multiplies the picture.
  Color tint;
  /// What the corners fade to.
  Color vignette = kBlack.WithAlpha(0);
};

/// Treats what the camera of its object, and those before it, have drawn. Canvases stay untouched.
class PostProcessing : public Component {
 public:
  static void Describe(Fields<PostProcessing>& fields);

  /// Until this is called, the profile is that of the current quality level.
  void UseProfile(int qualityLevel);
  const PostProcessingProfile& Profile() const;

 private:
  std::array<PostProcessingProfile, Screen::kQualityLevels> profiles_{
      {{},
       {.vignette = {0.05f, 0.04f, 0.1f, 0.5f}},
       {.bloom = 0.45f, .vignette = {0.05f, 0.04f, 0.1f, 0.5f}}}};
  std::optional<int> level_;
};

}  // namespace Engine
