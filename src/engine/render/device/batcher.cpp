/*
 * Turns shapes into textured triangles, grouped by texture, silhouette and clip, and hands each
 * group to SDL as one call. `Add` drops what cannot be seen, `BatchFor` picks a batch with the
 * help of the grid, and `Append` writes the triangles. `Flush` draws the batches in index order,
 * so a higher index lies on top. `Begin` must come first, as the culling, the grid and the
 * vertical flip all use its screen size.
 */
#include "engine/render/device/batcher.h"

#include "engine/platform/display.h"
#include "engine/render/device/texture_storage.h"

namespace Engine {
namespace {

/// The premultiplied colour of a corner. A flash is two shapes: this one, darkened by the amount,
/// and a white silhouette that adds as much light.
SDL_Color CornerColor(Color color, const Paint& paint, bool silhouette) {
  // At a flash of 0.25 the first shape keeps 0.75 of its colour and the silhouette adds 0.25 of
  // the flash colour. An alpha byte of zero is what makes a premultiplied blend add.
  const float alpha = Clamp01(color.a);
  const float flash = Clamp01(paint.flash);
  const Color light = (silhouette ? paint.flashColor * flash : color * (1 - flash)) * alpha;
  const bool covers = !silhouette && !paint.additive;
  return {ToByte(light.r), ToByte(light.g), ToByte(light.b), ToByte(covers ? alpha : 0)};
}

// Shapes may reach past the screen, so the cell is clamped: with 64 columns on a width of 1920, a
// position of 1920 would give 64 but yields 63.
int Cell(float position, float extent, int cells) {
  return static_cast<int>(std::clamp(position / extent * cells, 0.0f, cells - 1.0f));
}

}  // namespace

void Batcher::Begin(Vec2 screenSize) {
  screenSize_ = screenSize;
  clip_.reset();
  drawCalls_ = 0;
}

void Batcher::SetClip(const std::optional<Rect>& clip) { clip_ = clip; }

void Batcher::Add(const Texture& texture, std::span<const Vertex> corners, const Paint& paint) {
  if (paint.color.a <= 0) return;
  Rect bounds{corners[0].position, corners[0].position};
  for (const Vertex& corner : corners) bounds = bounds.Including(corner.position);
  if (!bounds.Overlaps({{}, screenSize_})) return;
  if (clip_ && (!bounds.Overlaps(*clip_) || clip_->Size().x < 1 || clip_->Size().y < 1)) return;

  Append(BatchFor({&texture.Stored(), false, clip_}, bounds), texture, corners, paint);
  // The cells now name the batch just used, whose state differs, so the silhouette lands in a
  // later batch and is drawn over the colours. The reference from `BatchFor` must not be kept
  // across this second call, which may grow `batches_` and move its contents.
  if (paint.flash > 0) {
    Append(BatchFor({&texture.Stored(), true, clip_}, bounds), texture, corners, paint);
  }
}

Batcher::Batch& Batcher::BatchFor(const State& state, const Rect& bounds) {
  const int left = Cell(bounds.min.x, screenSize_.x, kColumns);
  const int right = Cell(bounds.max.x, screenSize_.x, kColumns);
  const int bottom = Cell(bounds.min.y, screenSize_.y, kRows);
  const int top = Cell(bounds.max.y, screenSize_.y, kRows);

  // The search starts at the highest batch found under the shape. If its cells hold 2 and 5,
  // batches 0 to 4 are passed over, because joining one would put the shape beneath what batch 5
  // draws there.
  int index = 0;
  for (int row = bottom; row <= top; ++row) {
    for (int column = left; column <= right; ++column) {
      index = std::max(index, topBatch_[row][column]);
    }
  }
  while (index < batchCount_ && batches_[index].state != state) ++index;
  if (index == batchCount_) {
    if (batchCount_++ == std::ssize(batches_)) batches_.emplace_back();
    batches_[index].state = state;
  }
  for (int row = bottom; row <= top; ++row) {
    std::fill_n(&topBatch_[row][left], right - left + 1, index);
  }
  return batches_[index];
}

void Batcher::Append(Batch& batch, const Texture& texture, std::span<const Vertex> corners,
                     const Paint& paint) const {
  const int first = static_cast<int>(batch.vertices.size());
  for (const Vertex& corner : corners) {
    batch.vertices.push_back(
        {{corner.position.x, screenSize_.y - corner.position.y},
         CornerColor(corner.color * paint.color, paint, batch.state.silhouette),
         {Clamp01(corner.texel.x / texture.Width()), Clamp01(corner.texel.y / texture.Height())}});
  }
  // A fan around the first corner: four corners give the triangles 0, 1, 2 and 0, 2, 3, offset by
  // `first`.
  for (int last = first + 2; last < std::ssize(batch.vertices); ++last) {
    batch.indices.insert(batch.indices.end(), {first, last - 1, last});
  }
}

void Batcher::Flush() {
  for (Batch& batch : std::span(batches_).first(batchCount_)) {
    Draw(batch);
    batch.vertices.clear();
    batch.indices.clear();
  }
  // `Draw` leaves its last clip set on the device, where it would cut off later drawing.
  SDL_RenderSetClipRect(Display::Device(), nullptr);
  batchCount_ = 0;
  topBatch_ = {};
}

void Batcher::Draw(const Batch& batch) {
  const State& state = batch.state;
  SDL_Texture* texture = state.silhouette ? state.texture->Silhouette() : state.texture->Colors();
  SDL_Rect clip{};
  if (state.clip) {
    // SDL measures from the top, so the clip's upper edge, `max.y`, becomes the rectangle's y.
    clip = {RoundToInt(state.clip->min.x), RoundToInt(screenSize_.y - state.clip->max.y),
            RoundToInt(state.clip->Size().x), RoundToInt(state.clip->Size().y)};
  }
  SDL_RenderSetClipRect(Display::Device(), state.clip ? &clip : nullptr);
  SDL_RenderGeometry(Display::Device(), texture, batch.vertices.data(),
                     static_cast<int>(batch.vertices.size()), batch.indices.data(),
                     static_cast<int>(batch.indices.size()));
  CountDrawCall();
}

}  // namespace Engine
