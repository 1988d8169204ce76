#include "presentation/sorting/order_layer_changer.h"

#include "core/utils/utils_functions.h"

namespace Drov::inline Utils {

namespace {

void SortTree(const Engine::Object* object, int order) {
  UtilsFunctions::SetForegroundOrders(object, order, order);
  for (const Engine::Object* child : object->Children()) {
    // The step back also holds for the siblings that follow.
    if (child->ChildCount() > 0) --order;
    SortTree(child, order);
  }
}

}  // namespace

void OrderLayerChanger::Start() {
  SortTree(Self(), UtilsFunctions::GetSortingRow(Self()->Position().y));
}

}  // namespace Drov::inline Utils
