/*
 * Builds a `Json` tree from text and writes one back as text. `Parse` lets the library report each
 * token to `TreeBuilder`, where a handler that returns false stops the parse and leaves its reason
 * in `error` for the exception. `Dump` and the comparison then recurse through the tree, which is
 * why parsing limits its depth.
 */
#include "engine/data/json.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

/// Deeper than any real file, and shallow enough for every recursive walk over the result.
constexpr std::size_t kMaxDepth = 100;

// Keeps the containers that are still open on a stack, innermost last. For [1,{"a":2}] it opens
// the array, adds 1, opens the object, notes "a" and fills in 2; closing the object moves it into
// the array, and closing the array makes it the root.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json root;
  std::string error;

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  // Numbers of all three kinds end up as double, so integers beyond 2^53 may be rounded.
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override { return Add(value); }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Json::Members{}); }
  bool start_array(std::size_t) override { return Open(Json::Array{}); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    // The null holds the place until the value arrives, which `Add` writes into the last member.
    // Duplicate keys are both kept, and `Find` returns the first.
    open_.back().AsObject()->emplace_back(std::move(name), nullptr);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) override {
    const std::string_view message = e.what();
    error = message.substr(message.find("] ") + 2, 200);  // Drops the library's error number.
    return false;
  }

 private:
  bool Add(Json value) {
    if (open_.empty()) {
      root = std::move(value);
    } else if (Json::Array* array = open_.back().AsArray()) {
      array->push_back(std::move(value));
    } else {
      open_.back().AsObject()->back().second = std::move(value);
    }
    return true;
  }
  bool Open(Json container) {
    open_.push_back(std::move(container));
    // The hundredth level still passes; the next one ends the parse.
    if (open_.size() > kMaxDepth) error = "nested too deeply";
    return error.empty();
  }
  bool Close() {
    // Has to leave the stack before `Add`, which takes the top as the parent.
    Json container = std::move(open_.back());
    open_.pop_back();
    return Add(std::move(container));
  }

  std::vector<Json> open_;
};

std::string Quote(const std::string& text) {
  // Invalid UTF-8 is replaced; the library's default would throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Json Json::Parse(std::string_view text, std::string_view file) {
  TreeBuilder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) {
    throw DataError(fmt::format("{}: {}", file, builder.error));
  }
  return std::move(builder.root);
}

std::string Json::Dump() const {
  if (const bool* flag = AsBool()) return *flag ? "true" : "false";
  if (const double* number = AsNumber()) {
    // JSON has no notation for infinity or NaN.
    return std::isfinite(*number) ? fmt::format("{}", *number) : "null";
  }
  if (const std::string* text = AsString()) return Quote(*text);
  std::vector<std::string> parts;
  if (const Array* array = AsArray()) {
    for (const Json& item : *array) parts.push_back(item.Dump());
    return fmt::format("[{}]", fmt::join(parts, ","));
  }
  if (const Members* members = AsObject()) {
    for (const auto& [key, value] : *members) parts.push_back(Quote(key) + ":" + value.Dump());
    // Doubled braces stand for literal ones, so this is a placeholder between two braces.
    return fmt::format("{{{}}}", fmt::join(parts, ","));
  }
  return "null";
}

const Json* Json::Find(std::string_view key) const {
  if (const Members* members = AsObject()) {
    for (const Member& member : *members) {
      if (member.first == key) return &member.second;
    }
  }
  return nullptr;
}

Json& Json::operator[](std::string_view key) {
  if (!AsObject()) value_ = Members{};
  for (Member& member : *AsObject()) {
    if (member.first == key) return member.second;
  }
  // The reference points into the member vector, so adding another member may invalidate it.
  return AsObject()->emplace_back(key, nullptr).second;
}

bool Json::operator==(const Json& other) const {
  const Members* members = AsObject();
  // Arrays compare item by item through this same operator, so member order is ignored in nested
  // objects as well. An object never equals a value of another kind.
  if (!members || !other.AsObject()) return value_ == other.value_;
  return members->size() == other.AsObject()->size() &&
         std::ranges::all_of(*members, [&](const Member& member) {
           const Json* value = other.Find(member.first);
           return value && *value == member.second;
         });
}

}  // namespace Engine
