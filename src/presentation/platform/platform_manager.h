#pragma once

#include "core/framework/singleton.h"

namespace Drov {

/// The game's side of the platform. It lives across scenes.
class PlatformManager : public Singleton<PlatformManager> {
 protected:
  void SingletonAwake() override;
};

}  // namespace Drov
