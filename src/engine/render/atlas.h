#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace Engine {

struct AtlasPage {
  /// The picture's name in its pack.
  std::string file;
  /// Empty until drawn, and again once it has gone unused.
  std::unique_ptr<Texture> texture;
  bool used = false;
};

struct AtlasEntry {
  std::string name;
  AtlasPage* page = nullptr;
  PixelRect region;
  SpriteBorder border;
  float pixelsPerUnit = 1;
  Rect bounds;
};

/// The index of all sprites, read from the packs when first needed.
namespace Atlas {

/// Null for an unknown name.
const AtlasEntry* Find(std::string_view name);
const Texture& Load(AtlasPage& page);

/// Pages that the first frames after a scene change do not draw are dropped.
void NoteSceneChange();
void NoteFrameDrawn();

}  // namespace Atlas
}  // namespace Engine
