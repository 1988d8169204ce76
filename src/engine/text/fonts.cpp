#include "engine/text/fonts.h"

#include <array>
#include <map>
#include <memory>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/data/data_node.h"
#include "engine/storage/pack.h"
#include "engine/text/utf8.h"

namespace Engine::Fonts {
namespace {

/// The library measures in whole pixels; at this size they are thousandths of the font size.
constexpr int kMeasuringSize = 1000;
/// The Latin face, then one for each `Script`.
constexpr std::array kFiles = {"fonts/latin.ttf", "fonts/ja.otf", "fonts/zh-hans.otf",
                               "fonts/zh-hant.otf"};

using FontPointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The part of a rendered glyph that has ink; `left` and `top` count from the surface's corner.
GlyphBitmap TrimToInk(const SDL_Surface& surface) {
  const auto alpha = [&](int x, int y) {
    const auto* row = static_cast<const char*>(surface.pixels) + y * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
  };
  SDL_Point min{surface.w, surface.h};
  SDL_Point max{-1, -1};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alpha(x, y) == 0) continue;
      min = {std::min(min.x, x), std::min(min.y, y)};
      max = {std::max(max.x, x), y};
    }
  }
  if (max.x < 0) return {};
  GlyphBitmap bitmap{max.x - min.x + 1, max.y - min.y + 1, min.x, -min.y};
  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) bitmap.coverage.push_back(alpha(x, y));
  }
  return bitmap;
}

class Face {
 public:
  explicit Face(const char* file)
      : bytes_(Assets::Require(file)), measuring_(Open(file)), drawing_(Open(file)) {}

  /// Empty when the face lacks the character.
  std::optional<float> Advance(char32_t code) {
    const auto [entry, isNew] = advances_.try_emplace(code);
    int advance = 0;
    if (isNew && TTF_GlyphIsProvided32(measuring_.get(), code) != 0) {
      TTF_GlyphMetrics32(measuring_.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
      entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
  }

  /// The library tells a pair's kerning only through the widths of shaped texts. The bars keep
  /// overhanging ink out of those widths.
  float Kerning(char32_t a, char32_t b) {
    const auto [entry, isNew] = kernings_.try_emplace({a, b});
    if (isNew) {
      const int kerning = Width({U'|', a, b, U'|'}) + Width(U"||") - Width({U'|', a, U'|'}) -
                          Width({U'|', b, U'|'});
      entry->second = static_cast<float>(kerning) / kMeasuringSize;
    }
    return entry->second;
  }

  GlyphBitmap Rasterize(char32_t code, int pixelSize, int outline) {
    TTF_Font* font = drawing_.get();
    TTF_SetFontSize(font, pixelSize);
    GlyphBitmap body = Render(code, 0);
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(font, code, &minX, nullptr, nullptr, &maxY, nullptr);
    body.left += std::min(minX, 0);
    body.top += std::max(TTF_FontAscent(font), maxY);
    if (outline == 0) return body;

    GlyphBitmap band = Render(code, outline);
    band.left = body.left - (band.width - body.width) / 2;
    band.top = body.top + (band.height - body.height) / 2;
    return band;
  }

 private:
  FontPointer Open(const char* file) const {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    FontPointer font(TTF_OpenFontRW(stream, SDL_TRUE, kMeasuringSize), TTF_CloseFont);
    if (!font) throw DataError(fmt::format("{}: {}", file, TTF_GetError()));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
  }

  int Width(const std::u32string& text) const {
    int width = 0;
    TTF_SizeUTF8(measuring_.get(), EncodeUtf8(text).c_str(), &width, nullptr);
    return width;
  }

  GlyphBitmap Render(char32_t code, int outline) {
    TTF_SetFontOutline(drawing_.get(), outline);
    const SurfacePointer surface(
        TTF_RenderGlyph32_Blended(drawing_.get(), code, {255, 255, 255, 255}), SDL_FreeSurface);
    return surface ? TrimToInk(*surface) : GlyphBitmap{};
  }

  std::string bytes_;  // The open fonts read from it.
  FontPointer measuring_;
  FontPointer drawing_;
  std::unordered_map<char32_t, std::optional<float>> advances_;
  std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

/// Opens each face when it is first needed.
class Library {
 public:
  Library() { TTF_Init(); }
  ~Library() {
    faces_ = {};
    TTF_Quit();
  }

  Face& operator[](size_t index) {
    if (!faces_[index]) faces_[index] = std::make_unique<Face>(kFiles[index]);
    return *faces_[index];
  }

 private:
  std::array<std::unique_ptr<Face>, kFiles.size()> faces_;
};

Script currentScript = Script::Latin;

Library& Faces() {
  static Library library;
  return library;
}

Face* FaceOf(char32_t code) {
  constexpr char32_t kPastLatin1 = 0x2000;
  const bool latin = currentScript == Script::Latin;
  const size_t own = latin ? 1 : 1 + static_cast<size_t>(currentScript);
  const size_t first = !latin && code >= kPastLatin1 ? own : 0;
  const size_t order[] = {first, first == 0 ? own : 0, 1, 2, 3};
  for (const size_t index : order) {
    if (Faces()[index].Advance(code)) return &Faces()[index];
  }
  return nullptr;
}

}  // namespace

Script CurrentScript() { return currentScript; }

void SetScript(Script script) { currentScript = script; }

float Advance(char32_t code) {
  // The Latin face's own space is so narrow that outlines would close it.
  constexpr float kSpace = 0.27f;
  if (code == U' ') return kSpace;
  Face* face = code < U' ' ? nullptr : FaceOf(code);
  return face ? *face->Advance(code) : 0;
}

float Kerning(char32_t before, char32_t after) {
  Face& latin = Faces()[0];
  const bool kerns = before > U' ' && after > U' ' && latin.Advance(before) && latin.Advance(after);
  // A pair that starts with "f" may be shaped as one ligature, whose width says nothing.
  return kerns && before != U'f' ? latin.Kerning(before, after) : 0;
}

GlyphBitmap Rasterize(char32_t code, int pixelSize, int outline) {
  Face* face = FaceOf(code);
  return face ? face->Rasterize(code, pixelSize, outline) : GlyphBitmap{};
}

}  // namespace Engine::Fonts
