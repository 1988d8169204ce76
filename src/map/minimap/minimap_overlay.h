/*
 * Ties a mask to the images beneath it, so that the tile can switch them off while the mask is on.
 */
#pragma once

#include "engine/ui/graphics/image.h"

namespace Drov::inline Map {

/// A mask over a third of a room's tile.
class MinimapOverlay : public Engine::Component {
 public:
  ENGINE_MEMBER_ENUM(OverlayType, LEFT, CENTER, RIGHT);

  static void Describe(Engine::Fields<MinimapOverlay>& fields) {
    fields.Add("type", &MinimapOverlay::type_)
        .Add("elementsToHide", &MinimapOverlay::elementsToHide_);
  }

  OverlayType Type() const { return type_; }
  // Touches only the image components; the objects that carry them keep their own active state.
  void SetElementsActive(bool active) {
    for (Engine::Image* image : elementsToHide_) image->SetEnabled(active);
  }

 private:
  OverlayType type_ = OverlayType::LEFT;
  std::vector<Engine::Handle<Engine::Image>> elementsToHide_;
};

}  // namespace Drov::inline Map
