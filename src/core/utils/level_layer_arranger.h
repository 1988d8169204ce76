#pragma once

#include "core/framework/base_component.h"

namespace Drov::inline Utils {

/// Keeps the sprites below its object sorted by row, as children come and go.
class LevelLayerArranger : public BaseComponent {
 public:
  static void Describe(Engine::Fields<LevelLayerArranger>& fields);

  void SortOrder();
  void UseYOffset(int yOffset) { offsetY = yOffset; }

  void Awake() override;
  void Update() override;

  int offsetY = 0;
  /// Sorts in the next frame even if the number of children is the same.
  bool forceOrder = false;

 private:
  int childCount_ = 0;
};

}  // namespace Drov::inline Utils
