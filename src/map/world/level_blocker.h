#pragma once

#include <string>

#include "core/entities/transform_entity.h"

namespace Drov::inline Map {

/// Bars the world map's road until its level is completed. Its first child holds the picture, and
/// a disabled animator that breaks it.
class LevelBlocker : public TransformEntity {
 public:
  std::string LevelMap;
};

}  // namespace Drov::inline Map
