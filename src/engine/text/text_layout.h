#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/named_enum.h"
#include "engine/text/line_breaking.h"

namespace Engine {

class Graphics;

// clang-format off
ENGINE_ENUM(Alignment, TopLeft,    Top,    TopRight,
                       Left,       Center, Right,
                       BottomLeft, Bottom, BottomRight);
// clang-format on

/// From (0, 0) at the bottom left to (1, 1) at the top right.
constexpr Vec2 AlignmentPoint(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  const int column = index % 3;
  const int row = index / 3;
  return {0.5f * static_cast<float>(column), 1 - 0.5f * static_cast<float>(row)};
}

struct TextFormat {
  float size = 32;
  Alignment alignment = Alignment::Center;
  /// Added to the distance between lines, in hundredths of the size.
  float lineSpacing = 0;
  bool wrap = true;
  /// The least share of its size that a text shrinks to in order to fit; 1 never shrinks.
  float shrink = 0.6f;

  bool operator==(const TextFormat&) const = default;
};

/// Lengths are shares of the font size.
struct TextInk {
  Color color;
  Color outlineColor{0x1b / 255.0f, 0x15 / 255.0f, 0x30 / 255.0f};
  float outline = 0.09f;
  /// How far the shadow, which has the outline's colour, falls.
  float shadow = 0.06f;
};

/// A text set into a box. It is the same at every window size.
class TextLayout {
 public:
  TextLayout() = default;
  /// A box without width or height sets no limit in that direction.
  TextLayout(std::string_view text, const TextFormat& format, const Rect& box);

  /// After shrinking.
  float FontSize() const { return fontSize_; }
  Vec2 Size() const { return size_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  /// Which characters of the text, counted in code points, each line holds.
  const std::vector<TextLine>& Lines() const { return lines_; }
  /// It is too large for the box even when shrunk, or a word had to be cut.
  bool Overflows() const { return overflows_; }

  /// Draws the first `characters` characters. Glyphs are sharpest at `pixelsPerUnit`.
  void Draw(Graphics& graphics, const Affine& toScreen, float pixelsPerUnit, const TextInk& ink,
            size_t characters) const;

 private:
  struct Glyph {
    char32_t code;
    size_t index;
    Vec2 pen;
  };

  std::vector<Glyph> glyphs_;
  std::vector<TextLine> lines_;
  float fontSize_ = 0;
  Vec2 size_;
  bool overflows_ = false;
};

}  // namespace Engine
