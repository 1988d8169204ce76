#pragma once

#include <optional>

#include "engine/render/graphics.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace Engine {

/// From back to front.
ENGINE_ENUM(SortingLayer, Background, Default, Foreground, Top);

/// Something that cameras draw: by layer, then by order, then the earlier made first.
/// Disabling it hides it.
class Renderer : public Component {
 public:
  static void Describe(Fields<Renderer>& fields);

  /// The enabled renderers, in no particular order.
  static const std::vector<Renderer*>& All();
  /// For the runtime: sends the visibility notices of this step.
  static void UpdateVisibility();

  SortingLayer Layer() const { return layer_; }
  void SetLayer(SortingLayer layer) { layer_ = layer; }
  int SortingOrder() const { return order_; }
  void SetSortingOrder(int order) { order_ = order; }
  bool IsBehind(const Renderer& other) const;

  Color Tint() const { return paint_.color; }
  void SetTint(Color color) { paint_.color = color; }
  float Alpha() const { return paint_.color.a; }
  void SetAlpha(float alpha) { paint_.color.a = alpha; }
  /// From 0 to 1: how far it is turned white.
  float Flash() const { return paint_.flash; }
  void SetFlash(float amount) { paint_.flash = amount; }
  bool Additive() const { return paint_.additive; }
  void SetAdditive(bool additive) { paint_.additive = additive; }

  /// In the world; none while there is nothing to draw.
  virtual std::optional<Rect> Bounds() const = 0;
  /// Whether a camera had it in view at the end of the last step.
  bool IsVisible() const { return visible_ && IsActiveAndEnabled(); }

  /// A canvas draws it, so the cameras do not. Canvases renew their claim in every step.
  bool IsInCanvas() const { return claimedInFrame_ == Time::Frame(); }
  void ClaimForCanvas() { claimedInFrame_ = Time::Frame(); }

  virtual void Draw(Graphics& graphics, const Affine& worldToScreen) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  const Paint& BasePaint() const { return paint_; }

 private:
  void NotifyVisibility() const;

  SortingLayer layer_ = SortingLayer::Default;
  int order_ = 0;
  Paint paint_;
  bool visible_ = false;
  int claimedInFrame_ = -1;
  std::size_t indexInAll_ = 0;
};

}  // namespace Engine
