#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// The writing of the language shown. The three ideographic ones say whose forms the ideographs
/// take; Latin text borrows the Japanese forms.
enum class Script { Japanese, SimplifiedChinese, TraditionalChinese, Latin };

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  ///< Pixels from the pen to its left edge.
  int top = 0;   ///< Pixels from the baseline up to its top edge.
  std::vector<std::uint8_t> coverage;
};

/// The typefaces under "fonts/" as one font. A character comes from the Latin face, else from the
/// current script's, else from any that has it; but in an ideographic script, punctuation and signs
/// past Latin-1 (ellipses, dashes, curly quotes) come from the script's own face, so that they sit
/// in the middle of the line and are as wide as the characters around them. None of this needs a
/// display.
namespace Fonts {

Script CurrentScript();
void SetScript(Script script);

/// These two are shares of the font size.
float Advance(char32_t code);
float Kerning(char32_t before, char32_t after);

/// With an `outline`, the band that many pixels to either side of the glyph's edge.
GlyphBitmap Rasterize(char32_t code, int pixelSize, int outline);

}  // namespace Fonts
}  // namespace Engine
