#pragma once

#include "engine/render/renderer.h"

namespace Engine {

class SpriteRenderer : public Renderer {
 public:
  /// How the sprite fills a size other than its own.
  ENGINE_MEMBER_ENUM(DrawMode, Stretched, Sliced, Tiled);

  /// A rim of plain colour around the sprite's shape.
  struct Outline {
    Color color;
    /// In the object's units; zero for none.
    float width = 0;
  };

  static void Describe(Fields<SpriteRenderer>& fields);

  Sprite GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = sprite; }
  /// Mirrors it about its pivot.
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  /// The sprite's own until one is set.
  Vec2 Size() const { return size_.value_or(sprite_.Size()); }
  void SetSize(Vec2 size) { size_ = size; }
  void SetOutline(const Outline& outline) { outline_ = outline; }

  std::optional<Rect> Bounds() const override;
  void Draw(Graphics& graphics, const Affine& worldToScreen) const override;

 private:
  Rect LocalBounds() const;
  Affine ToWorld() const;
  void DrawShape(Graphics& graphics, const Affine& toScreen, const Paint& paint) const;

  Sprite sprite_;
  bool flipX_ = false;
  bool flipY_ = false;
  DrawMode drawMode_ = DrawMode::Stretched;
  std::optional<Vec2> size_;
  Outline outline_;
};

}  // namespace Engine
