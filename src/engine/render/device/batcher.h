#pragma once

#include <span>
#include <vector>

#include <SDL.h>

#include "engine/render/graphics.h"

namespace Engine {

/// Gathers a frame's shapes into few draw calls.
///
/// Sorting by depth interleaves atlas pages, which would cost a call at every change. So a shape
/// joins an earlier batch of its texture whenever no later batch has touched its part of the
/// screen, which leaves the picture the same.
class Batcher {
 public:
  void Begin(Vec2 screenSize);
  void SetClip(const std::optional<Rect>& clip);
  /// A convex shape of three or four corners.
  void Add(const Texture& texture, std::span<const Vertex> corners, const Paint& paint);
  /// Draws what has been added so far.
  void Flush();

  /// Since `Begin`.
  int DrawCalls() const { return drawCalls_; }
  void CountDrawCall() { ++drawCalls_; }

 private:
  static constexpr int kColumns = 64;
  static constexpr int kRows = 36;

  /// What the shapes of one draw call share.
  struct State {
    Texture::Storage* texture = nullptr;
    bool silhouette = false;
    std::optional<Rect> clip;

    bool operator==(const State&) const = default;
  };

  struct Batch {
    State state;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  Batch& BatchFor(const State& state, const Rect& bounds);
  void Append(Batch& batch, const Texture& texture, std::span<const Vertex> corners,
              const Paint& paint) const;
  void Draw(const Batch& batch);

  Vec2 screenSize_;
  std::optional<Rect> clip_;
  /// Those beyond `batchCount_` are kept for their memory.
  std::vector<Batch> batches_;
  int batchCount_ = 0;
  /// For each cell of a grid over the screen, the last batch that draws into it.
  std::array<std::array<int, kColumns>, kRows> topBatch_{};
  int drawCalls_ = 0;
};

}  // namespace Engine
