/*
 * Opens the world map with prepared saves and checks the road, nodes, shrines, sidebars, camera
 * and scenery. Return edits the current save, stores it and opens the map again, so that the scene
 * builds itself from that state. NodeOf then finds a node by its level, and the hero is driven by
 * the same commands a player's input would give. Tests about a first return open the map once more
 * to see that the effect is not repeated.
 */
#include <fmt/ranges.h>

#include "core/culling/zor_culling_group.h"
#include "core/save/game_save.h"
#include "core/save/save_load_manager.h"
#include "core/scenes/shortcuts.h"
#include "core/startup/intro_animation_handler.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/event_system.h"
#include "map/camera/camera_controller.h"
#include "map/missions/missions_manager.h"
#include "map/world/fade_script.h"
#include "map/world/level_blip.h"
#include "map/world/level_blocker.h"
#include "map/world/scene_switches.h"
#include "map/world/shrine_animation.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/hud/hud_zevezi_counter.h"
#include "presentation/hud/panels/hud_player_info.h"
#include "presentation/hud/panels/hud_worldmap.h"
#include "presentation/text/localization_language.h"
#include "presentation/text/localization_manager.h"
#include "support/game/interface_test.h"
#include "turn/hero/player_controller.h"

namespace Drov {
namespace {

using Engine::World;

class WorldMapTest : public Testing::InterfaceTest {
 protected:
  /// Opens the world map as a player would find it who last played `map`.
  void Return(const std::string& map, int zevezis, const std::vector<std::string>& completed = {}) {
    // The map is opened once to have a current game to edit, and again at the end, because the
    // nodes have to see the stored changes as they start.
    Do("world");
    GameSave& save = GameSave::CurrentGame();
    save.Map = map;
    // Cleared so that the count is exactly the one asked for. Missions are not cleared here: a
    // second Return in a test adds to those of the first.
    save.Elements.Elements.clear();
    for (int i = 0; i < zevezis; ++i) save.Elements.Elements.emplace_back("900", i, 1);
    for (const std::string& code : completed) {
      save.AddMission(MissionStats(code, ToBits(Missions::COMPLETED), 0, 0, false, false, true, 0));
    }
    SaveLoadManager::Instance()->Save(save);
    Do("settle\nworld");
  }

  static LevelBlip& NodeOf(std::string_view map) {
    const auto nodes = World::FindAll<LevelBlip>();
    // The map must belong to a node of the scene, as the result of the search is dereferenced at
    // once. The reference is to the node itself and outlives the local list.
    return **std::ranges::find(nodes, map, &LevelBlip::LevelMap);
  }
  static bool SidebarShows() { return Hud().WorldmapController()->ShowingSidebar(); }
  static Engine::Camera& View() { return *Engine::Camera::Main(); }
};

TEST_F(WorldMapTest, TheRoadLeadsPastEveryNodeAndBack) {
  Return("", 0, {"001", "002", "003", "004", "005", "006", "007", "008", "009", "010"});
  std::vector<std::string> passed;
  GridPosition before = Hero()->CurrentPosition();
  const GridPosition start = before;
  std::vector<const char*> wayBack;
  // At each corner just one turn leads on.
  constexpr const char* kMoves[] = {"right", "up", "left", "down"};
  // Follows the road without knowing it. After a move it tries the turn to the left, and if that
  // is refused, the opposite one: after right come up, then down. Going back is not tried, so two
  // refusals in a row mean the end of the road.
  for (int heading = 0, refused = 0; refused < 2;) {
    Do(kMoves[heading]);
    // The exchange leaves the current position in before whether or not the hero moved, and the
    // search for nodes below relies on that.
    if (std::exchange(before, Hero()->CurrentPosition()) == Hero()->CurrentPosition()) {
      ++refused;
      heading = (heading + 2) % 4;
      continue;
    }
    // Each opposite move goes to the front, so the list can be played as it stands to lead back
    // from the end.
    wayBack.insert(wayBack.begin(), kMoves[(heading + 2) % 4]);
    refused = 0;
    heading = (heading + 1) % 4;
    for (const LevelBlip* node : World::FindAll<LevelBlip>()) {
      if (node->CurrentPosition() == before) passed.push_back(node->LevelMap);
    }
  }
  EXPECT_EQ(fmt::format("{}", fmt::join(passed, " ")),
            "001 101 002 102 003 103 004 104 005 006 105 007 008 106 009 010 107");
  for (const char* move : wayBack) Do(move);
  EXPECT_EQ(Hero()->CurrentPosition(), start);
}

TEST_F(WorldMapTest, ASaveThatNamesNoNodeLeavesTheHeroAtTheStart) {
  Return("900", 0);
  Do("expect /hero/x 12\nexpect /hero/y 10");
  // The camera must start on the hero as well, and not where the unknown map would have put it.
  EXPECT_EQ(View().Self()->Position(), Hero()->Self()->Position());
}

TEST_F(WorldMapTest, ABlockerBreaksOnTheFirstReturnOnly) {
  Return("001", 1, {"001"});
  const Engine::Object* blocker = NodeOf("001").LevelBlocker()->Self();
  EXPECT_TRUE(blocker->ActiveSelf());
  // On the first return the blocker is still there but its body is gone, so the hero can already
  // pass. On the next one the whole blocker is inactive.
  EXPECT_FALSE(blocker->Child(0)->Find("Body")->ActiveSelf());
  Do("right\nexpect /hero/x 29\nworld");
  EXPECT_FALSE(NodeOf("001").LevelBlocker()->Self()->ActiveSelf());
  Do("right\nexpect /hero/x 29");
}

TEST_F(WorldMapTest, AShrineCelebratesOnTheFirstReturnOnly) {
  // Looks the animator up at each call, because the test opens the map again between its checks.
  const auto shrine = [] { return NodeOf("101").ShrineAnimation->Self()->Get<Engine::Animator>(); };
  Return("101", 4, {"101"});
  EXPECT_TRUE(shrine()->GetBool("victory"));
  EXPECT_TRUE(GameSave::CurrentGame().GetMission("101")->MapUnlocked);
  Do("world");
  EXPECT_FALSE(shrine()->GetBool("victory"));
  EXPECT_TRUE(shrine()->GetBool("active"));
}

TEST_F(WorldMapTest, AShrineOpensAtItsPriceAndTakesNothing) {
  Return("101", 3);
  Do("tap");
  // One zevezi short of the price: the sidebar opens and shows the count, but offers no button.
  EXPECT_EQ(TextAt("#Price/Count"), "03/04");
  EXPECT_FALSE(Shows("#ShrineButton"));
  Do("tap");
  EXPECT_FALSE(SidebarShows());

  Return("101", 4);
  // The count is still 4 after opening the shrine. The price is a threshold, not a payment.
  Do("tap\nchoose ShrineButton\nexpect /zevezis 4");
  EXPECT_TRUE(SidebarShows());
  EXPECT_TRUE(Shows("#Unlocked/Skills/Shuriken"));
  EXPECT_EQ(TextAt("#ShrineButton/Label"), "Play");
  EXPECT_FLOAT_EQ(View().OrthographicSize(), 5.75f);
  // Opening the map again shows that the unlocked state was kept, and not just displayed.
  Do("world");
  EXPECT_EQ(NodeOf("101").LevelState(), LevelStateMap::Unlocked);

  Return("101", 4, {"101"});
  Do("tap");
  EXPECT_TRUE(Shows("#Completed/Skills/Shuriken"));
  EXPECT_FALSE(Shows("#ShrineButton"));
}

TEST_F(WorldMapTest, TheSidebarPushesTheCameraAsideUntilItCloses) {
  Do("world\nright up\nwait 1");
  const Engine::Vec2 rest = View().Self()->Position();
  Do("tap\nwait 1");
  // The sidebar shifts the view by 4 units along x only, and closing it has to restore the very
  // same position.
  EXPECT_EQ(View().Self()->Position(), (rest - Engine::Vec2{4, 0}));
  Do("cancel\nwait 1");
  EXPECT_FALSE(SidebarShows());
  EXPECT_EQ(View().Self()->Position(), rest);

  // Opens the pause over the sidebar and closes it again. The selection has to return to the
  // sidebar's Play button, or keys and pads would have nothing to act on.
  Do("tap\nstart\nstart\nwait 0.5");
  EXPECT_EQ(Engine::EventSystem::Selected(), &At("#StageSidebar/Play"));
  Do("down");
  EXPECT_FALSE(SidebarShows());
  EXPECT_TRUE(CameraController::Instance()->IsFollowing());
}

TEST_F(WorldMapTest, ThePromptAndTheButtonsMakeWayForNodesAndBlockers) {
  Do("world\nright up\nwait 1");
  ASSERT_TRUE(Shows("#Prompts/Interact"));
  EXPECT_EQ(At("#Prompts").LocalPosition().x, 0);
  const auto corner = [] { return At("#Corner").Get<Engine::CanvasGroup>()->Alpha(); };
  EXPECT_EQ(corner(), 1);

  // Puts a blocker where the prompt stands and a node under the corner buttons. Viewport
  // coordinates run from 0 to 1, so the y of 2 used further down takes both out of view.
  NodeOf("002").LevelBlocker()->Self()->SetPosition(View().ViewportToWorldPoint({0.5f, 0.04f}));
  NodeOf("101").Self()->SetPosition(View().ViewportToWorldPoint({0.97f, 0.85f}));
  Do("wait 1");
  EXPECT_GT(std::abs(At("#Prompts").LocalPosition().x), 150);
  EXPECT_LT(corner(), 0.5f);

  NodeOf("002").LevelBlocker()->Self()->SetPosition(View().ViewportToWorldPoint({0.5f, 2}));
  NodeOf("101").Self()->SetPosition(View().ViewportToWorldPoint({0.5f, 2}));
  Do("wait 1");
  EXPECT_EQ(At("#Prompts").LocalPosition().x, 0);
  // The prompt must be exactly home again, while the fade need only have come close to 1.
  EXPECT_GT(corner(), 0.95f);
}

// The hero is on the node's cell for a few frames before the slide has ended.
TEST_F(WorldMapTest, ASidebarAskedForDuringTheSlideOpensOnceTheHeroStops) {
  Do("world\nright\npress UpArrow\nrelease UpArrow");
  while (Hero()->CurrentPosition() != NodeOf("001").CurrentPosition()) session.Step();
  Do("press Return\nrelease Return");
  // Makes sure the request came during the slide; otherwise the loop below would not run and would
  // prove nothing.
  ASSERT_TRUE(Hero()->IsMoving());
  while (Hero()->IsMoving()) {
    EXPECT_FALSE(SidebarShows());
    session.Step();
  }
  // The sidebar gets one frame after the stop in which to open.
  session.Step();
  EXPECT_TRUE(SidebarShows());
}

TEST_F(WorldMapTest, TheTapThatClosesThePlayerPanelDoesNothingElse) {
  Return("001", 7);
  Do("select\nexpect /locked true");
  EXPECT_EQ(TextAt("#PlayerSidebar/Info/Zevezis/Count"), "07");
  EXPECT_EQ(TextAt("#PlayerSidebar/Info/Completion"), "2.73%");
  Do("tap\nexpect /locked false");
  // The hero stands on the node of 001, where a tap would otherwise open the sidebar.
  EXPECT_FALSE(SidebarShows());
}

TEST_F(WorldMapTest, ThePlayerPanelPutsTheZeveziCounterAsideAndLocksOnce) {
  Return("001", 7);
  HUDZeveziCounter& counter = *Hud().ZeveziCounter();
  counter.Show(false);
  Do("select\nexpect /locked true");
  EXPECT_FALSE(counter.IsShowing());
  // Shows the panel a second time while it is open. If that locked the input again, the single tap
  // below would not be enough to free it.
  At("#PlayerSidebar").Get<HUDPlayerInfoSidebar>()->ShowWithInput();
  Do("tap\nexpect /locked false");
  EXPECT_TRUE(counter.IsShowing());
  Do("wait 5");
  EXPECT_FALSE(counter.IsShowing());
}

// Half its width from home, the panel takes half of its half second.
TEST_F(WorldMapTest, APanelPartWayOutSlidesHomeInTheMatchingPartOfItsTime) {
  Do("world");
  Engine::Object& panel = At("#PlayerSidebar");
  const Engine::Vec2 hidden = panel.LocalPosition();
  panel.SetLocalPosition(hidden - Engine::Vec2{260, 0});
  const Engine::Tween slide =
      panel.Get<HUDPlayerInfoSidebar>()->TweenToPos(hidden.x, Engine::Ease::Linear);
  // The slide should take 0.25 seconds: it still runs at 0.22 and is over at 0.28.
  Do("wait 0.22");
  EXPECT_TRUE(slide.IsRunning());
  Do("wait 0.06");
  EXPECT_FALSE(slide.IsRunning());
  EXPECT_EQ(panel.LocalPosition(), hidden);
}

TEST_F(WorldMapTest, EveryNodesTextsFitInEveryLanguage) {
  Do("world");
  HUDWorldmap& sidebars = *Hud().WorldmapController();
  for (const auto& [language, name] : LocalizationManager::LanguageNames) {
    LocalizationLanguage::SetLanguage(language);
    for (const LevelBlip* node : World::FindAll<LevelBlip>()) {
      // Showing the sidebar fills in the texts for this node. They are measured after it is
      // hidden, which is why inactive objects are included below.
      sidebars.ShowSidebar(node->LevelMap, node->IsShrine());
      sidebars.HideSidebar();
      auto texts = World::FindNamed("Place" + node->LevelMap)->GetAllInChildren<Engine::Text>();
      // Runs before the panels' texts are added, so only the texts at the node itself must not be
      // empty.
      for (const Engine::Text* text : texts) EXPECT_NE(text->GetText(), "") << node->LevelMap;
      for (const char* panel : {"#StageSidebar", "#ShrineSidebar", "#PlayerSidebar"}) {
        std::ranges::copy(At(panel).GetAllInChildren<Engine::Text>(Engine::Include::Inactive),
                          std::back_inserter(texts));
      }
      for (const Engine::Text* text : texts) EXPECT_FALSE(text->Overflows()) << text->GetText();
    }
  }
}

TEST_F(WorldMapTest, TheSidebarHasASlotForEachZeveziOfALevel) {
  Do("world");
  const StageInfo& info = *At("#StageSidebar/Info").Get<StageInfo>();
  int slots = 0;
  for (const LevelBlip* node : World::FindAll<LevelBlip>()) {
    slots += info.BonusCount(node->LevelMap);
    // A level may have more slots than its map has objects, but with fewer some zevezi would have
    // no slot to show in.
    EXPECT_GE(info.BonusCount(node->LevelMap),
              MissionInfo::GetMapObjectsInfo(node->LevelMap).ElementCount)
        << node->LevelMap;
  }
  EXPECT_EQ(slots, 15);
}

TEST_F(WorldMapTest, SceneryFadesWhileTheHeroIsBehindIt) {
  Do("world");
  const auto* tree = World::Find<FadeScript>()->Self()->GetInChildren<Engine::SpriteRenderer>();
  Do("right\nwait 0.5");
  EXPECT_LT(tree->Alpha(), 0.5f);
  Do("up\nwait 0.5");
  EXPECT_EQ(tree->Alpha(), 1);
}

TEST_F(WorldMapTest, OnlyWhatIsInViewIsAnimated) {
  const auto animated = [](const char* place, const char* path) {
    return World::FindNamed(place)
        ->Find(path)
        ->Get<Zor::Culling::ZorCullableMonobehaviour>()
        ->Enabled();
  };
  Return("101", 0);
  // The size of the view decides what counts as visible, so it is pinned before the checks that
  // depend on it.
  EXPECT_FLOAT_EQ(View().OrthographicSize(), 5.75f);
  EXPECT_TRUE(animated("Place101", "Shrine/Gem/Hover"));
  EXPECT_FALSE(animated("Place107", "Shrine/Gem/Hover"));
  EXPECT_FALSE(
      NodeOf("010").Self()->GetInChildren<Zor::Culling::ZorCullableMonobehaviour>()->Enabled());
  Do("right up right\nwait 1");
  EXPECT_FALSE(animated("Place101", "Shrine/Gem/Hover"));
}

TEST_F(WorldMapTest, TheAirTurnsFromMothsToLanternsOnceTheLastLevelIsDone) {
  const auto shows = [](const char* part) {
    return World::Find<FinalLevelCheckObjectActivator>()->Self()->Find(part)->ActiveSelf();
  };
  // Level 009 has to come before 010, because the completed missions add up from one Return to the
  // next.
  Return("009", 0, {"009"});
  EXPECT_TRUE(shows("Moths"));
  EXPECT_FALSE(shows("Lanterns"));
  Return("010", 0, {"010"});
  EXPECT_FALSE(shows("Moths"));
  EXPECT_TRUE(shows("Lanterns"));
}

TEST_F(WorldMapTest, TheIntroEndsOnceAndShowsANewPlayerHowToMove) {
  Do("boot");
  int completions = 0;
  // Subscribed after the boot and before the tap, while the intro still runs. The hero staying at
  // x 12 shows that moves are ignored until then.
  IntroAnimationHandler::OnIntroAnimationComplete.Subscribe(Hero(), [&] { ++completions; });
  EXPECT_FALSE(Shows("#PauseButton"));
  Do("right\nexpect /hero/x 12\ntap");
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Shows("#PlayTip"));
  Do("right up");
  EXPECT_FALSE(Shows("#PlayTip"));
}

TEST_F(WorldMapTest, ThePauseMenuCountsTheMovesOfALevelButHasNoMissionsInAShrine) {
  Do("level 001");
  auto& info = *At("#StagePage/Info").Get<StageInfo>();
  HUDStageInfoData data = info.SetupMissions("001");
  data.Missions[0].Mission = Missions::MOVES;
  // Leaves a single row, so that First is certain to be the one that counts moves.
  data.Missions.resize(1);
  info.ChangeValues("001", data);
  MissionsManager::Instance().MaxMoves = 15;
  // Set after ChangeValues, so the text 16/15 shows that the row takes its count later than that.
  // A count over the limit is shown as it is.
  MissionsManager::Instance().Moved = 16;
  At("#Pause").SetActive(true);
  At("#StagePage").SetActive(true);
  EXPECT_EQ(TextAt("#StagePage/Info/Name"), "Lantern Dojo");
  EXPECT_EQ(TextAt("#StagePage/Info/Missions/First/MissionDescription"), "16/15");

  Do("level 101");
  At("#Pause").SetActive(true);
  At("#MainPage").SetActive(true);
  EXPECT_FALSE(Shows("#Buttons/Stage"));
  EXPECT_TRUE(Shows("#Buttons/Player"));
}

}  // namespace
}  // namespace Drov
