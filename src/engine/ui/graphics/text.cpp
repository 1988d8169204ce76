/*
 * Lays out a string in its object's rectangle and draws it, keeping the layout until it no longer
 * applies. SetText drops it, while a change of format, box or script is noticed by comparison in
 * Layout, so the setters for those need not do anything more. Fit writes the text's size to the
 * rectangle, and Box leaves out the sides that Fit sets, so that the old size does not limit the
 * new layout.
 */
#include "engine/ui/graphics/text.h"

#include "engine/text/utf8.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/layout/rect_transform.h"

namespace Engine {

void Text::Describe(Fields<Text>& fields) {
  fields.Inherit<Graphic>()
      .Add("size", &Text::SetFontSize)
      .Add("alignment", &Text::SetAlignment)
      .Add("lineSpacing", &Text::SetLineSpacing)
      .Add("wrap", &Text::SetWrap)
      .Add("shrink", &Text::SetShrink)
      .Add("outline", &Text::SetOutline)
      .Add("outlineColor", &Text::SetOutlineColor)
      .Add("shadow", &Text::SetShadow)
      .Add("text", &Text::text_)
      .Add("fit", &Text::fit_);
}

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  laidOutFor_.reset();
}

int Text::CharacterCount() const { return static_cast<int>(DecodeUtf8(text_).size()); }

const TextLayout& Text::Layout() const {
  const Conditions now{format_, Box(), Fonts::CurrentScript()};
  if (laidOutFor_ != now) {
    layout_ = TextLayout(text_, format_, now.box);
    laidOutFor_ = now;
  }
  return layout_;
}

void Text::Fit() {
  auto* rect = fit_ == FitMode::None ? nullptr : Self()->Get<RectTransform>();
  if (!rect) return;
  const Vec2 size = Layout().Size();
  // With Height the present width is handed back, since the lines were wrapped to it.
  rect->SetSize({fit_ == FitMode::Size ? size.x : rect->Size().x, size.y});
}

void Text::Draw(Graphics& graphics, const Appearance& appearance) const {
  TextInk ink = ink_;
  ink.color = DrawnColor(appearance);
  if (ink.color.a <= 0) return;
  const Affine toScreen = appearance.worldToScreen * Self()->ToWorld();
  // The longer axis counts when the text is scaled unevenly.
  const float pixelsPerUnit = std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
  Layout().Draw(graphics, toScreen, pixelsPerUnit, ink, visibleCharacters_);
}

/// A side that follows the text sets it no limit: the box shrinks to the line it is aligned to.
Rect Text::Box() const {
  Rect box = RectOf(*Self());
  // Taken while the box still has its full size. With Size, centred text in a box from 0 to 200
  // then gets a box of no width at 100.
  const Vec2 anchor = box.min + box.Size() * AlignmentPoint(format_.alignment);
  if (fit_ != FitMode::None) box.min.y = box.max.y = anchor.y;
  if (fit_ == FitMode::Size) box.min.x = box.max.x = anchor.x;
  return box;
}

}  // namespace Engine
