/*
 * Turns a list of placed sprites into precomputed transforms in object space and draws those whose
 * run may be on screen. SetPieces rebuilds the pieces, the bounds of each run and the total bounds
 * together; Bounds and Draw then rely on the three agreeing. Moving the object needs no rebuild,
 * because its transform is applied at drawing time.
 */
#include "engine/render/scenery_renderer.h"

#include "engine/platform/screen.h"

namespace Engine {

void SceneryRenderer::Piece::Describe(Fields<Piece>& fields) {
  // Sprite and position are absent because ReadData takes them from the first three items of the
  // list.
  fields.Add("rotation", &Piece::rotation)
      .Add("scale", &Piece::scale)
      .Add("color", &Piece::color)
      .Add("additive", &Piece::additive);
}

void ReadData(const DataNode& node, SceneryRenderer::Piece& piece) {
  const std::size_t length = node.Items().size();
  if (length != 3 && length != 4) node.Fail("expected [sprite, x, y] or [sprite, x, y, {...}]");
  piece.sprite = node.Item(0).As<Sprite>();
  piece.position = {node.Item(1).As<float>(), node.Item(2).As<float>()};
  if (length == 4) FieldsOf<SceneryRenderer::Piece>().Read(&piece, node.Item(3));
}

void SceneryRenderer::Describe(Fields<SceneryRenderer>& fields) {
  fields.Inherit<Renderer>().Add("pieces", &SceneryRenderer::SetPieces);
}

void SceneryRenderer::SetPieces(const std::vector<Piece>& pieces) {
  placed_.clear();
  placed_.reserve(pieces.size());
  runBounds_.clear();
  for (const Piece& piece : pieces) {
    const Affine toObject = Affine::From(piece.position, piece.rotation, piece.scale);
    const Rect bounds = toObject.Bounds(piece.sprite.Bounds());
    // Pieces 0, 16, 32 and so on open a run. The very first does too, so back() has an element
    // below.
    if (placed_.size() % kRunLength == 0) runBounds_.push_back(bounds);
    runBounds_.back() = runBounds_.back().Including(bounds);
    // The first piece replaces the bounds outright, or those of the previous list would linger in
    // them.
    bounds_ = placed_.empty() ? bounds : bounds_.Including(bounds);
    placed_.push_back({piece.sprite, toObject, piece.color, piece.additive});
  }
}

std::optional<Rect> SceneryRenderer::Bounds() const {
  if (placed_.empty()) return std::nullopt;
  return Self()->ToWorld().Bounds(bounds_);
}

void SceneryRenderer::Draw(Graphics& graphics, const Affine& worldToScreen) const {
  const Affine toScreen = worldToScreen * Self()->ToWorld();
  // Taking the screen back into object space once lets the stored run bounds be tested without
  // transforming each of them.
  const Rect view = toScreen.Inverse().Bounds({{}, Screen::Size()});
  Paint paint = BasePaint();
  for (std::size_t run = 0; run < runBounds_.size(); ++run) {
    if (!runBounds_[run].Overlaps(view)) continue;
    // The last run may be short: with 40 pieces, run 2 covers 32 to 39, as min(48, 40) is 40.
    const std::size_t end = std::min((run + 1) * kRunLength, placed_.size());
    for (std::size_t index = run * kRunLength; index < end; ++index) {
      const Placed& piece = placed_[index];
      paint.color = Tint() * piece.color;
      paint.additive = Additive() || piece.additive;
      graphics.DrawSprite(piece.sprite, piece.sprite.Bounds(), toScreen * piece.toObject, paint);
    }
  }
}

}  // namespace Engine
