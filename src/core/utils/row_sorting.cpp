/*
 * Turns heights into rows and rows into sorting orders, then writes these to renderers.
 * FixedChangeOrder gives a whole subtree one order, while SetTransformSortingOrder walks the
 * children recursively and gives each renderer an order from its row, column and bonus. Both scale
 * rows by the global `layerRange`, so orders inside one row have that much room.
 */
#include "core/settings/game_global_variables.h"
#include "core/utils/utils_functions.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/sorting/multi_part_layer_arranger.h"

namespace Drov::inline Utils {
namespace {

using Engine::Object;
using Engine::Renderer;

constexpr int kAbovePlayerBonus = 500;

/// Its sprite renderer and its particle renderer; null where missing or on another layer.
std::array<Renderer*, 2> ForegroundRenderers(const Object* object) {
  std::array<Renderer*, 2> renderers{object->Get<Engine::SpriteRenderer>(),
                                     object->Get<Engine::ParticleSystem>()};
  // Taken by reference, so that setting null changes the array that is returned.
  for (Renderer*& renderer : renderers) {
    if (renderer && renderer->Layer() != Engine::SortingLayer::Foreground) renderer = nullptr;
  }
  return renderers;
}

void SetOrderBelow(const Object* object, int order) {
  // Reaches every depth below the object but leaves the object's own renderers alone.
  for (const Object* child : object->Children()) {
    UtilsFunctions::SetForegroundOrders(child, order, order);
    SetOrderBelow(child, order);
  }
}

}  // namespace

int UtilsFunctions::GetSortingOrder(float yPosition) {
  // With a `layerRange` of 10, a height of -2.6 rounds to -3 and gives 30. Heights of 3 and -3
  // give the same order.
  return std::abs(Engine::RoundToInt(yPosition)) * GameGlobalVariables::layerRange;
}

int UtilsFunctions::GetSortingRow(float yPosition) {
  // The map's offset is added after rounding and before the absolute value: height -3 with a
  // `yMap` of 8 is row 5.
  return std::abs(Engine::RoundToInt(yPosition) + GameGlobalVariables::yMap);
}

void UtilsFunctions::SetForegroundOrders(const Object* object, int spriteOrder, int particleOrder) {
  const auto [sprite, particles] = ForegroundRenderers(object);
  if (sprite) sprite->SetSortingOrder(spriteOrder);
  if (particles) particles->SetSortingOrder(particleOrder);
}

void UtilsFunctions::FixedChangeOrder(float yPos, Object* object, int additionalOrder) {
  const int order = additionalOrder + GetSortingRow(yPos) * GameGlobalVariables::layerRange;
  if (object->ChildCount() > 0) {
    SetOrderBelow(object, order);
  } else if (auto* sprite = object->Get<Engine::SpriteRenderer>()) {
    // A childless object gets the order whatever layer its sprite is on.
    sprite->SetSortingOrder(order);
  }
}

void UtilsFunctions::SetTransformSortingOrder(Object* trans, int yOffset, int parentOffsetX,
                                              int parentOffsetY, float yParent, int layerDifference,
                                              int additionalLayer) {
  // All three carry over from one sibling to the next.
  int bonus = additionalLayer;
  int column = parentOffsetX;
  int partsSorted = 0;
  for (Object* child : trans->Children()) {
    // Skips the child's whole subtree too, as the recursive call is further down.
    if (child->Get<MultiPartLayerArranger>()) continue;
    // Stays in force for the siblings that follow, until one with children has been sorted and
    // resets it.
    if (child->Tag() == "AbovePlayer") bonus = kAbovePlayerBonus;
    const int ownColumn = Engine::FloorToInt(child->Position().x);
    const float ownRow = child->LocalPosition().y + static_cast<float>(yOffset);

    for (Renderer* renderer : ForegroundRenderers(child)) {
      if (!renderer) continue;
      // The recursive call below passes 1, which marks parts. A part takes its row from `yParent`
      // and its column from what was handed down, and `partsSorted` numbers the renderers so that
      // they differ.
      const bool nested = layerDifference == 1;
      if (!nested) column = ownColumn;
      const int rowOrder = nested ? GetSortingOrder(yParent) + parentOffsetY + ++partsSorted
                                  : GetSortingOrder(ownRow);
      renderer->SetSortingOrder(-std::abs(rowOrder + column + bonus));
    }

    if (child->ChildCount() == 0) continue;
    // A column or `yParent` of 0 counts as not set and is replaced by the child's own. Deeper
    // levels thus keep the row of the outermost child, and their numbering goes on from the parts
    // counted so far.
    SetTransformSortingOrder(child, yOffset, column != 0 ? column : ownColumn,
                             parentOffsetY + partsSorted, yParent != 0 ? yParent : ownRow, 1,
                             bonus);
    bonus = 0;
  }
}

}  // namespace Drov::inline Utils
