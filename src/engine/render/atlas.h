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
  /// Drawn by the interface, which outlives a scene.
  bool usedByInterface = false;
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

/// A scene change drops the pages that only the scene drew, before the next one loads its own;
/// of the others, those that the first frames after it do not draw are dropped too.
void NoteSceneChange();
void NoteInterfaceDrawing(bool drawing);
void NoteFrameDrawn();

}  // namespace Atlas
}  // namespace Engine
