#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// Many sprites that never move, at the cost of one renderer. They are drawn in list order and
/// culled in runs, so neighbours in the list should be neighbours in the world.
class SceneryRenderer : public Renderer {
 public:
  /// In data, `["sprite", x, y]`, optionally with a fourth item that holds the other fields.
  struct Piece {
    static void Describe(Fields<Piece>& fields);

    Sprite sprite;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    Color color;
    bool additive = false;
  };

  static void Describe(Fields<SceneryRenderer>& fields);

  void SetPieces(const std::vector<Piece>& pieces);

  std::optional<Rect> Bounds() const override;
  void Draw(Graphics& graphics, const Affine& worldToScreen) const override;

 private:
  static constexpr std::size_t kRunLength = 16;

  struct Placed {
    Sprite sprite;
    Affine toObject;
    Color color;
    bool additive;
  };

  std::vector<Placed> placed_;
  /// These two are in the object's space.
  std::vector<Rect> runBounds_;
  Rect bounds_;
};

void ReadData(const DataNode& node, SceneryRenderer::Piece& piece);

}  // namespace Engine
