/*
 * Converts between UTF-8 and code points, one sequence at a time.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace Engine {

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string result;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The count of leading one bits is the sequence length, 0 for ASCII and 1 for a stray
    // continuation byte. C3 A9 has length 2 and gives (3 << 6) | 0x29 = 0xE9.
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7F >> length);
    int missing = length - 1;
    for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
      code = (code << 6) | (text[i++] & 0x3F);
    }
    // A sequence cut short yields one replacement, and the byte that interrupted it is read as a
    // new lead.
    const bool valid = length != 1 && length <= 4 && missing <= 0 && code <= 0x10FFFF;
    result += valid ? code : kReplacement;
  }
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string result;
  for (const char32_t code : text) {
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    result += static_cast<char>(kLeads[trailing] | (code >> (6 * trailing)));
    for (int i = trailing - 1; i >= 0; --i) {
      result += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
    }
  }
  return result;
}

}  // namespace Engine
