#pragma once

#include "engine/render/texture.h"

namespace Engine {

struct CachedGlyph {
  const Texture* page = nullptr;  ///< Null for a glyph without ink.
  Rect texels;
  Rect bounds;  ///< In pixels from the pen, upwards.
};

/// Glyphs at the sizes they are shown at, packed into a few textures so that text draws in batches.
namespace GlyphCache {

/// Good until the next `Trim`. The arguments are those of `Fonts::Rasterize`.
const CachedGlyph& Get(char32_t code, int pixelSize, int outline);
/// Starts afresh when too many glyphs have piled up. Call it between drawn frames.
void Trim();

}  // namespace GlyphCache
}  // namespace Engine
