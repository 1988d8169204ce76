#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/data/data_node.h"

namespace Engine {

/// In data, `[low, high]` or one number.
struct FloatRange {
  float low = 0;
  float high = 0;

  float Pick(Random& random) const { return random.Range(low, high); }
};

inline void ReadData(const DataNode& node, FloatRange& range) {
  const Vec2 ends = node.As<Vec2>();
  range = {ends.x, ends.y};
}

/// Straight lines through evenly spaced keys; in data, the list of keys.
template <class T>
struct Curve {
  /// Never empty.
  std::vector<T> keys;

  /// `t` runs from 0 at the first key to 1 at the last.
  T At(float t) const {
    const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
    const auto key = static_cast<std::size_t>(place);
    return Lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)],
                place - static_cast<float>(key));
  }
};

template <class T>
void ReadData(const DataNode& node, Curve<T>& curve) {
  if (node.Items().empty()) node.Fail("a curve needs at least one key");
  ReadData(node, curve.keys);
}

}  // namespace Engine
