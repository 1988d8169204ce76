#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/object.h"

namespace Engine {
class Text;
}

namespace Drov::inline Utils {

/// A text that floats up, fades, and then destroys its object. It is unseen until it is set.
class DamageText : public Engine::Component {
 public:
  static void Describe(Engine::Fields<DamageText>& fields);

  void Awake() override;
  void Update() override;

  /// Without a colour the label keeps its own.
  void SetText(std::string_view text, std::optional<Engine::Color> color = {});
  /// Neither moves nor fades.
  void SetFixedText(std::string_view text, std::optional<Engine::Color> color = {});
  void OnCompleteTween() { fadeColor_ = true; }

 private:
  float yDistance_ = 1;
  float time_ = 0.5f;
  bool fadeColor_ = false;
  Engine::Handle<Engine::Text> textDamage_;
};

}  // namespace Drov::inline Utils
