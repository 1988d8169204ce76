#pragma once

#include <memory>

#include "engine/audio/mixer/filter_settings.h"
#include "engine/audio/mixer/frame.h"

namespace Engine::Audio {

class Filter {
 public:
  virtual ~Filter() = default;

  /// Takes the next frame of the signal. Never allocates.
  virtual Frame Process(Frame in) = 0;
};

/// Settings outside their range count as the nearest sensible value.
std::unique_ptr<Filter> MakeFilter(const FilterSettings& settings);

}  // namespace Engine::Audio
