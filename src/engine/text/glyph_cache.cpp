/*
 * Rasterizes each glyph on first request, copies it into a shared texture page and remembers where
 * it lies. Later requests with the same script, character, size and outline return the remembered
 * entry. Entries point at their pages, so trimming drops both together, and references handed out
 * before it must not be used afterwards.
 */
#include "engine/text/glyph_cache.h"

#include <deque>
#include <map>
#include <tuple>

#include "engine/text/fonts.h"

namespace Engine::GlyphCache {
namespace {

constexpr int kPageSize = 1024;
constexpr size_t kPageBudget = 8;
/// Clear pixels around each glyph, so that filtering fades into nothing and not into a neighbour.
constexpr int kMargin = 1;

/// Fills its pages row by row.
struct Cache {
  std::map<std::tuple<Script, char32_t, int, int>, CachedGlyph> glyphs;
  // A deque, because adding a page at its end leaves the others where they are, and glyphs keep
  // pointers to them.
  std::deque<Texture> pages;
  PixelRect row;  ///< What the current row has used.

  PixelRect Allocate(int width, int height) {
    // With 1000 pixels of the row used, a glyph 30 wide starts a new row below the tallest one so
    // far.
    if (row.width + width > kPageSize) row = {.y = row.y + row.height};
    if (pages.empty() || row.y + height > kPageSize) {
      pages.emplace_back(kPageSize, kPageSize);
      row = {};
    }
    const PixelRect place{row.width, row.y, width, height};
    row.width += width + kMargin;
    row.height = std::max(row.height, height + kMargin);
    return place;
  }
};

Cache cache;

Vec2 ToVec(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

CachedGlyph Store(const GlyphBitmap& bitmap) {
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;
  // The empty result is cached like any other, so such a glyph is not rasterized again.
  if (bitmap.coverage.empty() || std::max(width, height) > kPageSize) return {};

  // Premultiplied white has the coverage in all four channels.
  std::vector<std::uint8_t> pixels(4 * width * height);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      std::fill_n(&pixels[4 * ((y + kMargin) * width + x + kMargin)], 4,
                  bitmap.coverage[y * bitmap.width + x]);
    }
  }
  const PixelRect place = cache.Allocate(width, height);
  cache.pages.back().Update(place, pixels);
  const Vec2 size = ToVec(width, height);
  const Vec2 texel = ToVec(place.x, place.y);
  // The lower left corner, as bounds run upwards: a bitmap 12 high with its top at 10 spans -3 to
  // 11, margins included.
  const Vec2 corner = ToVec(bitmap.left - kMargin, bitmap.top + kMargin - height);
  return {&cache.pages.back(), {texel, texel + size}, {corner, corner + size}};
}

}  // namespace

const CachedGlyph& Get(char32_t code, int pixelSize, int outline) {
  const auto [entry, isNew] =
      cache.glyphs.try_emplace({Fonts::CurrentScript(), code, pixelSize, outline});
  if (isNew) entry->second = Store(Fonts::Rasterize(code, pixelSize, outline));
  return entry->second;
}

void Trim() {
  if (cache.pages.size() > kPageBudget) cache = {};
}

}  // namespace Engine::GlyphCache
