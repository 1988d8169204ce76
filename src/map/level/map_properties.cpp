/*
 * Turns the text properties of map objects into the numbers that the level rules count with.
 * AsNumber answers none for text it cannot read, while CheckNumbers puts a whole object through
 * the same parser and throws instead, so that a bad map is refused as it is read. Both kinds of
 * object share one fallback for missing properties.
 */
#include "map/level/map_properties.h"

#include <charconv>

#include <fmt/format.h>

#include "core/tiled/check_type.h"
#include "engine/data/json.h"

namespace Drov {
namespace {

// Returned by reference, so it has to outlive every call.
const Properties kNoProperties;

void CheckNumber(const ObjectMap& object, std::string_view name, const Properties::Text& property) {
  // Absent and empty text both pass. Text of nothing but spaces counts as set and throws.
  if (!IsSet(property) || AsNumber(property)) return;
  throw Engine::DataError(fmt::format("property \"{}\" of object {} is no whole number: \"{}\"",
                                      name, object.id, *property));
}

}  // namespace

const Properties& PropertiesOf(const ObjectMap& object) {
  return object.properties ? *object.properties : kNoProperties;
}

const Properties& PropertiesOf(const ObjectProperties& record) {
  return record.obj ? PropertiesOf(*record.obj) : kNoProperties;
}

std::optional<int> AsNumber(const Properties::Text& property) {
  if (!property) return std::nullopt;
  // `from_chars` takes neither leading spaces nor a plus sign, so both are skipped here.
  const std::size_t first = property->find_first_not_of(" +");
  if (first == std::string::npos) return std::nullopt;
  const char* last = property->data() + property->find_last_not_of(' ') + 1;
  int number = 0;
  const auto [end, error] = std::from_chars(property->data() + first, last, number);
  // The whole text has to be used up: " +12 " gives 12, while "12a" and "1.5" stop early and give
  // none, as does a number too large for an int.
  return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

bool IsSword(const ObjectMap& object) {
  return CheckType::IsCollectibleType(object.gid) &&
         PropertiesOf(object).type == CollectibleConstants::SWORD;
}

void CheckNumbers(const ObjectMap& object) {
  const std::string& code = object.gid;
  const Properties& properties = PropertiesOf(object);
  if (CheckType::IsDoorType(code)) CheckNumber(object, "to_board", properties.to_board);
  if (CheckType::IsSwitchType(code)) CheckNumber(object, "order", properties.order);
  if (CheckType::IsCollectibleType(code)) CheckNumber(object, "type", properties.type);
  if (CheckType::IsLandMineType(code)) CheckNumber(object, "countdown", properties.countdown);
  if (CheckType::IsTurretType(code)) CheckNumber(object, "phase", properties.phase);
  if (CheckType::IsElementType(code) || CheckType::IsLevelBlipType(code)) {
    CheckNumber(object, "value", properties.value);
  }
}

}  // namespace Drov
