/*
 * Makes the HUD, the pause pages, the tutorial tips and the outcome screens visible together and
 * measures them. One test looks for texts that overflow, are too small or stay empty in each
 * language, the other for controls that are too small or off the screen at three resolutions.
 */
#include "core/pools/pool_dictionary.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/layout/layout.h"
#include "map/missions/mission_info.h"
#include "map/missions/missions_menu.h"
#include "presentation/screens/outcome/star_victory_screen.h"
#include "presentation/text/hud_text.h"
#include "presentation/text/localization_manager.h"
#include "support/game/interface_test.h"

namespace Drov {
namespace {

using Engine::Object;

/// Every page and tip of the interface, showing at once.
class InterfaceLayoutTest : public Testing::InterfaceTest {
 protected:
  void SetUp() override {
    PlayCorridor();
    for (const char* part :
         {"HUD", "#Pause", "#TutorialPopup", "#Victory", "#VictoryShrine", "#Defeat"}) {
      Reveal(At(part));
    }
    for (Engine::Selectable* control : Controls()) control->SetInteractable(true);
  }

  static void Reveal(Object& object) {
    object.SetActive(true);
    // Goes into hidden children too, since showing the parent alone would leave closed pages
    // unmeasured.
    for (Object* child : object.Children()) Reveal(*child);
  }
  static std::vector<Engine::Selectable*> Controls() {
    return At(".").GetAllInChildren<Engine::Selectable>();
  }
  static void ExpectTextsFit(Object& root) {
    Engine::LayOut(root);
    for (const Engine::Text* text : root.GetAllInChildren<Engine::Text>()) {
      constexpr float kSmallestReadable = 17;
      EXPECT_FALSE(text->Overflows()) << text->Self()->Path() << ": " << text->GetText();
      EXPECT_GE(text->Layout().FontSize(), kSmallestReadable) << text->GetText();
      // An empty text is an error only where a HUDText component stands beside it; other texts may
      // be blank.
      EXPECT_FALSE(text->Self()->Get<HUDText>() && text->GetText().empty()) << text->Self()->Path();
    }
  }
};

TEST_F(InterfaceLayoutTest, EveryTextFitsInEveryLanguage) {
  Object* star = PoolDictionary::GetPoolObject(PoolMap::ZEVEZI_UI);
  const MissionsMenu limits;
  for (const auto& [language, name] : LocalizationManager::LanguageNames) {
    SCOPED_TRACE(name);
    LocalizationLanguage::SetLanguage(language);
    ExpectTextsFit(At("."));

    // The page depends on the selected move, so it is laid out and measured once for each.
    for (auto* move : At("#MovelistPage").GetAllInChildren<Engine::Selectable>()) {
      move->Select();
      ExpectTextsFit(At("#MovelistPage"));
    }
    for (const Engine::Enumerator& kind : Engine::Enumerators<Missions>()) {
      const MissionData mission = MissionInfo::GetMissionInfo(Missions{kind.value}, &limits);
      // The name and description of each mission must fit both in the pooled star and in the
      // plaque on the victory board.
      for (Object* shown : {star, &At("#Board/Goals/Third")}) {
        shown->Get<StarVictoryScreen>()->ChangeText(mission.MissionName,
                                                    mission.MissionDescription);
        ExpectTextsFit(*shown);
      }
    }
  }
}

TEST_F(InterfaceLayoutTest, ControlsAreOnScreenAndBigEnoughForAFinger) {
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2400, 1080}}) {
    Engine::Screen::SetResolution(width, height, false);
    Do("wait 0.6");
    for (const Engine::Selectable* control : Controls()) {
      SCOPED_TRACE(control->Self()->Path());
      const Engine::Rect bounds = Engine::EventSystem::ScreenBounds(*control->Self());
      // The shorter side counts, and the least size grows with the screen: 64.8 pixels at a height
      // of 720 and 97.2 at 1080.
      EXPECT_GE(std::min(bounds.Size().x, bounds.Size().y), 0.09 * height);
      EXPECT_GE(std::min(bounds.min.x, bounds.min.y), 0);
      EXPECT_LE(bounds.max.x, width);
      EXPECT_LE(bounds.max.y, height);
    }
  }
}

}  // namespace
}  // namespace Drov
