#pragma once

#include <string_view>

namespace Drov {

struct MaterialPropertyMap {
  /// How far a sprite is turned white; code sets it with `Renderer::SetFlash`.
  static constexpr std::string_view FLASH_AMOUNT = "_FlashAmount";
};

}  // namespace Drov
