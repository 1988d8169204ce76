/*
 * Shuffles the pool once in Start, then steps through it in a ring, keeping one tip active. Each
 * step reads the codes of the map being loaded and passes over tips whose topic needs an element
 * that is not among them.
 */
#include "presentation/widgets/tip_selector.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/scenes/stage_controller.h"
#include "core/tiled/tmx_parser.h"
#include "engine/scene/world.h"
#include "presentation/widgets/widget_random.h"

namespace Drov {
namespace {

using Codes = std::set<std::string, std::less<>>;

/// The element codes in the map that the scene controller is loading. Nothing when it has no map
/// that can be read: the level controller reports that.
Codes HeldByTheMapBeingLoaded() {
  Codes held;
  const auto* stage = Engine::World::Find<StageController>();
  const Engine::Pack* pack = AssetBundleManager::BundleOther.get();
  if (!stage || stage->Map.empty() || !pack) return held;
  const std::optional<std::string> text = pack->Read(TMXParser::MapEntry(stage->Map));
  if (!text) return held;
  try {
    for (const auto& object : TMXParser::SetupTMX(*text, stage->Map, 9, 15).MapElements) {
      held.insert(object->gid);
    }
  } catch (const Engine::DataError&) {
    // An unreadable map counts as holding nothing, which leaves only the tips without listed
    // elements.
    held.clear();
  }
  return held;
}

bool Suits(const Engine::Object& tip, const Codes& held) {
  const auto* topic = tip.Get<LoadingTipTopic>();
  return !topic || topic->Suits(held);
}

}  // namespace

void LoadingTipTopic::Describe(Engine::Fields<LoadingTipTopic>& fields) {
  fields.Add("elements", &LoadingTipTopic::elements_);
}

bool LoadingTipTopic::Suits(const Codes& held) const {
  return elements_.empty() || std::ranges::any_of(elements_, [&](const std::string& code) {
           return held.contains(code);
         });
}

void TipSelector::Describe(Engine::Fields<TipSelector>& fields) {
  fields.Add("objectPool", &TipSelector::objectPool_)
      .Action("ShowNextTip", &TipSelector::ShowNextTip);
}

void TipSelector::Start() {
  if (objectPool_.empty()) return;
  // No tip is swapped with itself, so none keeps its place.
  for (std::size_t n = objectPool_.size() - 1; n > 0; --n) {
    // Later rounds touch only lower places, so place n is final here and can be hidden. With three
    // tips, 2 swaps with 0 or 1, then 1 with 0.
    std::swap(objectPool_[n], objectPool_[WidgetRandom().Index(n)]);
    objectPool_[n]->SetActive(false);
  }
  objectPool_.front()->SetActive(true);
  init_ = true;
  const Codes held = HeldByTheMapBeingLoaded();
  if (!Suits(*objectPool_.front(), held)) ShowNextTipFor(held);
}

void TipSelector::OnEnable() { ShowNextTip(); }

void TipSelector::ShowNextTip() {
  // Before Start has run, or with an empty pool, `init_` is false and this does nothing.
  // ShowNextTipFor relies on that, as it indexes the pool and divides by its size.
  if (init_) ShowNextTipFor(HeldByTheMapBeingLoaded());
}

void TipSelector::ShowNextTipFor(const Codes& held) {
  objectPool_[currentIndex_]->SetActive(false);
  // At most one full round: from index 2 of 3 it tries 0, 1 and 2. When no tip suits, it ends on
  // the one it began with and shows that again.
  for (std::size_t tried = 0; tried < objectPool_.size(); ++tried) {
    currentIndex_ = (currentIndex_ + 1) % objectPool_.size();
    if (Suits(*objectPool_[currentIndex_], held)) break;
  }
  objectPool_[currentIndex_]->SetActive(true);
}

}  // namespace Drov
