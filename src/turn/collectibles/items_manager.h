#pragma once

#include "core/entities/object_properties.h"
#include "core/save/records/serializable_element.h"

namespace Drov::inline HUD {

/// The inventory: every Zevezi of the game so far, and this level's key and sword.
class ItemsManager {
 public:
  /// The record that the Zevezi in that cell of the current room has once it is picked.
  static ElementSerial ElementAt(GridPosition cell, const ObjectMap& object);

  /// Takes the pick-up off the floor, unless it is picked already.
  void AddItem(const ObjectProperties& obj);
  /// Forgets the Zevezis and the key.
  void Clear();

  /// Ignores one that is listed already.
  void AddElement(ElementSerial element) { listElements_.AddUnique(std::move(element)); }
  /// A blank one, for the developer menu.
  void AddElement() { listElements_.emplace_back(); }
  bool ItemPicked(const ElementSerial& item) const { return listElements_.Contains(item); }
  int ElementCount() const { return static_cast<int>(listElements_.size()); }
  void Assemble(const SerializableElement& items);
  SerializableElement GetSerializableElements() const;

  /// The key opens every key door of the level; it is not used up.
  bool HasKey() const { return hasKey_; }
  void AddKey();
  void RemoveKey();

  bool HasSword() const { return hasSword_; }
  void AddSword() { hasSword_ = true; }
  void RemoveSword() { hasSword_ = false; }

 private:
  SavedArray<ElementSerial> listElements_;
  bool hasKey_ = false;
  bool hasSword_ = false;
};

}  // namespace Drov::inline HUD
