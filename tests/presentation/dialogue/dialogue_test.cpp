/*
 * Tests conversations from the trigger that starts them to the tap that closes the last box.
 * Approach or Stage builds a room with dialogue triggers, the hero walks in, and the tests read
 * the current box's text and portrait while tapping at chosen moments. Several end by moving the
 * hero, since a conversation must hold him still and then release him. Others build boxes by hand
 * to check a plain screen and the fit of translated text.
 */
#include "core/assets/asset_bundle_manager.h"
#include "core/scenes/game_manager.h"
#include "core/settings/game_global_variables.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "presentation/dialogue/dialog_manager.h"
#include "presentation/dialogue/dialog_screen.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/screens/director/director.h"
#include "presentation/text/localization_manager.h"
#include "support/game/event_test.h"

namespace {

using namespace Drov;
using Engine::DeviceKind;

class Dialogue : public Testing::EventTest {
 protected:
  using EventTest::EventTest;

  /// The conversation is in the second room, and is about to begin.
  void Approach(
      const std::string& action, const std::function<void()>& addLines = [] {}) {
    // Each room is 15 columns wide and the two O cells join them. Positions count from the room's
    // own edge, so x 13 is near the right wall of the second room.
    Stage({"##############################", "#H............OO.............#"},
          {"", R"({"extends": "triggers/on_cell", "position": [13, 7], "components": {)" + action +
                   "}}"});
    // Lines are added before the hero sets off, so they exist when the trigger looks for them.
    addLines();
    Do("right right");
    // The last move is sent straight to the player and not through a script, so the caller gets
    // control before the conversation opens.
    player.Make("right");
  }
  static Engine::Object* Screen() { return GameManager::Instance()->InteractionDialog(); }
  static Engine::Object* Box() { return Screen()->Get<DialogScreen>()->CurrentBox()->Self(); }
  // Look this up afresh after each tap, as the next line may be in another box.
  static Engine::Text& Line() { return *Box()->Find("TextField")->Get<Engine::Text>(); }
  static float PortraitAlpha() {
    return Box()->Find("ImageCharacter")->GetInChildren<Engine::Image>()->Alpha();
  }
  void Tap(float thenWait) {
    // The tap skips the script so that the wait given here decides how much time passes before the
    // next check.
    player.Make("tap");
    Do("wait " + std::to_string(thenWait));
  }
};

class DialogueByDevice : public Dialogue, public testing::WithParamInterface<DeviceKind> {
 protected:
  DialogueByDevice() : Dialogue({.device = GetParam()}) {}
};

TEST_P(DialogueByDevice, TakesOneTapALine) {
  Approach(R"("DialogTriggerAction": {"id": "three"})");
  Do("settle");
  for (const char* line : {"First", "Second", "Third"}) {
    Do("expect /overlay \"InteractionDialog\"");
    EXPECT_THAT(Line().GetText(), testing::StartsWith(line));
    // "left" must be ignored while a line is showing, so x stays 13. After the third tap the same
    // key takes the hero to x 1.
    Do("left\nexpect /hero/x 13\ntap");
  }
  Do("expect /overlay null\nleft\nexpect /hero/x 1");
}

TEST_P(DialogueByDevice, AScannerWaitsForItsButtonOrAFingerOnTheArrow) {
  Approach(R"("InputScannerDialogTriggerAction": {"id": "one", "button": "SKILL1"})");
  // Even with the line given a second to finish, an ordinary tap must not close a scanner's box.
  Do("settle\nwait 1\ntap\nexpect /overlay \"InteractionDialog\"");
  Do(GetParam() == DeviceKind::Touch ? "choose Next" : "skill1");
  Do("expect /overlay null\nexpect /locked false");
}

INSTANTIATE_TEST_SUITE_P(All, DialogueByDevice,
                         testing::Values(DeviceKind::Keyboard, DeviceKind::Touch,
                                         DeviceKind::Controller));

struct Reply {
  const char* keys;
  /// The sign's own button, which lets the next conversation follow.
  bool answers;
};

// The sign holds two conversations: a leavable one waiting for CANCEL, then three ordinary lines.
// "cancel" leads on to "First", and three taps finish it. The other keys just close the sign, and
// the second conversation must not open.
class ASignThatWaitsForItsButton : public Dialogue, public testing::WithParamInterface<Reply> {};

TEST_P(ASignThatWaitsForItsButton, IsLeftWithTheKeysThatTurnOtherPages) {
  Stage({"###############", "#H............#"},
        {R"({"extends": "triggers/sign", "position": [13, 8], "components": {
              "InputScannerDialogTriggerAction": {"id": "one", "button": "CANCEL", "leavable": true},
              "DialogTriggerAction": {"id": "three"}}})"});
  Do("right\ntap");
  AwaitDialogue();
  Do("wait 1");
  EXPECT_THAT(Line().GetText(), testing::StartsWith("Hello"));
  Do(std::string(GetParam().keys) + "\nwait 1");
  if (GetParam().answers) {
    Do("expect /overlay \"InteractionDialog\"");
    EXPECT_THAT(Line().GetText(), testing::StartsWith("First"));
    Do("tap tap tap");
  }
  Do("settle\nexpect /overlay null\nleft\nexpect /hero/x 1");
}

// The keys also serve as test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, ASignThatWaitsForItsButton,
                         testing::Values(Reply{"cancel", true}, Reply{"tap", false},
                                         Reply{"left", false}, Reply{"down", false}),
                         [](const auto& test) { return std::string(test.param.keys); });

TEST_F(Dialogue, AnImpatientPlayerCompletesLinesButSkipsNone) {
  Approach(R"("DialogTriggerAction": {"id": "three"})");
  AwaitDialogue();
  // Taps right after opening are ignored, so after 0.35 s the line is still being typed. The next
  // tap completes it and the third turns the page.
  Tap(0.35f);
  EXPECT_LT(Line().VisibleCharacters(), Line().CharacterCount()) << "deaf at first";
  Tap(0.1f);
  EXPECT_GE(Line().VisibleCharacters(), Line().CharacterCount());
  Tap(0.05f);
  // This comes 0.05 s after the page turned and must have no effect, or an eager player would lose
  // the second line.
  Tap(0.15f);
  EXPECT_EQ(Line().GetText(), "Second.") << "deaf during the hand-over";
  EXPECT_EQ(PortraitAlpha(), 1) << "the same speaker stays";
  Do("settle");
  Tap(0.22f);
  EXPECT_EQ(Line().GetText(), "Third.");
  // After 0.22 s the third line's portrait is still fading in, unlike the second's, which stayed
  // at full alpha.
  EXPECT_LT(PortraitAlpha(), 1);
}

TEST_F(Dialogue, WaitsForAPauseMenuOpenedAsTheHeroArrives) {
  Stage({"###############", "#H............#"},
        {R"({"extends": "triggers/on_cell", "position": [13, 7], "components": {
              "InteractionTriggerManager": {"oneShot": false},
              "DialogTriggerAction": {"id": "one"}}})"});
  // Each pass opens the pause menu one frame later, from 0 to 29 frames after the key is released,
  // so it lands at different moments of the hero's slide and arrival.
  for (int frames = 0; frames < 30; ++frames) {
    SCOPED_TRACE(frames);
    Do("press RightArrow");
    session.Step(1);
    Do("release RightArrow");
    session.Step(frames);
    HUDController::OpenPause();  // As the button on the screen does whenever it is free.
    session.Step(30);
    // Depending on the frame, the pause menu may not be on top, and "start" is pressed just when
    // it is.
    if (Director::Overlay() && Director::Overlay()->Self()->Name() == DirectorMap::PAUSE) {
      Do("start");
    }
    Do("settle\nexpect /overlay \"InteractionDialog\"\ntap\nexpect /overlay null");
    // Returning to x 1 resets the room for the next pass, which works because the trigger is not
    // oneShot.
    Do("left\nexpect /hero/x 1");
  }
}

TEST_F(Dialogue, TypesWholeCharactersAndTightensJapanese) {
  Approach(R"("DialogTriggerAction": {"id": "kana"})", [] {
    AddLine("2", "kana", "Pim_plain", "ピムとドロヴ");
    LocalizationLanguage::SetLanguage(Localization::JAPANESE);
  });
  AwaitDialogue();
  std::vector<int> counts;
  for (int frame = 0; frame < 60; ++frame, session.Step()) {
    // The six kana take 18 bytes in UTF-8, so a count by bytes would show broken characters. Each
    // count from 1 to 6 must last exactly one frame. The filter drops frames before typing starts
    // and those showing the whole text.
    const int shown = Line().VisibleCharacters();
    if (shown > 0 && shown < Engine::Text::kAllCharacters) counts.push_back(shown);
  }
  EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(Line().LineSpacing(), -10);
}

TEST_F(Dialogue, PicksItsLinesByIdLevelAndRoom) {
  // The first trigger has no lines and must be passed over. The second takes "Faceless.", since
  // room "02" matches the second room, while "Odd" fails on its capital. The third names its room
  // as "2nd" and gets "Custom.".
  Approach(R"("DialogTriggerAction#none": {"id": "unwritten"},
              "DialogTriggerAction": {"id": "odd"},
              "DialogTriggerAction#custom": {"id": "odd", "customEntry": true,
                                             "customLevel": "900", "customRoom": "2nd"})",
           [] {
             AddLine("2nd", "odd", "Pim_plain", "Custom.");
             AddLine("1", "odd", "Pim_plain", "Elsewhere.");
             AddLine("2", "Odd", "Pim_plain", "Another id.");
             AddLine("02", "odd", "Nobody_plain", "Faceless.");
           });
  // An unknown speaker reports two errors, one for the name and one for the portrait, yet the line
  // is still shown.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"Nobody\""),
                                                 testing::HasSubstr("\"Nobody_plain\"")));
  Do("settle");
  EXPECT_EQ(Line().GetText(), "Faceless.");
  Do("tap");
  EXPECT_EQ(Line().GetText(), "Custom.");
  Do("tap\nexpect /overlay null");
}

TEST_F(Dialogue, APlainScreenShowsAllItsBoxesOnceAndThenHandsTheRoomBack) {
  Stage({"###############", "#H............#"}, {""});
  auto* director = Engine::World::Find<Director>();
  Engine::Object* plain = Engine::Object::Create("Plain", director->Self()->Find("Screens"));
  const auto* screen = plain->Add<DialogScreen>();
  // Awake is run again so that the director picks up the screen just placed under Screens.
  director->Awake();
  const char* const lines[] = {"One.", "Two."};
  for (const char* line : lines) {
    AddLine("1", "plain", "Pim_plain", line);
    Engine::Object* box =
        AssetBundleManager::LoadAssetDialog("_modelDialog").InstantiateInactive(plain);
    box->Get<DialogManager>()->Create(LocalizationManager::Dialogs.back(), false);
  }

  // The test never clears this flag itself, so the hero's final move to x 13 shows that closing
  // the screen gave control back.
  GameGlobalVariables::isPaused = true;
  Director::ShowOverlay("Plain");
  for (const char* line : lines) {
    Do("wait 1\nexpect /overlay \"Plain\"");
    EXPECT_EQ(screen->CurrentBox()->Self()->Find("TextField")->Get<Engine::Text>()->GetText(),
              line);
    Tap(0.3f);
  }
  // The boxes must be gone once shown, or they would appear again the next time.
  EXPECT_EQ(plain->ChildCount(), 0);
  Do("expect /overlay null\nright\nexpect /hero/x 13");
}

TEST_F(Dialogue, EveryLineOfTheGameFitsItsBoxInEveryLanguage) {
  Play({"###############", "#H............#"});
  for (const auto& [language, name] : LocalizationManager::LanguageNames) {
    LocalizationLanguage::SetLanguage(language);
    for (const DialogOptions& record : LocalizationManager::Dialogs) {
      Engine::Object* box =
          AssetBundleManager::LoadAssetDialog("_modelDialog").InstantiateInactive(Screen());
      box->Get<DialogManager>()->Create(record, false);
      // The box is created inactive, so its text is filled in by hand before the layout is
      // measured.
      box->Get<DialogManager>()->UpdateText();
      EXPECT_LE(box->Find("TextField")->Get<Engine::Text>()->Layout().LineCount(), 3)
          << record.In(language);
      // A box is made for each record in each language under one shared screen, so it is removed
      // at once to keep them from piling up.
      box->DestroyNow();
    }
  }
}

}  // namespace
