#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Drov {

/// What a loading tip speaks of: the map elements, by their codes, of which the level being loaded
/// must hold at least one. A tip without it suits every level.
class LoadingTipTopic : public Engine::Component {
 public:
  static void Describe(Engine::Fields<LoadingTipTopic>& fields);

  bool Suits(const std::set<std::string, std::less<>>& held) const;

 private:
  std::vector<std::string> elements_;
};

/// Shows another of its tips each time it is enabled, in an order shuffled once, passing over those
/// that speak of what the level being loaded does not hold.
class TipSelector : public Engine::Component {
 public:
  static void Describe(Engine::Fields<TipSelector>& fields);

  void Start() override;
  void OnEnable() override;
  void ShowNextTip();

 private:
  /// The map is read once a loading screen: `held` is what it holds.
  void ShowNextTipFor(const std::set<std::string, std::less<>>& held);

  std::vector<Engine::Handle<Engine::Object>> objectPool_;
  std::size_t currentIndex_ = 0;
  bool init_ = false;
};

}  // namespace Drov
