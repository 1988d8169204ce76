#pragma once

#include "engine/scene/object.h"
#include "engine/time/tween.h"

namespace Engine {

class Graphics;
struct Appearance;

/// Something that a canvas draws in its object's rectangle.
class Graphic : public Component {
 public:
  static void Describe(Fields<Graphic>& fields);

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  /// A second alpha that multiplies the colour's, so that a fade needs no knowledge of the design.
  float RenderedAlpha() const { return renderedAlpha_; }
  /// Ends a running cross-fade.
  void SetRenderedAlpha(float alpha);
  void CrossFadeAlpha(float alpha, float seconds, Clock clock = Clock::Game);

  /// Whether the controls behind it are out of reach, as behind a menu's backdrop.
  bool Blocks() const { return blocks_; }

  virtual void Draw(Graphics& graphics, const Appearance& appearance) const = 0;

 protected:
  Color DrawnColor(const Appearance& appearance) const;

 private:
  Color color_;
  float renderedAlpha_ = 1;
  bool blocks_ = false;
  Tween crossFade_;
};

}  // namespace Engine
