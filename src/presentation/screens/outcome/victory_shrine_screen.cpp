#include "presentation/screens/outcome/victory_shrine_screen.h"

#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "turn/collectibles/collectible_behaviour.h"

namespace Drov::inline Screen {
namespace {

/// Shows the page of that pick-up type, if there is one.
bool ShowPage(const Engine::Object& parent, int type) {
  Engine::Object* page = parent.Child(type - 1);
  if (page) page->SetActive(true);
  return page != nullptr;
}

}  // namespace

void VictoryShrineScreen::Describe(Engine::Fields<VictoryShrineScreen>& fields) {
  fields.Inherit<VictoryScreen>()
      .Add("skillsParent", &VictoryShrineScreen::skillsParent_)
      .Add("movelistParent", &VictoryShrineScreen::movelistParent_)
      .Add("finalButton", &VictoryShrineScreen::finalButton_)
      .Action("ShowMovelist", &VictoryShrineScreen::ShowMovelist);
}

void VictoryShrineScreen::Show() {
  movelistParent_->SetActive(false);
  finalButton_->Self()->SetActive(false);
  ShowScreen();

  const auto* pickup = Engine::World::Find<SkillCollectibleBehaviour>();
  const int type = pickup ? pickup->Type() : 0;
  ShowPage(*skillsParent_, type);
  // The suit, the last type, is no move and has no page there.
  EnableButton(ShowPage(*movelistParent_, type) ? FirstButton() : finalButton_.Get());
}

void VictoryShrineScreen::ShowMovelist() {
  skillsParent_->SetActive(false);
  movelistParent_->SetActive(true);
  EnableButton(finalButton_);
}

}  // namespace Drov::inline Screen
