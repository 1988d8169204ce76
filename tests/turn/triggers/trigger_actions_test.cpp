/*
 * Stages a room whose event carries a chain of actions written as JSON components, starts the
 * event and follows its effects over time. The actions run in the order they are written: some
 * hold up those after them for a delay or a duration, and others take effect and let the chain go
 * on at once. The tests therefore read the state between two known moments, or after the chain has
 * settled. The last test starts nothing and checks that faulty content is refused with a telling
 * message.
 */
#include "core/assets/asset_bundle_manager.h"
#include "core/save/game_save.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "enemies/common/enemy_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/pack.h"
#include "map/missions/missions_manager.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/input/input_locker.h"
#include "presentation/sound/sound_manager.h"
#include "support/game/event_test.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hero/player_controller.h"
#include "turn/skills/skills_manager.h"
#include "turn/triggers/actions/ending_actions.h"
#include "turn/triggers/interaction_trigger_manager.h"

namespace {

using namespace Drov;

class TriggerActions : public Testing::EventTest {
 protected:
  // Both arguments are pasted into JSON text. The actions are components without a comma at either
  // end, while the objects come ahead of the event and must end with a comma. The event is set to
  // be always active, and the tests start it by hand instead of walking the hero to its cell.
  void Prepare(const std::string& actions, const std::string& objects = "") {
    Stage({"###############",  //
           "#H............D",  //
           "#.#############",  //
           "#......Z......#"},
          {objects + R"({"extends": "triggers/on_cell", "position": [5, 0], "components": {
             "InteractionTriggerManager": {"alwaysActive": true}, )" +
           actions + "}}"},
          {{'Z', {14, R"("type": "6")"}}});
  }
  static bool SkillButtonShown() {
    return Engine::World::FindNamed("Interface")->Find("#Skills/Skill1")->ActiveInHierarchy();
  }
  // Looks the event up by the name its template gives it, so a stage that contains it must have
  // been set up first.
  static InteractionTriggerManager& Event() {
    return *Find("OnCell")->Get<InteractionTriggerManager>();
  }
  // Suits tests that need nothing between staging and starting. Those that must change the game's
  // state first call Prepare and start the event themselves.
  void Fire(const std::string& actions, const std::string& objects = "") {
    Prepare(actions, objects);
    Event().DoAction();
  }

  // Owns the subscriptions made by the test of the ending.
  Engine::Tracked listener;
};

TEST_F(TriggerActions, AnAnimationSetsEverybodysFlagsAfterItsDelayAndThenTakesItsTime) {
  // The two handlers have no timing of their own. They belong to the animation action written
  // above them and set their flags when it does.
  Fire(R"("AnimationTriggerAction": {"delay": 1, "duration": 2,
            "animations": [{"Animator": "#Pim", "AnimationParameter": "scared"}]},
          "PlayerAnimParamHandler": {"anims": ["GAS", "VICTORY"]},
          "EnemyAnimParamHandler": {"animationBool": "WALK", "enemyPos": [7, 5]})",
       R"({"extends": "story/pim"},)");
  const auto flags = [] {
    return std::array{Find("Pim")->Get<Engine::Animator>()->GetBool("scared"),
                      Hero()->KimAnimator()->GetBool("victory"),
                      Grid().AllEnemies()[0]->GetAnimator()->GetBool("walk")};
  };
  // The samples fall at 0.9 and 1.1 seconds, on either side of the delay of 1, and then at 2.9 and
  // 3.1, on either side of delay plus duration, 3.
  Do("wait 0.9");
  EXPECT_THAT(flags(), testing::Each(false));
  Do("wait 0.2");
  EXPECT_THAT(flags(), testing::Each(true));
  Do("wait 1.8\nexpect /locked true\nwait 0.2\nexpect /locked false");
}

TEST_F(TriggerActions, TheCameraGoesAndComesBack) {
  // The part after the # keeps the keys apart, so one event can hold two actions of the same type.
  Fire(R"("CameraMoveTriggerAction": {"movePosition": [2, 3], "changeSize": true,
                                      "sizeSettings": {"Size": 3}},
          "CameraMoveTriggerAction#back": {"delay": 1, "moveToDefaultPosition": true})");
  const Engine::Camera* camera = Engine::Camera::Main();
  // By now the first move is over and the second is still in its delay, so the camera must rest at
  // the first target.
  Do("wait 1.5");
  EXPECT_EQ(camera->Self()->Position(), (Engine::Vec2{2, 3}));
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3);
  Do("settle\nwait 0.2");
  EXPECT_EQ(camera->Self()->Position(), (Engine::Vec2{7, 4}));
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.75f);
}

TEST_F(TriggerActions, DoorsAndPathsChange) {
  // The animation does nothing but hold the chain for a second, which leaves time to see the door
  // open before the last action shuts it. Leaving out ToggleOpen means shut.
  Fire(R"("DoorModifierTriggerAction": {"doors": [{"Door": "#Icon", "ToggleOpen": true}]},
          "PathModifierTriggerAction": {"modifiers": [
            {"Position": [1.9, 5.2], "ToggleBlock": true},
            {"MultiplePosition": true, "FullColumn": true, "XPosition": 9, "ToggleBlock": true}]},
          "AnimationTriggerAction": {"duration": 1},
          "DoorModifierTriggerAction#shut": {"doors": [{"Door": "#Icon"}]})",
       R"({"extends": "doors/parts/wooden/icon", "name": "Icon", "position": [13, 7]},)");
  // The position 1.9, 5.2 is cut down to the cell 1,5, so the hero going down stops at y 6.
  // Rounding would block 2,5 instead and let him pass. The blocked column 9 then stops him at x 8.
  Do(R"(expect /doors/0/open true
        settle
        expect /doors/0/open false
        down
        expect /hero/y 6
        up right
        expect /hero/x 8)");
}

TEST_F(TriggerActions, ClearingCellsTakesTheirBlocksButNoWall) {
  // The x at 5,7 is a block that can be cleared, and the # at 9,7 is a wall.
  Stage({"###############",  //
         "#H...x...#....#",  //
         "#.............#"},
        {R"({"extends": "triggers/on_cell", "position": [5, 0], "components": {
             "InteractionTriggerManager": {"alwaysActive": true},
             "PathModifierTriggerAction": {"modifiers": [
               {"Position": [3, 6], "ToggleBlock": true},
               {"MultiplePosition": true, "FullLine": true, "YPosition": 7},
               {"MultiplePosition": true, "FullLine": true, "YPosition": 6}]}}})"});
  Find("OnCell")->Get<InteractionTriggerManager>()->DoAction();
  // With the block gone he slides from 1 to 8, where the wall still stands. On the line below he
  // stops at 4, because the cell 3,6 blocked by the first modifier stays blocked although the last
  // one clears its whole line.
  Do(R"(right
        expect /hero/x 8
        down left
        expect /hero/x 4)");
}

TEST_F(TriggerActions, PopupsFollowOneAnotherAndThenLetTheLevelBegin) {
  Stage({"###############", "#H............#"}, {R"({"extends": "triggers/on_entry", "components": {
    "PopupTriggerAction": {"popupChildId": "Slide"},
    "PopupTriggerAction#2": {"popupChildId": "Door"}}})"});
  for (const char* page : {"../TutorialPopup/Slide", "../TutorialPopup/Door"}) {
    // The event starts by itself on entry, so the first popup is up without a move, and each tap
    // brings on the next step.
    Do("expect /overlay \"TutorialPopup\"");
    EXPECT_TRUE(GameManager::Instance()->InteractionDialog()->Find(page)->ActiveInHierarchy());
    Do("tap");
  }
  Do("expect /overlay null\nright\nexpect /hero/x 13");
}

TEST_F(TriggerActions, ACompletedLevelSkipsItsPopups) {
  Prepare(R"("PopupTriggerAction": {})");
  // The flag has to be set after staging and before the start, which is why the event is not fired
  // in one go.
  MissionsManager::Instance().Completed = true;
  Event().DoAction();
  Do("expect /locked false\nwait 1\nexpect /overlay null");
}

TEST_F(TriggerActions, AmbienceSkillsAndTheLock) {
  Prepare(R"("SoundAmbienceTriggerAction": {"volume": 0, "delay": 0.5, "fadeDuration": 0.2},
             "DisableSkillsTriggerAction": {},
             "InputLockerTriggerAction": {"toggleLock": true})");
  // A volume of 1 at the start makes the 0 at the end a result of the fade.
  SoundManager::Instance()->EnvironmentalSource()->SetVolume(1);
  SkillsManager::Instance()->AddPlayerSkill(SkillMap::SHIELD, true);
  SkillsManager::Instance()->AddPlayerSkill(SkillMap::SHURIKEN, true);
  Hud().SetupSkills();
  // Makes sure the button was there to begin with, or its absence below would prove nothing.
  EXPECT_TRUE(SkillButtonShown());
  Event().DoAction();
  // None of these actions holds the chain, not even the sound with its delay. The fade goes on by
  // itself and ends after 0.5 + 0.2 = 0.7 seconds, within the wait of 1.
  EXPECT_FALSE(Event().IsRunning());
  EXPECT_FALSE(SkillsManager::Instance()->ContainsPlayerSkill(SkillMap::SHIELD));
  EXPECT_FALSE(SkillButtonShown());
  Do("wait 1\nexpect /locked false");
  EXPECT_EQ(SoundManager::Instance()->EnvironmentalSource()->Volume(), 0);
}

TEST_F(TriggerActions, AStageClearScenePlaysBeforeTheVictory) {
  Stage({"###############", "#H............F"},
        {R"({"extends": "triggers/stage_clear", "components": {
          "DialogTriggerAction": {"id": "one"}, "StageClearTriggerAction": {"delay": 0.5}}})"});
  // The first right ends at 13, beside the finish, and the second enters it.
  Do(R"(right right
        expect /overlay "InteractionDialog"
        tap
        expect /overlay "Victory")");
}

TEST_F(TriggerActions, TheEndingIsRecordedOnceAndLeadsToTheNextScene) {
  int completions = 0;
  int endings = 0;
  GameCompletionTriggerAction::OnGame100Complete.Subscribe(&listener, [&] { ++completions; });
  FinishGameTriggerAction::OnFinishGame.Subscribe(&listener, [&] { ++endings; });
  // The animation keeps the chain in this scene for one second, so the records can be checked at
  // 0.5 and the new scene at 1.1. The completion action stands here twice to show that it reports
  // once.
  Fire(R"("FinishStageTriggerAction": {}, "GameCompletionTriggerAction": {},
          "GameCompletionTriggerAction#again": {}, "FinishGameTriggerAction": {},
          "AnimationTriggerAction": {"duration": 1},
          "LoadSceneTriggerAction": {"scene": "Engagement"})");
  Do("wait 0.5\nexpect /scene \"02-Level\"\nexpect /overlay null");
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(GameSave::CurrentGame().GameComplete);
  EXPECT_TRUE(MissionsManager::Instance().Completed);
  EXPECT_FALSE(AssetBundleManager::BundleCurrentMap);
  Do("wait 0.6\nexpect /scene \"Engagement\"");
}

TEST_F(TriggerActions, TheContentCheckRefusesWhatLeadsNowhere) {
  // Each case pairs the components of one event with a piece of the message that the check must
  // give.
  const std::pair<std::string, std::string> cases[] = {
      {R"("PopupTriggerAction": {"popupChildId": "Fly"})", "no such page"},
      {R"("PopupTriggerAction": {"popupChildId": 99})", "no such page"},
      {R"("DoorModifierTriggerAction": {"doors": [{"Door": "#DoorIcon_3_3"}]})", "DoorIcon_3_3"},
      {R"("AnimationTriggerAction": {"animations": [{"Animator": "#Pim", "AnimationParameter": "x"}]})",
       "no flag \"x\""},
      {R"("PlayerAnimParamHandler": {})", "AnimationTriggerAction above"},
      {R"("InputScannerDialogTriggerAction": {"button": "DPAD"})", "no single button"},
      {R"("InteractionTriggerManager": {"oneShot": true, "alwaysActive": false})", "same cell"},
  };
  for (const auto& [components, message] : cases) {
    // Pim is in the room so that the case with the unknown flag fails on the flag and not on a
    // missing object. The entry event shares its cell with the tested one, which the last case
    // relies on.
    Engine::Assets::Override(Engine::Template::EntryName("test/Room"), R"({"children": [
      {"extends": "story/pim"}, {"extends": "triggers/on_entry"},
      {"extends": "triggers/at_once", "components": {)" + components + "}}]}");
    EXPECT_THAT([] { Engine::Template::Find("test/Room").Check(); },
                testing::ThrowsMessage<Engine::DataError>(testing::HasSubstr(message)));
  }
}

}  // namespace
