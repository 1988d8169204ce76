#pragma once

#include "engine/render/frame.h"
#include "engine/storage/files.h"
#include "engine/storage/pack.h"
#include "support/temp_folder.h"

namespace Testing {

/// Stands in for the baked atlases. "white" and "red" are one unit square and lie on different
/// pages; "glass" is half-transparent blue; "pair" is green on the left and red on the right.
inline void UseTestAtlas() {
  const auto addPage = [](const std::string& name, std::array<std::uint8_t, 4> left,
                          std::array<std::uint8_t, 4> right) {
    Engine::Picture page{16, 8};
    for (int pixel = 0; pixel < page.width * page.height; ++pixel) {
      const auto& color = pixel % page.width < 8 ? left : right;
      page.pixels.insert(page.pixels.end(), color.begin(), color.end());
    }
    const TempFolder folder;
    page.SavePng(folder.Path() / name);
    Engine::Assets::Override(name, Engine::ReadWholeFile(folder.Path() / name));
  };
  addPage("a.png", {255, 255, 255, 255}, {0, 0, 255, 128});
  addPage("b.png", {0, 255, 0, 255}, {255, 0, 0, 255});
  Engine::Assets::Override("atlases/index.json", R"({
    "pages": [{"file": "a.png"}, {"file": "b.png"}],
    "sprites": {
      "white": {"page": 0, "rect": [2, 2, 4, 4], "pivot": [2, 2], "border": [0, 0, 0, 0], "pixelsPerUnit": 4},
      "glass": {"page": 0, "rect": [10, 2, 4, 4], "pivot": [2, 2], "border": [0, 0, 0, 0], "pixelsPerUnit": 4},
      "red": {"page": 1, "rect": [10, 2, 4, 4], "pivot": [2, 2], "border": [0, 0, 0, 0], "pixelsPerUnit": 4},
      "pair": {"page": 1, "rect": [4, 0, 8, 8], "pivot": [4, 4], "border": [2, 0, 2, 0], "pixelsPerUnit": 8}
    }})");
}

}  // namespace Testing
