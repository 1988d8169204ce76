/*
 * Holds one set of effect settings per quality level and picks the one in force.
 */
#include "engine/render/post_processing.h"

namespace Engine {

void PostProcessingProfile::Describe(Fields<PostProcessingProfile>& fields) {
  fields.Add("bloom", &PostProcessingProfile::bloom)
      .Add("bloomThreshold", &PostProcessingProfile::bloomThreshold)
      .Add("tint", &PostProcessingProfile::tint)
      .Add("vignette", &PostProcessingProfile::vignette);
}

void PostProcessing::Describe(Fields<PostProcessing>& fields) {
  fields.Add("profiles", &PostProcessing::profiles_);
}

void PostProcessing::UseProfile(int qualityLevel) {
  // A level out of range picks the nearest profile, so a negative one gives the first.
  level_ = std::clamp(qualityLevel, 0, Screen::kQualityLevels - 1);
}

const PostProcessingProfile& PostProcessing::Profile() const {
  // Until a level is chosen, this follows the screen's own.
  return profiles_[level_.value_or(Screen::QualityLevel())];
}

}  // namespace Engine
