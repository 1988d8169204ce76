#pragma once

#include "presentation/text/localized_label.h"

namespace Drov {

/// A label of the interface. It follows the language.
class HUDText : public LocalizedLabel {
 public:
  void OnEnable() override;
};

}  // namespace Drov
