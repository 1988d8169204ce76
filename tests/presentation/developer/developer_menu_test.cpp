/*
 * Tests the hidden developer menu, from the key sequence that reveals it to the switches on its
 * page, and the EventDispatcher apart from any scene. DeveloperMenuTest starts each test with that
 * page already open over a paused corridor. Scripts then change a switch, leave with "start" and
 * check its effect on the running game.
 */
#include "core/save/game_save.h"
#include "core/scenes/shortcuts.h"
#include "core/time/game_time.h"
#include "engine/storage/files.h"
#include "presentation/developer/aids/event_dispatcher.h"
#include "presentation/developer/debug_variables.h"
#include "support/game/interface_test.h"
#include "support/temp_folder.h"
#include "turn/hero/player_controller.h"
#include "turn/skills/skills_manager.h"

namespace Drov {
namespace {

const std::string kHiddenSequence = "up right down left up left down right up\nwait 0.3\n";

class HiddenSequenceTest : public Testing::EveryDeviceTest {};
INSTANTIATE_TEST_SUITE_P(, HiddenSequenceTest, Testing::kEveryDevice, Testing::DeviceName);

TEST_P(HiddenSequenceTest, OpensTheMenuOnlyWhenItIsWhole) {
  PlayCorridor();
  // The sixth key should be "left" but is "right", after which the proper ending follows. A
  // matcher that merely skipped wrong keys would open the menu here.
  Do("start\nup right down left up right left down right up down");
  EXPECT_FALSE(Shows("#Developer") || Shows("#DeveloperPage"));
  Do(kHiddenSequence);
  EXPECT_TRUE(Shows("#DeveloperPage"));
  // Once revealed, the page must be reachable from the pause menu without the sequence.
  Do("cancel\nchoose Resume\nstart\nchoose Developer");
  EXPECT_TRUE(Shows("#DeveloperPage"));
}

struct DeveloperFolder {
  Testing::TempFolder data;
};

// Bases are built in the order listed, so the folder exists before InterfaceTest is given its
// path, and it is destroyed after InterfaceTest.
class DeveloperMenuTest : protected DeveloperFolder, public Testing::InterfaceTest {
 protected:
  DeveloperMenuTest() : InterfaceTest({.dataFolder = data.Path()}) {}

  void SetUp() override {
    PlayCorridor();
    // The walk collects one zevezi, on which the reset test relies. The sequence is entered with
    // the pause menu open.
    Do("right\nwait 2\nstart\n" + kHiddenSequence);
  }
};

TEST_F(DeveloperMenuTest, BlockersSwitchedOffStayAwayFromTheWorldMap) {
  Do("choose Blockers\nleft\nstart\nworld\nright up right\nexpect /hero/x 29");
}

TEST_F(DeveloperMenuTest, PowersGiveSixSkillsUntilTheyAreSwitchedOff) {
  SkillsManager& skills = *SkillsManager::Instance();
  Do("choose Powers\nright\nstart");
  EXPECT_EQ(skills.GetSkills().size(), 6);
  EXPECT_TRUE(skills.NoCooldown() && Hero()->HasShield() && Shows("#Hacks"));

  // Keys 4 and 5 switch single powers off during play: regeneration and the shield go, and the
  // regeneration label turns red.
  Do("wait 0.1\npress 4\nrelease 4\npress 5\nrelease 5\nwait 0.1");
  EXPECT_FALSE(skills.ContainsPlayerSkill(SkillMap::REGEN) || Hero()->HasShield());
  EXPECT_EQ(At("#Hack_Regen").Get<Engine::Text>()->GetColor(), (Engine::Color{1, 0, 0, 1}));

  Do("start\nchoose Developer\nchoose Powers\nleft\nstart\nexpect /skills []");
  EXPECT_FALSE(skills.NoCooldown() || Shows("#Hacks"));
}

TEST_F(DeveloperMenuTest, FlagsAndSpeedOutlastTheScene) {
  using enum DebugVariables::Flags;
  // The new speed must wait for the game to resume: the scale stays 0 here and becomes 2 after
  // "start".
  Do("choose BossCap\nright\nchoose Triggers\nright\nchoose Speed\nright");
  EXPECT_EQ(GameTime::GetTimeScale(), 0);  // Paused still.
  Do("start");
  EXPECT_EQ(GameTime::GetTimeScale(), 2);
  Do("level 900\nstart\n" + kHiddenSequence);
  EXPECT_EQ(TextAt("#Speed"), "2");
  EXPECT_EQ(TextAt("#BossCap"), "ON");
  EXPECT_TRUE(DebugVariables::DebugFlags[BOSS_CAP_HEALTH]);
  EXPECT_TRUE(DebugVariables::DebugFlags[TRIGGERS_ACTIVE]);
  Do("start");
  EXPECT_EQ(GameTime::GetTimeScale(), 2);
}

TEST_F(DeveloperMenuTest, TheResetAsksFirstAndKeepsAchievements) {
  // The tap takes the question's default answer, which must not be Yes: the zevezi is still there
  // and the page stays open.
  Do("choose Reset\nwait 0.3\ntap\nexpect /zevezis 1");
  EXPECT_TRUE(Shows("#DeveloperPage"));
  Do("choose Reset\nchoose Yes\nexpect /scene \"Engagement\"");
  Do("level 900\nexpect /zevezis 0\nexpect /achievements [\"CollectFirstZevezi\"]");
}

TEST_F(DeveloperMenuTest, TheOverlayProfilesAndTheGridComesAndGoes) {
  Do("choose Stats\nchoose Grid\nwait 5");
  EXPECT_EQ(At("#PerformanceOverlay").Child(1)->Get<Engine::Text>()->GetText(),
            "Resolution : 1280x720");
  // The log goes to this test's own folder, and five seconds must fill more than 200 lines.
  EXPECT_GT(std::ranges::count(Engine::ReadWholeFile(data.Path() / "profiler.log"), '\n'), 200);
  EXPECT_EQ(Engine::World::FindNamed("GridEditor")->ChildCount(), 15 + 9);
  Do("choose Grid");
  EXPECT_FALSE(Engine::World::FindNamed("GridEditor"));
}

TEST(EventDispatcherTest, AListenerAddedAgainIsCalledOnceAndLast) {
  std::string calls;
  const auto listener = [&calls](char name) {
    return std::make_shared<DelegatedEvent::element_type>(
        [&calls, name](const std::any&) { calls += name; });
  };
  const DelegatedEvent a = listener('a'), b = listener('b');
  EventDispatcher events;
  // Adding a again moves it behind b, so the first dispatch appends "ba". With b removed the
  // second appends "a", and the unknown event adds nothing, giving "baa".
  for (const DelegatedEvent& each : {a, b, a}) events.AddListener("ring", each);
  events.Dispatch("ring", {});
  events.RemoveListener("ring", b);
  events.Dispatch("ring", {});
  events.Dispatch("unknown", {});
  EXPECT_EQ(calls, "baa");
}

}  // namespace
}  // namespace Drov
