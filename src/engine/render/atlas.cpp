#include "engine/render/atlas.h"

#include <map>

#include "engine/render/graphics.h"

namespace Engine::Atlas {
namespace {

std::map<std::string, AtlasEntry, std::less<>> entries;

}  // namespace

const AtlasEntry* Find(std::string_view name) {
  const auto found = entries.find(name);
  return found == entries.end() ? nullptr : &found->second;
}

const Texture& Load(AtlasPage& page) { return page.texture ? *page.texture : Graphics::White(); }

}  // namespace Engine::Atlas
