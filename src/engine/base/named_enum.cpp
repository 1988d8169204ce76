/*
 * Splits an enum's own source text into names and numbers, once per enum on first use, and looks
 * values up in the resulting table.
 */
#include "engine/base/named_enum.h"

#include <algorithm>
#include <cctype>

namespace Engine::Detail {
namespace {

std::string_view Trim(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<Enumerator> ParseEnumerators(std::string_view list) {
  std::vector<Enumerator> all;
  int value = 0;
  while (!Trim(list).empty()) {
    const std::string_view item = list.substr(0, list.find(','));
    // The comma goes with its item; the last item has none, so the count is capped at what is
    // left.
    list.remove_prefix(std::min(item.size() + 1, list.size()));

    const std::size_t equals = item.find('=');
    if (equals != std::string_view::npos) value = std::stoi(std::string(item.substr(equals + 1)));
    const std::string_view name = Trim(item.substr(0, equals));
    std::string lowerCase(name);
    for (char& letter : lowerCase) letter = static_cast<char>(std::tolower(letter));
    // Counts on as C++ does: "Left, Right = 10, Up" gives 0, 10 and 11. `name` points into `list`,
    // which must therefore outlive the table.
    all.push_back({name, std::move(lowerCase), value++});
  }
  return all;
}

const Enumerator& EnumeratorOf(const std::vector<Enumerator>& all, int value) {
  static const Enumerator unnamed;
  const auto found = std::ranges::find(all, value, &Enumerator::value);
  return found == all.end() ? unnamed : *found;
}

}  // namespace Engine::Detail
