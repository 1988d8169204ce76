/*
 * Turns a map of typed values into lines of text and back. Each line holds a type, a key and a
 * value parted by single spaces, and reading takes them off the front in that order. Keys and
 * texts are escaped on the way out, so no space or line break inside them can be taken for a
 * separator. A closing line must come last, or reading throws.
 */
#include "engine/storage/settings_file.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine::SettingsFile {
namespace {

constexpr std::string_view kLastLine = "end";

std::string Escape(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) {
    // The percent sign is escaped as well, since it opens an escape: "50% off" becomes
    // "50%25%20off".
    if (byte <= ' ' || byte > '~' || byte == '%') {
      text += fmt::format("%{:02X}", byte);
    } else {
      text += static_cast<char>(byte);
    }
  }
  return text;
}

template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
  Number number{};
  const char* last = text.data() + text.size();
  const auto result = std::from_chars(text.data(), last, number, base...);
  // Parsing stops at the first character that does not fit, so "12x" is caught by the pointer
  // check; empty and out-of-range numbers are caught by the error code.
  if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
  return number;
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string bytes;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '%') {
      bytes += text[at];
      continue;
    }
    const std::string_view digits = text.substr(at + 1, 2);
    const auto byte = ParseNumber<unsigned char>(digits, 16);
    // The size check rejects an escape cut short: "%4" at the end would otherwise parse as the
    // number 4.
    if (!byte || digits.size() != 2) return std::nullopt;
    bytes += static_cast<char>(*byte);
    at += 2;
  }
  return bytes;
}

/// Takes what stands before the separator, and the separator, off the front of a text.
std::string_view TakeUntil(char separator, std::string_view& text) {
  const std::string_view front = text.substr(0, text.find(separator));
  // Without a separator the front is the whole text, and the limit keeps the extra one from
  // removing more than there is.
  text.remove_prefix(std::min(front.size() + 1, text.size()));
  return front;
}

std::optional<Value> ParseValue(std::string_view type, std::string_view text) {
  if (type == "int") return ParseNumber<int>(text);
  if (type == "float") return ParseNumber<float>(text);
  if (type == "text") return Unescape(text);
  return std::nullopt;
}

std::string Line(std::string_view key, int value) { return fmt::format("int {} {}\n", key, value); }
std::string Line(std::string_view key, float value) {
  return fmt::format("float {} {}\n", key, value);
}
std::string Line(std::string_view key, const std::string& value) {
  return fmt::format("text {} {}\n", key, Escape(value));
}

}  // namespace

std::string Format(const Values& values) {
  std::string text;
  for (const auto& entry : values) {
    text += std::visit([&](const auto& value) { return Line(Escape(entry.first), value); },
                       entry.second);
  }
  return fmt::format("{}{}\n", text, kLastLine);
}

Values Parse(std::string_view text) {
  Values values;
  for (int number = 1; !text.empty(); ++number) {
    std::string_view line = TakeUntil('\n', text);
    // The closing word counts only when nothing follows it; earlier in the text it is read as an
    // unknown type and rejected.
    if (line == kLastLine && text.empty()) return values;
    const std::string_view type = TakeUntil(' ', line);
    const auto key = Unescape(TakeUntil(' ', line));
    const auto value = ParseValue(type, line);
    if (!key || !value) throw std::runtime_error(fmt::format("line {} is no setting", number));
    // When a key occurs twice, the later line wins.
    values.insert_or_assign(*key, *value);
  }
  throw std::runtime_error("its end is missing");
}

}  // namespace Engine::SettingsFile
