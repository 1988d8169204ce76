#pragma once

#include "presentation/screens/outcome/victory_screen.h"

namespace Drov::inline Screen {

/// The end of a shrine: the skill that was won, and then a page that shows how it is used.
class VictoryShrineScreen : public VictoryScreen {
 public:
  static void Describe(Engine::Fields<VictoryShrineScreen>& fields);

  void Show() override;
  void ShowMovelist();

 private:
  /// Their children stand in the order of the pick-up types, from 1.
  Engine::Handle<Engine::Object> skillsParent_, movelistParent_;
  Engine::Handle<Engine::Button> finalButton_;
};

}  // namespace Drov::inline Screen
