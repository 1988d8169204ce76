/*
 * Looks up sprites by name and loads the texture pages they lie on only when they are drawn. The
 * first `Find` reads the index; `Load` decodes a missing page and marks it as used. A scene change
 * drops the pages the interface does not show, and once enough frames have been drawn after it,
 * whatever is still unused goes too. A dropped page keeps its place and is read again by the next
 * `Load`, but texture references taken before the drop are dead.
 */
#include "engine/render/atlas.h"

#include <deque>
#include <map>
#include <utility>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/data/data_node.h"
#include "engine/storage/pack.h"

namespace Engine::Atlas {
namespace {

constexpr std::string_view kIndexFile = "atlases/index.json";
/// Long enough for a new scene to have shown what it uses.
constexpr int kFramesBeforeDropping = 120;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Entries point into this deque, whose elements stay where they are when it grows at the end.
// `ReadIndex` adds all pages before it reads the first sprite.
std::deque<AtlasPage> pages;
std::map<std::string, AtlasEntry, std::less<>> entries;
// Zero means that no drop is pending.
int framesUntilDrop = 0;
bool drawingInterface = false;

AtlasEntry ReadEntry(const std::string& name, const DataNode& node) {
  const int page = node["page"].As<int>();
  const auto [x, y, width, height] = node["rect"].As<std::array<int, 4>>();
  const auto [left, top, right, bottom] = node["border"].As<std::array<float, 4>>();
  const Vec2 pivot = node["pivot"].As<Vec2>();
  const float pixelsPerUnit = node["pixelsPerUnit"].As<float>();
  // Checked before the address of the page is taken below.
  if (page < 0 || page >= std::ssize(pages)) node.Fail("no such page");
  if (width <= 0 || height <= 0 || pixelsPerUnit <= 0) node.Fail("the sprite has no size");
  // The pivot counts in pixels from the top left, while the bounds are in units around it with y
  // upwards. A sprite of 64 by 32 with its pivot at (32, 8) and 16 pixels per unit spans (-2,
  // -1.5) to (2, 0.5).
  return {name,
          &pages[page],
          {x, y, width, height},
          {left, top, right, bottom},
          pixelsPerUnit,
          {Vec2{-pivot.x, pivot.y - height} / pixelsPerUnit,
           Vec2{width - pivot.x, pivot.y} / pixelsPerUnit}};
}

void ReadIndex() {
  const std::optional<std::string> text = Assets::Read(kIndexFile);
  // With no index there are no entries, so every name is unknown and the next `Find` looks for the
  // file again.
  if (!text) return;
  const Json json = Json::Parse(*text, kIndexFile);
  const DataNode index(json, kIndexFile);
  const DataNode pageList = index["pages"];
  pages.clear();
  for (std::size_t i = 0; i < pageList.Items().size(); ++i) {
    pages.push_back({pageList.Item(i)["file"].Text()});
  }
  const DataNode sprites = index["sprites"];
  for (const auto& [name, value] : sprites.Members()) {
    entries.emplace(name, ReadEntry(name, sprites.Child(value, name)));
  }
}

// Expects four bytes a pixel with alpha last. Adding 127 rounds to the nearest value: a channel of
// 100 at alpha 127 becomes 50, where plain division would give 49.
void Premultiply(std::span<std::uint8_t> pixels) {
  for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel < end; pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel)
      pixel[channel] = (pixel[channel] * alpha + 127) / 255;
  }
}

std::unique_ptr<Texture> ReadPage(const std::string& file) {
  const std::string png = Assets::Require(file);
  // The stream reads straight from `png`, which must outlive the decoding. SDL_TRUE below makes
  // the loader close the stream.
  SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  Surface picture(IMG_LoadTyped_RW(stream, SDL_TRUE, "PNG"), SDL_FreeSurface);
  // `Premultiply` depends on this byte order, so any other format is converted first.
  if (picture && picture->format->format != SDL_PIXELFORMAT_RGBA32) {
    picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!picture) throw DataError(fmt::format("{}: {}", file, SDL_GetError()));
  const std::span pixels(static_cast<std::uint8_t*>(picture->pixels),
                         static_cast<std::size_t>(picture->pitch) * picture->h);
  Premultiply(pixels);
  return std::make_unique<Texture>(picture->w, picture->h, pixels);
}

}  // namespace

const AtlasEntry* Find(std::string_view name) {
  if (entries.empty()) ReadIndex();
  const auto found = entries.find(name);
  return found == entries.end() ? nullptr : &found->second;
}

const Texture& Load(AtlasPage& page) {
  if (!page.texture) page.texture = ReadPage(page.file);
  page.used = true;
  page.usedByInterface = page.usedByInterface || drawingInterface;
  return *page.texture;
}

void NoteSceneChange() {
  for (AtlasPage& page : pages) {
    // One mark covers the frame being drawn and the other the last finished one, so the interface
    // keeps its pages whichever moment the scene changes at.
    if (!page.usedByInterface && !page.shownByInterface) page.texture.reset();
    page.used = false;
  }
  framesUntilDrop = kFramesBeforeDropping;
}

void NoteInterfaceDrawing(bool drawing) { drawingInterface = drawing; }

void NoteFrameDrawn() {
  // Moves this frame's mark to the finished frame and clears it for the next.
  for (AtlasPage& page : pages) page.shownByInterface = std::exchange(page.usedByInterface, false);
  // Passes only in the frame where the countdown falls from 1 to 0; before that and afterwards
  // there is nothing to drop.
  if (framesUntilDrop == 0 || --framesUntilDrop > 0) return;
  for (AtlasPage& page : pages) {
    // `used` was cleared at the scene change, so this also drops interface pages that were kept
    // then but not loaded since.
    if (!page.used) page.texture.reset();
  }
}

}  // namespace Engine::Atlas
