#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Drov {

/// Shows another of its tips each time it is enabled, in an order shuffled once.
class TipSelector : public Engine::Component {
 public:
  static void Describe(Engine::Fields<TipSelector>& fields);

  void Start() override;
  void OnEnable() override;
  void ShowNextTip();

 private:
  std::vector<Engine::Handle<Engine::Object>> objectPool_;
  std::size_t currentIndex_ = 0;
  bool init_ = false;
};

}  // namespace Drov
