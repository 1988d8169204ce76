/*
 * Builds the column once, in Awake, and then hides the stretched original by disabling only its
 * renderer.
 */
#include "presentation/sprites/repeat_sprite_boundary.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"

namespace Drov {

namespace {

using Engine::SpriteRenderer;

void AddCopy(const SpriteRenderer& original, float drop) {
  Engine::Object* tile = Engine::Object::Create("Tile");
  auto* copy = tile->Add<SpriteRenderer>();
  copy->SetSprite(original.GetSprite());
  copy->SetLayer(original.Layer());
  copy->SetSortingOrder(original.SortingOrder());
  tile->SetPosition(original.Self()->Position() - Engine::Vec2{0, drop});
  // Keeping the world transform stops the copy from taking on the parent's stretch.
  tile->SetParent(original.Self(), Engine::Keep::World);
}

}  // namespace

void RepeatSpriteBoundary::Awake() {
  auto* sprite = Self()->Get<SpriteRenderer>();
  if (!sprite) return;
  const float height = sprite->Bounds().value_or(Engine::Rect{}).Size().y;
  const float stretch = Self()->LocalScale().y;
  Engine::Log::Info(fmt::format("{}", height));
  // A height of 6 and a stretch of 3 give drops of 2 and 4; the copy at 0 makes three.
  for (int i = 1; i < Engine::RoundToInt(stretch); ++i) AddCopy(*sprite, i * height / stretch);
  AddCopy(*sprite, 0);
  sprite->SetEnabled(false);
}

}  // namespace Drov
