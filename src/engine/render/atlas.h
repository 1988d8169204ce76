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
  /// Drawn by the interface, which outlives a scene, in this frame and in the last one shown.
  bool usedByInterface = false;
  bool shownByInterface = false;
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

/// A scene change drops the pages that the interface did not draw in the last frame, before the
/// next scene loads its own; of the others, those that the first frames after it do not draw.
void NoteSceneChange();
void NoteInterfaceDrawing(bool drawing);
void NoteFrameDrawn();

}  // namespace Atlas
}  // namespace Engine
