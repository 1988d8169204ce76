#pragma once

#include "engine/render/sprite_renderer.h"

namespace Testing {

/// A new object with an empty sprite on the layer "Foreground".
inline Engine::Object* AddSprite(Engine::Object* parent, Engine::Vec2 position = {},
                                 int order = 0) {
  Engine::Object* object = Engine::Object::Create("Sprite", parent);
  object->SetLocalPosition(position);
  auto* sprite = object->Add<Engine::SpriteRenderer>();
  sprite->SetLayer(Engine::SortingLayer::Foreground);
  sprite->SetSortingOrder(order);
  return object;
}

inline int OrderOf(const Engine::Object* object) {
  return object->Get<Engine::Renderer>()->SortingOrder();
}

}  // namespace Testing
