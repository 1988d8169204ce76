#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The text of the settings file: one value a line, and a last line that shows nothing was cut off.
///
///     int Quality 2
///     float Volume 0.5
///     text Greeting Good%20morning
///     end
namespace Engine::SettingsFile {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::string Format(const Values& values);
/// Throws std::runtime_error, naming the faulty line.
Values Parse(std::string_view text);

}  // namespace Engine::SettingsFile
