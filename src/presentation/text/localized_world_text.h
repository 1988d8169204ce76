#pragma once

#include "presentation/text/localized_label.h"

namespace Drov {

/// A label in the world. It keeps its language until it is enabled again.
class LocalizedWorldText : public LocalizedLabel {
 public:
  void OnEnable() override;
};

}  // namespace Drov
