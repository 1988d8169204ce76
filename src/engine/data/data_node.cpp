/*
 * Converts JSON values to C++ types and reports a mismatch as a `DataError` with file and path.
 * Each child node points back to the node it was taken from, and `Fail` follows these links to the
 * root, whose step is the file name. The `ReadData` overloads rest on the checked getters, so a
 * wrong kind of value throws before the target is written.
 */
#include "engine/data/data_node.h"

#include <charconv>
#include <limits>

#include <fmt/format.h>

namespace Engine {

const std::string& DataNode::Text() const {
  if (!value_->AsString()) Fail("expected a text");
  return *value_->AsString();
}

double DataNode::Number() const {
  if (!value_->AsNumber()) Fail("expected a number");
  return *value_->AsNumber();
}

const Json::Array& DataNode::Items() const {
  if (!value_->AsArray()) Fail("expected a list");
  return *value_->AsArray();
}

const Json::Members& DataNode::Members() const {
  if (!value_->AsObject()) Fail("expected an object");
  return *value_->AsObject();
}

DataNode DataNode::Child(const Json& value, std::string_view key) const {
  // The copy hands down the unknown-key policy and `self_`; only the position changes. `parent_`
  // and `step_` merely refer to the parent node and the key, so both must stay alive as long as
  // the child.
  DataNode child = *this;
  child.value_ = &value;
  child.parent_ = this;
  child.step_ = key;
  return child;
}

DataNode DataNode::Item(std::size_t index) const {
  if (index >= Items().size()) Fail(fmt::format("expected at least {} items", index + 1));
  // The empty step makes `Place` print the index instead of a key.
  DataNode item = Child(Items()[index], "");
  item.index_ = index;
  return item;
}

DataNode DataNode::operator[](std::string_view key) const {
  for (const Json::Member& member : Members()) {
    // Passes the name stored in the tree, not `key`, since the child keeps a view of it and the
    // caller's text may be gone sooner. Of duplicate members the first wins.
    if (member.first == key) return Child(member.second, member.first);
  }
  Fail(fmt::format("\"{}\" is missing", key));
}

std::string DataNode::Place() const {
  if (!parent_) return "";
  // Recursion puts the outermost step first: item 2 of "items" gives "/items/2". The root adds
  // nothing, as its step is the file.
  return parent_->Place() + "/" + (step_.empty() ? std::to_string(index_) : std::string(step_));
}

void DataNode::Fail(std::string_view cause) const {
  const DataNode* root = this;
  while (root->parent_) root = root->parent_;
  // Reads "a.json at /items/2: expected a number" for a nested value, and "a.json: expected an
  // object" for the root.
  throw DataError(fmt::format("{}{}{}: {}", root->step_, parent_ ? " at " : "", Place(), cause));
}

void ReadData(const DataNode& node, bool& value) {
  if (!node.Value().AsBool()) node.Fail("expected true or false");
  value = *node.Value().AsBool();
}

void ReadData(const DataNode& node, int& value) {
  const double number = node.Number();
  // Must come before the cast, which is undefined for a double outside int's range. 2.5 fails the
  // first test, 3000000000 the last.
  if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
      number > std::numeric_limits<int>::max()) {
    node.Fail("expected a whole number of at most 32 bits");
  }
  value = static_cast<int>(number);
}

void ReadData(const DataNode& node, float& value) {
  if (std::abs(node.Number()) > std::numeric_limits<float>::max()) node.Fail("number too large");
  value = static_cast<float>(node.Number());
}

void ReadData(const DataNode& node, double& value) { value = node.Number(); }
void ReadData(const DataNode& node, std::string& value) { value = node.Text(); }
void ReadData(const DataNode& node, Json& value) { value = node.Value(); }

void ReadData(const DataNode& node, Vec2& value) {
  if (node.Value().AsNumber()) {
    value.x = value.y = node.As<float>();
  } else {
    const auto pair = node.As<std::array<float, 2>>();
    value = {pair[0], pair[1]};
  }
}

void ReadData(const DataNode& node, Color& value) {
  const std::string& text = node.Text();
  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  // The length test comes first, so an empty text never reaches `text[0]`. `from_chars` stops at
  // the first character that is no hex digit, so ending short of `end` means a bad one; eight
  // digits just fit 32 bits.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    node.Fail("expected a colour, \"#rrggbb\" or \"#rrggbbaa\"");
  }
  // Appends an opaque alpha, so both forms share one layout: "#ff8000" becomes 0xff8000ff, which
  // gives 1, 0.502, 0 and 1.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}

int Detail::ReadEnumerator(const DataNode& node, const std::vector<Enumerator>& all) {
  const auto found = std::ranges::find(all, node.Text(), &Enumerator::name);
  if (found != all.end()) return found->value;
  std::vector<std::string_view> names;
  for (const Enumerator& enumerator : all) names.push_back(enumerator.name);
  node.Fail(fmt::format("\"{}\" is none of {}", node.Text(), fmt::join(names, ", ")));
}

void Detail::RequireLength(const DataNode& node, std::size_t length) {
  if (node.Items().size() != length) node.Fail(fmt::format("expected {} items", length));
}

}  // namespace Engine
