#pragma once

#include <string_view>

/// Each feeds any bytes to one reader and returns whether it accepted them. Refusing is fine; a
/// crash, a hang or an escaping exception is a finding.
namespace Fuzz {

/// The stream itself, not its Base64 text.
bool Save(std::string_view bytes);
bool Map(std::string_view bytes);
bool Localization(std::string_view bytes);

}  // namespace Fuzz
