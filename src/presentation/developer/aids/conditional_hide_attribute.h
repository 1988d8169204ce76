#pragma once

#include <string>

/// Tells a tool that edits data to offer a field only while another one is set, or is not.
struct ConditionalHideAttribute {
  std::string ConditionalSourceField;
  bool showIfActive = true;
  /// Hidden altogether, and not merely greyed out.
  bool HideInInspector = false;
};
