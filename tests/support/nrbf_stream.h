#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Testing {

/// Spells out an MS-NRBF stream by hand, for what the writer would never write. The root is object
/// 1.
class NrbfStream {
 public:
  NrbfStream() { Byte(0).Int(1).Int(-1).Int(1).Int(0); }

  NrbfStream& Byte(int byte) { return Raw(std::string(1, static_cast<char>(byte))); }
  NrbfStream& Int(std::int32_t value) {
    return Raw({reinterpret_cast<const char*>(&value), sizeof value});
  }
  /// Shorter than 128 bytes.
  NrbfStream& Text(std::string_view text) { return Byte(static_cast<int>(text.size())).Raw(text); }
  NrbfStream& Raw(std::string_view bytes) {
    bytes_ += bytes;
    return *this;
  }
  /// Starts an array of objects.
  NrbfStream& Array(int id, int length) { return Byte(16).Int(id).Int(length); }
  NrbfStream& Reference(int id) { return Byte(9).Int(id); }
  NrbfStream& Nulls(int count) { return Byte(14).Int(count); }

  std::string End() { return Byte(11).bytes_; }

 private:
  std::string bytes_;
};

}  // namespace Testing
