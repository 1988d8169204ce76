#pragma once

#include <limits>

#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine {

/// A text, wrapped and if need be shrunk to the object's rectangle.
class Text : public Graphic {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  static void Describe(Fields<Text>& fields);

  /// UTF-8.
  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  int CharacterCount() const;

  /// For typing: the whole text is laid out, so words do not jump, but only this many are drawn.
  int VisibleCharacters() const { return visibleCharacters_; }
  void SetVisibleCharacters(int count) { visibleCharacters_ = std::max(count, 0); }

  /// See `TextFormat`.
  float FontSize() const { return format_.size; }
  void SetFontSize(float size) { format_.size = size; }
  void SetAlignment(Alignment alignment) { format_.alignment = alignment; }
  float LineSpacing() const { return format_.lineSpacing; }
  void SetLineSpacing(float spacing) { format_.lineSpacing = spacing; }
  void SetWrap(bool wrap) { format_.wrap = wrap; }
  void SetShrink(float shrink) { format_.shrink = shrink; }
  /// See `TextInk`.
  void SetOutline(float outline) { ink_.outline = outline; }
  void SetOutlineColor(Color color) { ink_.outlineColor = color; }
  void SetShadow(float shadow) { ink_.shadow = shadow; }

  /// The text as it stands in its rectangle now. Needs no display.
  const TextLayout& Layout() const;
  bool Overflows() const { return Layout().Overflows(); }
  /// Sizes the rectangle to the text, if it is set to.
  void Fit();

  void Draw(Graphics& graphics, const Appearance& appearance) const override;

 private:
  /// `Height` keeps the width and wraps; `Size` breaks only at newlines.
  ENGINE_MEMBER_ENUM(FitMode, None, Height, Size);

  /// All that a layout depends on besides the text.
  struct Conditions {
    TextFormat format;
    Rect box;
    Script script;

    bool operator==(const Conditions&) const = default;
  };

  Rect Box() const;

  std::string text_;
  TextFormat format_;
  TextInk ink_;
  FitMode fit_ = FitMode::None;
  int visibleCharacters_ = kAllCharacters;
  mutable TextLayout layout_;
  mutable std::optional<Conditions> laidOutFor_;
};

}  // namespace Engine
