#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// Data that cannot be used. The message names the file, the place and the cause.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in file order.
class Json {
 public:
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Members = std::vector<Member>;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool value) : value_(value) {}
  template <class Number>
  requires std::is_arithmetic_v<Number> Json(Number value) : value_(static_cast<double>(value)) {}
  Json(std::string value) : value_(std::move(value)) {}
  Json(std::string_view value) : value_(std::string(value)) {}
  Json(const char* value) : value_(std::string(value)) {}
  Json(Array value) : value_(std::move(value)) {}
  Json(Members value) : value_(std::move(value)) {}

  /// Throws `DataError`, naming `file` and the line.
  static Json Parse(std::string_view text, std::string_view file);
  /// On one line, without spaces.
  std::string Dump() const;

  bool IsNull() const { return value_.index() == 0; }
  /// Each gives null when the value is of another kind.
  const bool* AsBool() const { return std::get_if<bool>(&value_); }
  const double* AsNumber() const { return std::get_if<double>(&value_); }
  const std::string* AsString() const { return std::get_if<std::string>(&value_); }
  const Array* AsArray() const { return std::get_if<Array>(&value_); }
  Array* AsArray() { return std::get_if<Array>(&value_); }
  const Members* AsObject() const { return std::get_if<Members>(&value_); }
  Members* AsObject() { return std::get_if<Members>(&value_); }

  /// Null when this is no object or lacks the key.
  const Json* Find(std::string_view key) const;
  /// The member of that name, added when missing. Turns any other value into an object first.
  Json& operator[](std::string_view key);

  /// The order of an object's members does not count.
  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, double, std::string, Array, Members> value_;
};

}  // namespace Engine
