/*
 * Loads sample files and turns a GameSave into JSON for comparison. Json picks a form by type at
 * compile time and calls itself for list items, pointees and members, taking names and fields from
 * the RecordTable layouts.
 */
#include "core/save/save_samples.h"

#include <fmt/format.h>

#include "core/save/codec/record_table.h"
#include "engine/storage/files.h"

namespace Testing {
namespace {

using namespace Drov::RecordTable;

/// "Room" of "Drov.Map+Room", and "XPos" of "States+<XPos>k__BackingField".
std::string_view ShortName(std::string_view name) {
  // When no separator is found, npos + 1 wraps to 0 and the whole name is kept.
  // "States+<XPos>k__BackingField" is cut to "XPos>k__BackingField" here and to "XPos" below.
  name = name.substr(name.find_last_of(".+<") + 1);
  return name.substr(0, name.find('>'));
}

template <class T>
std::string Json(const T& value) {
  if constexpr (std::is_arithmetic_v<T>) {
    return fmt::format("{}", value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<int>(value));
  } else if constexpr (std::same_as<T, std::string>) {
    // An empty string is written as null, and characters are not escaped.
    return value.empty() ? "null" : '"' + value + '"';
  } else if constexpr (requires { value.IsNone(); }) {
    std::vector<std::string> items;
    for (const auto& item : value) items.push_back(Json(item));
    return value.IsNone() ? "null" : fmt::format("[{}]", fmt::join(items, ","));
  } else if constexpr (requires { *value; }) {
    return value ? Json(*value) : "null";
  } else {
    std::string json = fmt::format(R"({{"$":"{}")", ShortName(kLayout<T>.name));
    ForEachMember<T>([&](const auto& member) {
      json += fmt::format(R"(,"{}":{})", ShortName(member.name), Json(value.*member.field));
    });
    json += '}';
    ForEachSubclass<T>([&]<class Subclass>(std::type_identity<Subclass>) {
      // The members above follow the static type. If the object is really a subclass, its own JSON
      // replaces that text entirely.
      if (const auto* derived = dynamic_cast<const Subclass*>(&value)) json = Json(*derived);
    });
    return json;
  }
}

}  // namespace

std::string SaveSample(const std::string& fileName) {
  const std::string text = Engine::ReadWholeFile(DROV_TEST_DATA "/saves/" + fileName);
  return text.substr(0, text.find('\n'));
}

std::string ToJson(const Drov::GameSave& save) { return Json(save); }

}  // namespace Testing
