/*
 * Feeds the localization manager a small file, or the shipped one, and checks lookups, the stored
 * language and the refreshing of labels. Load() puts the file in place, spawns the manager and
 * takes one step, after which a file read without a worker is ready. The fixture counts language
 * refreshes from before the first load. Labels and settings made before Load() therefore show what
 * happens to early users of the texts.
 */
#include "app/components/component_table.h"
#include "engine/storage/pack.h"
#include "engine/storage/settings.h"
#include "engine/ui/graphics/text.h"
#include "presentation/text/localization_manager.h"
#include "support/engine_test.h"

namespace Drov {
namespace {

namespace Settings = Engine::Settings;
using Texts = LocalizationJsonParser;
using testing::Contains;
using testing::HasSubstr;

// Small on purpose: only "play" has a second language, "note" is a field beyond the codes and
// languages, and the ids of the dialogs run against their order.
constexpr const char* kFile = R"({
  "hud": [{"code": "play", "english": "Play", "japanese": "プレイ", "note": 1}],
  "maps": [{"code": "001", "english": "Garden"}],
  "titleCodes": [{"code": "pim", "english": "Pim"}],
  "dialogs": [{"id": "2", "english": "Hello"}, {"id": "1", "english": "Goodbye"}]})";

class Localizing : public Testing::EngineTest {
 protected:
  Localizing() {
    RegisterGameComponents();
    // Subscribed before any manager exists, so that a refresh caused by the load itself is counted
    // too.
    LocalizationLanguage::OnLanguageChanged.Subscribe(Engine::Object::Create("Listener"),
                                                      [this] { ++refreshes; });
  }

  // `fields` is the JSON object of the manager's own fields. The file must be overridden before
  // the spawn, because the manager may read it as soon as it wakes.
  void Load(std::string file, const std::string& fields = "{}") {
    Engine::Assets::Override("localization", std::move(file));
    Spawn(R"({"components": {"LocalizationManager": )" + fields + "}}");
    Step();
  }

  int refreshes = 0;
};

TEST_F(Localizing, ShipsEveryInterfaceTextInEveryLanguage) {
  const auto pack = Engine::Pack::Open(DROV_PACKS "/other");
  Load(pack->Read("localization").value());
  for (const auto& language : LocalizationManager::LanguageNames) {
    LocalizationLanguage::SetLanguage(language.first);
    for (const Engine::Enumerator& code : Engine::Enumerators<HUDTextMap>()) {
      // A lookup that finds nothing returns an empty string, so this catches both a missing code
      // and an empty translation.
      EXPECT_NE(Texts::RetrieveLocalizedHUDText(static_cast<HUDTextMap>(code.value)), "")
          << code.name << " in " << language.second;
    }
  }
}

TEST_F(Localizing, LooksUpEachListAfterReadingOnAWorker) {
  Load(kFile, R"({"loadAsync": true})");
  // The step inside Load() is not enough when a worker reads the file; the results arrive in the
  // following one.
  EXPECT_FALSE(Texts::initialized);
  Step();
  EXPECT_EQ(Texts::RetrieveLocalizedHUDText(HUDTextMap::PLAY), "Play");
  EXPECT_EQ(Texts::RetrieveLocalizedMapText("001"), "Garden");
  EXPECT_EQ(Texts::RetrieveLocalizedTitleText("pim"), "Pim");
  // The second line of the file, although its id is "1": dialogs keep the file's order.
  EXPECT_EQ(Texts::RetrieveLocalizedDialogText(LocalizationManager::Dialogs.at(1)), "Goodbye");
  // The code exists, but in the list of maps, and the lists are searched separately.
  EXPECT_EQ(Texts::RetrieveLocalizedHUDText("001"), "");
}

TEST_F(Localizing, StoresEachChangeButRefreshesOnlyOnceTheFileIsRead) {
  Settings::SetString("GameLanguage", "JAPANESE");
  // The stored language takes effect only once Language() has read it, so the same question gets
  // another answer two lines below.
  EXPECT_FALSE(LocalizationLanguage::IsCJK());
  EXPECT_EQ(LocalizationLanguage::Language(), Localization::JAPANESE);
  EXPECT_TRUE(LocalizationLanguage::IsCJK());
  EXPECT_EQ(refreshes, 0);

  Load(kFile);
  EXPECT_EQ(Texts::RetrieveLocalizedHUDText(HUDTextMap::PLAY), "プレイ");
  LocalizationLanguage::SetLanguage(Localization::JAPANESE);
  // Loading the file and choosing the language already in force make one refresh together; only a
  // real change adds the second.
  EXPECT_EQ(refreshes, 1);
  LocalizationLanguage::SetLanguage(Localization::PORTUGUESE);
  EXPECT_EQ(refreshes, 2);
  EXPECT_EQ(Settings::GetString("GameLanguage"), "PORTUGUESE");
}

TEST_F(Localizing, FillsLabelsThatWokeEarlyAndRefreshesOnlyThoseOfTheInterface) {
  const auto spawn = [](const std::string& label) {
    return Spawn(R"({"components": {"Text": {}, )" + label + "}}")->Get<Engine::Text>();
  };
  // Both labels wake before there is a file, so they have to be filled when it arrives.
  const Engine::Text* button = spawn(R"("HUDText": {"code": "PLAY"})");
  const Engine::Text* sign = spawn(R"("LocalizedWorldText": {"code": "PLAY"})");
  Load(kFile);
  EXPECT_EQ(button->GetText(), "Play");
  EXPECT_EQ(sign->GetText(), "Play");

  LocalizationLanguage::SetLanguage(Localization::JAPANESE);
  EXPECT_EQ(button->GetText(), "プレイ");
  // A sign in the world keeps its text through the change and picks up the new language when it is
  // enabled again.
  EXPECT_EQ(sign->GetText(), "Play");
  sign->Self()->SetActive(false);
  sign->Self()->SetActive(true);
  EXPECT_EQ(sign->GetText(), "プレイ");

  LocalizationLanguage::SetLanguage(Localization::CHINESETRADITIONAL);
  // The fonts follow the language as well.
  EXPECT_EQ(Engine::Fonts::CurrentScript(), Engine::Script::TraditionalChinese);
}

TEST_F(Localizing, FallsBackToTheDevicesLanguage) {
  Settings::SetString("GameLanguage", "KOREAN");
  // The stored name is not accepted, and the fallback is written over it.
  EXPECT_EQ(LocalizationLanguage::Language(), LocalizationLanguage::GetSystemLanguage());
  EXPECT_EQ(Settings::GetString("GameLanguage"), "ENGLISH");
}

TEST_F(Localizing, LogsAMalformedFile) {
  Load(R"({"hud": [{"code": )");
  // Exactly one error for the file, and lookups stay empty afterwards.
  EXPECT_THAT(log, Contains(HasSubstr("[ERROR] - localization")).Times(1));
  EXPECT_EQ(Texts::RetrieveLocalizedHUDText(HUDTextMap::PLAY), "");
}

TEST_F(Localizing, StopsAtADuplicateCode) {
  Load(R"({"maps": [{"code": "001", "english": "Garden"}], "hud": [
      {"code": "play", "english": "Play"}, {"code": "play"}, {"code": "go", "english": "Go"}]})");
  EXPECT_THAT(log, Contains(HasSubstr("has the code \"play\" twice")));
  // Reading stops at the second "play": the first one stays, while "go" after it is never reached.
  // The maps stay empty although they come first in the file, so the order of the lists there does
  // not matter.
  EXPECT_EQ(Texts::RetrieveLocalizedHUDText(HUDTextMap::PLAY), "Play");
  EXPECT_EQ(Texts::RetrieveLocalizedHUDText(HUDTextMap::GO), "");
  EXPECT_EQ(Texts::RetrieveLocalizedMapText("001"), "");
  EXPECT_FALSE(Texts::initialized);
  EXPECT_FALSE(LocalizationManager::Instance()->LocalizationFile);
}

}  // namespace
}  // namespace Drov
