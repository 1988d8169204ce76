#pragma once

#include "engine/scene/component.h"

namespace Drov::inline Map {

/// The root of a level's minimap; its children are the floors.
class MinimapLevel : public Engine::Component {
 public:
  static void Describe(Engine::Fields<MinimapLevel>& fields) {
    fields.Add("levelPadding", &MinimapLevel::levelPadding_);
  }

  /// Cells between two rooms' tiles.
  Engine::Vec2 LevelPadding() const { return levelPadding_; }

 private:
  Engine::Vec2 levelPadding_;
};

}  // namespace Drov::inline Map
