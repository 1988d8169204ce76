/*
 * Takes a pick-up off the floor and routes it by kind: a key unlocks the doors, an element joins
 * the saved list, and another item marked final ends the level after a delay.
 */
#include "turn/collectibles/items_manager.h"

#include "core/scenes/shortcuts.h"
#include "core/tiled/check_type.h"
#include "map/level/map_controller.h"
#include "map/level/map_properties.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/hud/hud_zevezi_counter.h"
#include "presentation/input/input_locker.h"
#include "turn/collectibles/collectible_behaviour.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline HUD {
namespace {

/// Seconds from picking up a level's final item to the victory.
constexpr float kFinishDelay = 0.5f;

}  // namespace

ElementSerial ItemsManager::ElementAt(GridPosition cell, const ObjectMap& object) {
  // A value that is missing or not a number counts as 1.
  const int value = AsNumber(PropertiesOf(object).value).value_or(1);
  return {cell, Level().CurrentMap(), Level().CurrentRoom(), 0, value};
}

void ItemsManager::AddItem(const ObjectProperties& obj) {
  auto* collectible = ComponentOf<CollectibleBehaviour>(obj);
  // The picked mark, set by Take, keeps one pick-up from being counted twice.
  if (!collectible || collectible->Picked()) return;
  collectible->Take();

  // Stands apart from the chain below, so a sword can also be the final item. A key or element
  // never gets as far as that test.
  if (IsSword(*obj.obj)) Hero()->OnSwordPickup();
  if (CheckType::IsKeyType(obj.type)) {
    AddKey();
  } else if (CheckType::IsElementType(obj.type)) {
    const ElementSerial element = ElementAt(obj.position, *obj.obj);
    AddElement(element);
    Level().ElementPicked(element.Value);
  } else if (IsTrue(PropertiesOf(obj).final)) {
    InputLocker::LockInput();
    Grid().FinishWithDelay(kFinishDelay);
  }
}

void ItemsManager::Clear() {
  listElements_.clear();
  hasKey_ = false;
  Hud().Clear();
}

void ItemsManager::Assemble(const SerializableElement& items) {
  // Adds to what is listed already, so call Clear first to replace it.
  for (const ElementSerial& element : items.Elements) AddElement(element);
  Hud().ZeveziCounter()->UpdateCount();
}

SerializableElement ItemsManager::GetSerializableElements() const {
  SerializableElement all;
  all.Elements = listElements_;
  return all;
}

void ItemsManager::AddKey() {
  // The exchange gives the old value, so the doors are unlocked for the first key only, until
  // RemoveKey or Clear resets it.
  if (!std::exchange(hasKey_, true)) Level().UnlockDoors();
}

void ItemsManager::RemoveKey() {
  hasKey_ = false;
  Hud().RemoveKey();
}

}  // namespace Drov::inline HUD
