#pragma once

#include <string>
#include <string_view>

/// The standard alphabet, with padding.
namespace Engine::Base64 {

/// One line, however long.
std::string Encode(std::string_view bytes);
/// Skips white space. Throws std::runtime_error for a text that is not Base64.
std::string Decode(std::string_view text);

}  // namespace Engine::Base64
