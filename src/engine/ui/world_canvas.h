#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// Shows the texts and images on and below its object in the world, sorted and culled as one
/// sprite. They must keep within the object's `RectTransform`. It takes no input.
///
/// Scale the object down (by 1/64, say) to give sizes in the usual canvas units.
class WorldCanvas : public Renderer {
 public:
  std::optional<Rect> Bounds() const override;
  void Draw(Graphics& graphics, const Affine& worldToScreen) const override;

  void Present() override;
  void CheckData() override;
};

}  // namespace Engine
