#pragma once

#include <optional>
#include <vector>

#include "core/framework/base_component.h"
#include "engine/render/renderer.h"

namespace Drov {

struct BODY_PART {
  /// The sorting order it was authored with.
  int OriginalOrder = 0;
  Engine::Handle<Engine::Renderer> BodyPart;
};

/// Sorts a figure of many sprites into its row, keeping their order among themselves.
class MultiPartLayerArranger : public BaseComponent {
 public:
  /// In front of the scenery of its row.
  static constexpr int kStandingOffset = 50;
  /// In front of the other figures of its row.
  static constexpr int kFrontOffset = 200;

  static void Describe(Engine::Fields<MultiPartLayerArranger>& fields);

  /// With `verifyPreviousPosition`, only when the row has changed since the last sort.
  void ChangeLayerWithOffset(int layerOffset, bool verifyPreviousPosition);
  void BringToFront() { ChangeLayerWithOffset(kFrontOffset, false); }
  void SortOrder(int layerOffset);

  /// Collects the "Foreground" renderers below the object, once.
  void GetBodyParts();
  const std::vector<BODY_PART>& GetListBody();

  void Awake() override;

 private:
  int Row() const { return Engine::RoundToInt(Self()->LocalPosition().y); }

  bool setupOnAwake_ = true;
  int orderOffset_ = 0;
  std::optional<std::vector<BODY_PART>> bodyParts_;
  int previousYPosition_ = -50;
};

}  // namespace Drov
