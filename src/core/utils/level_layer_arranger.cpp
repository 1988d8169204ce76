/*
 * Compares the child count with that of the last sort in every frame, and sorts again when it
 * differs or a sort is forced.
 */
#include "core/utils/level_layer_arranger.h"

#include "core/utils/utils_functions.h"

namespace Drov::inline Utils {

void LevelLayerArranger::Describe(Engine::Fields<LevelLayerArranger>& fields) {
  fields.Add("offsetY", &LevelLayerArranger::offsetY);
}

void LevelLayerArranger::Awake() {
  childCount_ = 0;
  forceOrder = false;
}

void LevelLayerArranger::Update() {
  if (Self()->ChildCount() == childCount_ && !forceOrder) return;
  SortOrder();
  forceOrder = false;
}

void LevelLayerArranger::SortOrder() {
  // Stored here and not in Update, so that a direct call also spares the next frame a second sort.
  childCount_ = Self()->ChildCount();
  UtilsFunctions::SetTransformSortingOrder(Self(), offsetY);
}

}  // namespace Drov::inline Utils
