#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/named_enum.h"
#include "engine/data/json.h"

namespace Engine {

class Object;

/// A JSON value that knows where it stands, so that an error can name file and place.
/// A node must not outlive the node it was taken from.
///
/// A type becomes readable through a `ReadData(const DataNode&, T&)` in its own namespace, or
/// through a `Describe` table (see fields.h).
class DataNode {
 public:
  /// What becomes of a key that a record does not have.
  enum class UnknownKeys { Fail, Ignore };

  DataNode(const Json& value, std::string_view file, UnknownKeys unknownKeys = UnknownKeys::Fail)
      : value_(&value), step_(file), unknownKeys_(unknownKeys) {}

  const Json& Value() const { return *value_; }
  bool IgnoresUnknownKeys() const { return unknownKeys_ == UnknownKeys::Ignore; }
  /// The object whose component is being read; references are relative to it.
  Object* Self() const { return self_; }
  void SetSelf(Object* self) { self_ = self; }

  /// These fail when the value is of another kind.
  const std::string& Text() const;
  double Number() const;
  const Json::Array& Items() const;
  const Json::Members& Members() const;

  DataNode Child(const Json& value, std::string_view key) const;
  /// These fail when there is no such item or member.
  DataNode Item(std::size_t index) const;
  DataNode operator[](std::string_view key) const;
  bool Has(std::string_view key) const { return value_->Find(key) != nullptr; }

  template <class T>
  T As() const {
    T value{};
    ReadData(*this, value);
    return value;
  }

  /// Throws `DataError`.
  [[noreturn]] void Fail(std::string_view cause) const;

 private:
  std::string Place() const;

  const Json* value_;
  const DataNode* parent_ = nullptr;
  std::string_view step_;  // The file for the root, else the key; empty for an array's item.
  std::size_t index_ = 0;
  UnknownKeys unknownKeys_;
  Object* self_ = nullptr;
};

void ReadData(const DataNode& node, bool& value);
void ReadData(const DataNode& node, int& value);
void ReadData(const DataNode& node, float& value);
void ReadData(const DataNode& node, double& value);
void ReadData(const DataNode& node, std::string& value);
void ReadData(const DataNode& node, Json& value);
/// `[x, y]`, or one number for both.
void ReadData(const DataNode& node, Vec2& value);
/// `"#rrggbb"` or `"#rrggbbaa"`.
void ReadData(const DataNode& node, Color& value);

namespace Detail {
int ReadEnumerator(const DataNode& node, const std::vector<Enumerator>& all);
void RequireLength(const DataNode& node, std::size_t length);
}  // namespace Detail

template <NamedEnum E>
void ReadData(const DataNode& node, E& value) {
  value = static_cast<E>(Detail::ReadEnumerator(node, Enumerators<E>()));
}

template <class T>
void ReadData(const DataNode& node, std::optional<T>& value) {
  value.reset();
  if (!node.Value().IsNull()) ReadData(node, value.emplace());
}

template <class T>
void ReadData(const DataNode& node, std::vector<T>& values) {
  values.clear();
  values.reserve(node.Items().size());
  for (std::size_t i = 0; i < node.Items().size(); ++i) values.push_back(node.Item(i).As<T>());
}

template <class T, std::size_t kLength>
void ReadData(const DataNode& node, std::array<T, kLength>& values) {
  Detail::RequireLength(node, kLength);
  for (std::size_t i = 0; i < kLength; ++i) ReadData(node.Item(i), values[i]);
}

template <class T, class Compare>
void ReadData(const DataNode& node, std::map<std::string, T, Compare>& values) {
  values.clear();
  for (const auto& [key, value] : node.Members()) ReadData(node.Child(value, key), values[key]);
}

}  // namespace Engine
