/*
 * Sets text into a box as positioned glyphs and paints them later at whatever scale the screen
 * asks for. The constructor decodes the text, measures it once in shares of the font size, and
 * breaks it into lines again at ever smaller sizes until it fits or may shrink no further. It then
 * turns the shares into box units and stores one pen position per visible character. Drawing only
 * reads these positions, picks a raster size for the current scale and paints up to three layers
 * from back to front: shadow, outline, letters.
 */
#include "engine/text/text_layout.h"

#include <limits>

#include "engine/render/graphics.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/utf8.h"

namespace Engine {
namespace {

// Shares of the font size.
constexpr float kLinePitch = 1.25f;
constexpr float kLineHeight = 1.1f;
/// Puts the middle of capitals and ideographs in the middle of the line.
constexpr float kBaselineDrop = kLineHeight / 2 + 0.36f;

constexpr float kShrinkStep = 0.96f;
/// Lets a text fit a box that was sized to it, despite rounding.
constexpr float kSlack = 0.01f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// Lines and their extent, in shares of the font size.
struct Block {
  std::vector<TextLine> lines;
  Vec2 size;
  bool fits = true;
};

// Kerning with the next character is folded into the width of the earlier one, so a running sum of
// the widths gives the pen positions.
std::vector<float> Advances(std::u32string_view text) {
  std::vector<float> advances(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    advances[i] = Fonts::Advance(text[i]);
    if (i + 1 < text.size()) advances[i] += Fonts::Kerning(text[i], text[i + 1]);
  }
  return advances;
}

float Pitch(const TextFormat& format) { return kLinePitch + format.lineSpacing / 100; }

Block SetBlock(std::u32string_view text, std::span<const float> advances, const TextFormat& format,
               Vec2 room) {
  const auto limit = [](float length) { return length > 0 ? length + kSlack : kUnlimited; };
  // How many lines the box has room for.
  const float height = limit(room.y);
  // With no extra spacing, a room of 3 gives 1 + int((3.01 - 1.1) / 1.25) = 2 lines. A box lower
  // than one line still counts as one, and 0 stands for no known limit.
  const size_t lines =
      height < kUnlimited && Pitch(format) > 0
          ? 1 + static_cast<size_t>(std::max(height - kLineHeight, 0.0f) / Pitch(format))
          : 0;
  Block block{BreakLines(text, advances, format.wrap ? limit(room.x) : kUnlimited, lines)};
  for (const TextLine& line : block.lines) {
    block.size.x = std::max(block.size.x, line.width);
    // Only the first line adds its bare height; each later one adds a full pitch, so two lines
    // measure 1.1 + 1.25 = 2.35.
    block.size.y += block.size.y == 0 ? kLineHeight : Pitch(format);
    block.fits &= !line.splitsWord;
  }
  block.fits &= block.size.x <= limit(room.x) && block.size.y <= limit(room.y);
  return block;
}

/// Large sizes come in steps, so that a text that grows on screen does not flood the cache.
int RasterSize(float pixels) {
  constexpr int kLargest = 384;
  const int size = std::clamp(RoundToInt(pixels), 4, kLargest);
  // Sizes round up to the step: 70 becomes 72 and 130 becomes 160. The clamp comes first, and 384
  // is a multiple of 32, so the result stays within it.
  const int step = size <= 64 ? 1 : size <= 128 ? 8 : 32;
  return (size + step - 1) / step * step;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, const Rect& box)
    : fontSize_(format.size) {
  if (fontSize_ <= 0) return;
  const std::u32string codes = DecodeUtf8(text);
  const std::vector<float> advances = Advances(codes);
  // The floor of 0.1 keeps this above zero, so the loop below ends. At 32 with a shrink of 0.6 the
  // floor is 19.2, reached after 13 steps at most.
  const float smallest = format.size * std::max(format.shrink, 0.1f);
  Block block = SetBlock(codes, advances, format, box.Size() / fontSize_);
  while (!block.fits && fontSize_ > smallest) {
    fontSize_ = std::max(fontSize_ * kShrinkStep, smallest);
    // A smaller font makes the same box larger in shares of the size, so the lines have to be
    // broken anew.
    block = SetBlock(codes, advances, format, box.Size() / fontSize_);
  }
  size_ = block.size * fontSize_;
  overflows_ = !block.fits;

  const Vec2 align = AlignmentPoint(format.alignment);
  const Vec2 anchor = box.min + box.Size() * align;
  // Y points up: this starts at the top of the block and goes down to the first baseline. For one
  // centred line of size 20 in a box from 0 to 100, it is 50 + 11 - 18.2 = 42.8.
  Vec2 pen{0, anchor.y + size_.y * (1 - align.y) - kBaselineDrop * fontSize_};
  for (const TextLine& line : block.lines) {
    pen.x = anchor.x - line.width * fontSize_ * align.x;
    for (size_t i = line.begin; i < line.end; ++i) {
      // Spaces and control characters move the pen but leave no glyph. The index still counts
      // them, and `Draw` compares it with its `characters`.
      if (codes[i] > U' ') glyphs_.push_back({codes[i], i, pen});
      pen.x += advances[i] * fontSize_;
    }
    pen.y -= Pitch(format) * fontSize_;
  }
  lines_ = std::move(block.lines);
}

void TextLayout::Draw(Graphics& graphics, const Affine& toScreen, float pixelsPerUnit,
                      const TextInk& ink, size_t characters) const {
  if (glyphs_.empty()) return;
  const int rasterSize = RasterSize(fontSize_ * pixelsPerUnit);
  const auto inPixels = [&](float share) {
    return share > 0 ? std::max(1, RoundToInt(share * static_cast<float>(rasterSize))) : 0;
  };
  const float unitsPerTexel = fontSize_ / static_cast<float>(rasterSize);
  Affine place{toScreen.xAxis * unitsPerTexel, toScreen.yAxis * unitsPerTexel};
  // Upright text at its own size is laid texel on pixel.
  const float tolerance = 0.51f / static_cast<float>(rasterSize);
  const bool snaps =
      Distance(place.xAxis, {1, 0}) < tolerance && Distance(place.yAxis, {0, 1}) < tolerance;
  if (snaps) place = {};
  const auto round = [snaps](Vec2 v) { return snaps ? Vec2{std::round(v.x), std::round(v.y)} : v; };

  const auto drawLayer = [&](int outline, int drop, Color color) {
    const Vec2 origin = round(toScreen.origin) - place.yAxis * static_cast<float>(drop);
    for (const Glyph& glyph : glyphs_) {
      // Glyphs are stored in text order, so the first one past the limit ends the layer.
      if (glyph.index >= characters) break;
      const CachedGlyph& cached = GlyphCache::Get(glyph.code, rasterSize, outline);
      if (!cached.page) continue;
      // The origin and the pen are rounded apart, so the gaps between letters stay the same while
      // the text moves.
      place.origin = origin + round(toScreen.Direction(glyph.pen));
      graphics.DrawImage(*cached.page, cached.texels, cached.bounds, place, {color});
    }
  };
  // The ink fades faster than the letters, or it would show through them.
  const float alpha = ink.color.a;
  const Color dark = ink.outlineColor.WithAlpha(ink.outlineColor.a * alpha * alpha);
  if (ink.shadow > 0) drawLayer(inPixels(ink.outline), inPixels(ink.shadow), dark);
  if (ink.outline > 0) drawLayer(inPixels(ink.outline), 0, dark);
  drawLayer(0, 0, ink.color);
}

}  // namespace Engine
