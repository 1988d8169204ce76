/*
 * Moves all the foreground renderers of a figure to the sorting order of its row. The parts are
 * collected once with their authored orders, and each sort adds those to a common base, so
 * repeated sorts do not pile up.
 */
#include "presentation/sorting/multi_part_layer_arranger.h"

#include "core/settings/game_global_variables.h"
#include "core/utils/utils_functions.h"

namespace Drov {

void MultiPartLayerArranger::Describe(Engine::Fields<MultiPartLayerArranger>& fields) {
  fields.Add("setupOnAwake", &MultiPartLayerArranger::setupOnAwake_)
      .Add("orderOffset", &MultiPartLayerArranger::orderOffset_);
}

void MultiPartLayerArranger::Awake() {
  GetBodyParts();
  if (setupOnAwake_) ChangeLayerWithOffset(kStandingOffset, true);
}

void MultiPartLayerArranger::GetBodyParts() {
  // An empty optional means not yet collected, while an empty list means that no part was found.
  if (bodyParts_) return;
  bodyParts_.emplace();
  // Inactive parts are included, so they are already in order when they appear.
  for (auto* renderer : Self()->GetAllInChildren<Engine::Renderer>(Engine::Include::Inactive)) {
    if (renderer->Layer() == Engine::SortingLayer::Foreground) {
      bodyParts_->push_back({renderer->SortingOrder(), renderer});
    }
  }
}

const std::vector<BODY_PART>& MultiPartLayerArranger::GetListBody() {
  GetBodyParts();
  return *bodyParts_;
}

void MultiPartLayerArranger::ChangeLayerWithOffset(int layerOffset, bool verifyPreviousPosition) {
  GetBodyParts();
  if (!verifyPreviousPosition || Row() != previousYPosition_) SortOrder(layerOffset);
}

void MultiPartLayerArranger::SortOrder(int layerOffset) {
  previousYPosition_ = Row();
  const float height = Self()->LocalPosition().y + static_cast<float>(GameGlobalVariables::yMap);
  // A base of 350 puts parts authored at 2 and 5 at 352 and 355.
  const int order = layerOffset + UtilsFunctions::GetSortingOrder(height) + orderOffset_;
  for (const BODY_PART& part : GetListBody()) {
    if (part.BodyPart) part.BodyPart->SetSortingOrder(order + part.OriginalOrder);
  }
}

}  // namespace Drov
