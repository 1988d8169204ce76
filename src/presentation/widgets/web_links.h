#pragma once

#include <string>

#include "core/framework/base_component.h"

namespace Drov {

/// Opens a page in the browser: for a button, and on the Space key while its object is active.
class WebLink : public BaseComponent {
 public:
  static void Describe(Engine::Fields<WebLink>& fields);
  void Update() override;
  void Open() const;

 private:
  std::string url_;
};

/// The game's page in the store.
class openSteam : public WebLink {};

/// The game's crowdfunding page.
class openIndiegogo : public WebLink {};

}  // namespace Drov
