/*
 * Converts between bytes and Base64 by shifting them through a small bit buffer, of which only the
 * lowest `bitCount` bits still count.
 */
#include "engine/storage/base64.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace Engine::Base64 {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNoDigit = -1;
// The inverse of the alphabet, built at compile time and indexed by the unsigned letter.
constexpr auto kDigits = [] {
  std::array<int, 256> digits{};
  digits.fill(kNoDigit);
  int digit = 0;
  for (const unsigned char letter : kAlphabet) digits[letter] = digit++;
  return digits;
}();

bool IsSpace(unsigned char letter) {
  return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n';
}

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (bitCount += 8; bitCount >= 6; bitCount -= 6)
      text += kAlphabet[bits >> (bitCount - 6) & 63];
  }
  // Zero bits fill up the last digit. "M" is 01001101: the loop emits 010011 as "T", and the 01
  // left over becomes 010000, "Q", giving "TQ==".
  if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::string Decode(std::string_view text) {
  std::string bytes;
  std::uint32_t bits = 0;
  int bitCount = 0;
  std::size_t padding = 0;
  for (const unsigned char letter : text) {
    if (IsSpace(letter)) continue;
    if (letter == '=') {
      ++padding;
      continue;
    }
    // Once padding has begun, only more padding or white space may follow.
    if (kDigits[letter] == kNoDigit || padding > 0) {
      throw std::runtime_error("the text is not Base64: it holds a stray character");
    }
    bits = bits << 6 | kDigits[letter];
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes += static_cast<char>(bits >> bitCount);
    }
  }
  // Each padding sign stands for two bits left over.
  if (padding > 2 || static_cast<int>(padding) * 2 != bitCount) {
    // "TQ==" carries 12 bits: one byte and four left over, matched by two signs. "TQ" without its
    // padding is refused.
    throw std::runtime_error("the text is not Base64: its length is wrong");
  }
  return bytes;
}

}  // namespace Engine::Base64
