/*
 * Walks the object's tree once and gives each level its sorting order.
 */
#include "presentation/sorting/order_layer_above.h"

#include "core/settings/game_global_variables.h"
#include "core/utils/utils_functions.h"

namespace Drov::inline Utils {

namespace {

// With an order of 100, the object gets 100, its children 99 and their children 98.
void SortAbove(const Engine::Object* object, int order) {
  UtilsFunctions::SetForegroundOrders(object, order, order - 1);
  for (const Engine::Object* child : object->Children()) SortAbove(child, order - 1);
}

}  // namespace

void OrderLayerAbove::Awake() {
  SortAbove(Self(),
            UtilsFunctions::GetSortingRow(Self()->Position().y) * GameGlobalVariables::layerRange);
}

}  // namespace Drov::inline Utils
