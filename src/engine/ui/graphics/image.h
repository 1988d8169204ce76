#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine {

struct Paint;

/// A sprite stretched over the object's rectangle, sliced if the sprite has a border. With no
/// sprite it is a rectangle of plain colour.
class Image : public Graphic {
 public:
  /// Where a partly filled image starts. `Radial` goes clockwise from the top.
  ENGINE_MEMBER_ENUM(FillFrom, Left, Right, Bottom, Top, Radial);

  static void Describe(Fields<Image>& fields);

  Sprite GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = sprite; }
  /// Shown in place of the sprite while it is set; for the looks of a control.
  void SetOverrideSprite(Sprite sprite) { overrideSprite_ = sprite; }
  Sprite ShownSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

  /// The share that is shown, from 0 to 1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = amount; }

  void Draw(Graphics& graphics, const Appearance& appearance) const override;

 private:
  Rect Target() const;
  void DrawFilled(Graphics& graphics, const Affine& toScreen, const Paint& paint) const;

  Sprite sprite_;
  Sprite overrideSprite_;
  /// Canvas units to a pixel of a sliced sprite's border.
  float borderScale_ = 0.625f;
  bool keepAspect_ = false;
  bool additive_ = false;
  float flash_ = 0;
  float fillAmount_ = 1;
  FillFrom fillFrom_ = FillFrom::Left;
};

}  // namespace Engine
