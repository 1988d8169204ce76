/*
 * Plays short levels and checks small pieces of the interface: loading tips, the swipe hint,
 * floating text, slowdown and the safe area. The tips are tested with parameters, each a level
 * layout and the set of tips it should bring up. The other tests spawn one widget and step the
 * session frame by frame.
 */
#include <set>

#include "core/time/game_time.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/template.h"
#include "presentation/platform/safe_area.h"
#include "presentation/widgets/damage_text.h"
#include "presentation/widgets/slowdown_gfx.h"
#include "support/game/interface_test.h"

namespace Drov {
namespace {

using Engine::Object;
using WidgetsTest = Testing::InterfaceTest;

struct Loading {
  const char* name;
  // The second layout lacks the m, t and d of the first, and with them three of the six tips.
  std::vector<std::string> rows;
  std::set<std::string> tips;
};

class LoadingTips : public Testing::InterfaceTest, public testing::WithParamInterface<Loading> {
 protected:
  /// The names of the tips that show, one for each of six loads.
  std::set<std::string> Shown() {
    Play(GetParam().rows, {{'d', {14, R"("type": "2")"}}});
    std::set<std::string> tips;
    // Six loads for at most six tips: the first layout reaches its full set only if no tip comes
    // twice.
    for (int load = 0; load < 6; ++load) {
      session.OpenLevel("900");
      // Catches the loading screen while it is still up; Settle() then ends the load.
      session.Step(2);
      const auto shown = Engine::World::FindNamed("LoadingScreen")
                             ->Find("#Tips")
                             ->GetAllInChildren<Engine::Text>();
      // Not an ASSERT, which needs a function that returns void. The check below guards the access
      // instead.
      EXPECT_EQ(shown.size(), 1);
      if (!shown.empty()) tips.insert(shown[0]->Self()->Name());
      session.Settle();
    }
    return tips;
  }
};

TEST_P(LoadingTips, EachLoadingScreenHasAnotherTipOnWhatTheLevelHolds) {
  EXPECT_EQ(Shown(), GetParam().tips);
}

const Loading kLoadings[] = {
    {"Everything",
     {"###############", "#H.k.z..c.m.t.#", "#d###########F#"},
     {"Tip1", "Tip2", "Tip3", "Tip4", "Tip5", "Tip6"}},
    {"NoEnemyMineOrTurret",
     {"###############", "#H.k.z..c.....#", "#############F#"},
     {"Tip1", "Tip4", "Tip5"}},
};

// The names become part of the test names, so they hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(, LoadingTips, testing::ValuesIn(kLoadings),
                         [](const auto& test) { return test.param.name; });

TEST_F(WidgetsTest, TheSwipeHintLeavesWithTheFirstMoveAndThePauseShowsTheVersion) {
  PlayCorridor();
  const Object* hint = Engine::Template::Find("story/swipe_hint").Instantiate();
  Do("wait 0.2");
  EXPECT_TRUE(hint->ActiveSelf());
  Do("right\nwait 2\nstart");
  // The hint is switched off rather than destroyed, so the pointer can still be read.
  EXPECT_FALSE(hint->ActiveSelf());
  EXPECT_EQ(TextAt("#Pause/Version"), "v" + std::string(Engine::Application::Version()));
}

TEST_F(WidgetsTest, FloatingTextRisesForHalfASecondAndFadesInTenFrames) {
  PlayCorridor();
  // A handle, because the text destroys itself and a plain pointer would dangle.
  const Engine::Handle<Object> text = Engine::Template::Find("effects/floating_text").Instantiate();
  EXPECT_EQ(text->Get<Engine::Text>()->Alpha(), 0);
  text->Get<DamageText>()->SetText("+1");
  // Half a second of rising is 30 frames, and the fade adds 10: after 39 the text still exists,
  // risen by one unit, and the fortieth removes it.
  session.Step(39);
  ASSERT_TRUE(text);
  EXPECT_FLOAT_EQ(text->Position().y, 1);
  session.Step();
  EXPECT_FALSE(text);
}

TEST_F(WidgetsTest, ANewerSlowdownTakesOver) {
  PlayCorridor();
  auto* older = Object::Create("Older")->Add<SlowdownGFX>();
  auto* newer = Object::Create("Newer")->Add<SlowdownGFX>();
  session.Step();
  EXPECT_FALSE(older->Enabled());
  EXPECT_EQ(GameTime::GetTimeScale(), 0.5f);
  newer->Self()->SetActive(false);
  // Time returns to normal at once, with no step between, and the older slowdown does not take
  // over again.
  EXPECT_EQ(GameTime::GetTimeScale(), 1);
}

TEST_F(WidgetsTest, TheSafeAreaIsTakenOnce) {
  Engine::Screen::SetSafeInsets({128, 0}, {0, 72});
  auto* rect = Object::Create("Panel")->Add<Engine::RectTransform>();
  rect->Self()->Add<SafeAreaAnchor>();
  // The insets are cleared before the first step, so the anchors can only come from the values in
  // force when the component was added.
  Engine::Screen::SetSafeInsets({}, {});
  session.Step();
  // An inset of 128 on the left gives 0.1 of the width, and one of 72 at the top takes 0.1 off the
  // height, leaving 0.9.
  EXPECT_EQ(rect->AnchorMin(), (Engine::Vec2{0.1f, 0}));
  EXPECT_EQ(rect->AnchorMax(), (Engine::Vec2{1, 0.9f}));
}

}  // namespace
}  // namespace Drov
