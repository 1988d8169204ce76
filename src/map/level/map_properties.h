#pragma once

#include <optional>

#include "core/entities/object_properties.h"
#include "core/tiled/tiled_map.h"

namespace Drov {

/// All absent for an object that has none.
const Properties& PropertiesOf(const ObjectMap& object);
const Properties& PropertiesOf(const ObjectProperties& record);

inline bool IsTrue(const Properties::Text& property) { return property == "true"; }
inline bool IsSet(const Properties::Text& property) { return property && !property->empty(); }
/// None when it is absent or no whole number.
std::optional<int> AsNumber(const Properties::Text& property);

bool IsSword(const ObjectMap& object);

/// Throws `Engine::DataError` when a property that the rules count with holds anything else.
void CheckNumbers(const ObjectMap& object);

}  // namespace Drov
