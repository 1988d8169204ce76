#include "presentation/widgets/tip_selector.h"

#include "presentation/widgets/widget_random.h"

namespace Drov {

void TipSelector::Describe(Engine::Fields<TipSelector>& fields) {
  fields.Add("objectPool", &TipSelector::objectPool_)
      .Action("ShowNextTip", &TipSelector::ShowNextTip);
}

void TipSelector::Start() {
  if (objectPool_.empty()) return;
  // No tip is swapped with itself, so none keeps its place.
  for (std::size_t n = objectPool_.size() - 1; n > 0; --n) {
    std::swap(objectPool_[n], objectPool_[WidgetRandom().Index(n)]);
    objectPool_[n]->SetActive(false);
  }
  objectPool_.front()->SetActive(true);
  init_ = true;
}

void TipSelector::OnEnable() { ShowNextTip(); }

void TipSelector::ShowNextTip() {
  if (!init_) return;
  objectPool_[currentIndex_]->SetActive(false);
  currentIndex_ = (currentIndex_ + 1) % objectPool_.size();
  objectPool_[currentIndex_]->SetActive(true);
}

}  // namespace Drov
