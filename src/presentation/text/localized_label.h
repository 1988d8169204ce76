#pragma once

#include "core/framework/base_component.h"
#include "presentation/text/hud_text_map.h"

namespace Drov {

/// Puts an interface text on the `Engine::Text` of its object.
class LocalizedLabel : public BaseComponent {
 public:
  static void Describe(Engine::Fields<LocalizedLabel>& fields);

  HUDTextMap Code() const { return code_; }
  /// Shows with the next `Setup`.
  void SetCode(HUDTextMap code) { code_ = code; }
  void Setup();

  void OnDisable() override;
  void CheckData() override;

 private:
  HUDTextMap code_{};
};

}  // namespace Drov
