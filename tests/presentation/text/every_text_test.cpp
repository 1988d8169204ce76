/*
 * Checks the game's translations twice: as records, where none may be empty or left in English,
 * and on screen, where each must fit. For the second check the fixture walks through the
 * interface, signs, dialogue, loading screen, world map and credits in each language. Whatever is
 * laid out on the way is noted in `shown`, per language. At the end the records are compared with
 * these notes, so a text that no screen displayed fails as well. The walks share one running game,
 * and those that need the level's HUD come before the ones that leave the level.
 */
#include <map>
#include <set>

#include "core/assets/asset_bundle_manager.h"
#include "core/pools/pool_dictionary.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/rect_transform.h"
#include "map/missions/mission_info.h"
#include "map/missions/missions_menu.h"
#include "map/world/level_blip.h"
#include "presentation/achievements/achievement_badge.h"
#include "presentation/dialogue/dialog_manager.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/hud/panels/hud_worldmap.h"
#include "presentation/hud/panels/stage_info.h"
#include "presentation/options/option_rows.h"
#include "presentation/screens/outcome/star_victory_screen.h"
#include "presentation/text/localization_manager.h"
#include "presentation/text/localized_world_text.h"
#include "support/game/interface_test.h"

namespace Drov {
namespace {

using Engine::Object;

/// Texts that read the same in English and in some other language. Speakers' names and numbers
/// are allowed besides these.
const std::set<std::string, std::less<>> kSameInEnglish = {"Menu", "Zoom", "V-Sync", "Shuriken"};

/// All the game's texts: each table of the localization file with its records.
std::vector<std::pair<std::string, std::vector<const Translations*>>> Tables() {
  // The records are pointers into the localization manager's own tables, so the result is valid
  // only while those stay loaded and unchanged.
  std::vector<std::pair<std::string, std::vector<const Translations*>>> tables;
  for (const auto& [name, table] : {std::pair{"hud", &LocalizationManager::HudCodes},
                                    {"maps", &LocalizationManager::MapCodes},
                                    {"titleCodes", &LocalizationManager::TitleOptions}}) {
    // The reference lasts until the next emplace_back, which may move the elements; each list is
    // filled before the next one is added.
    auto& records = tables.emplace_back(name, std::vector<const Translations*>{}).second;
    for (const auto& entry : *table) records.push_back(&entry.second);
  }
  auto& lines = tables.emplace_back("dialogs", std::vector<const Translations*>{}).second;
  for (const DialogOptions& line : LocalizationManager::Dialogs) lines.push_back(&line);
  return tables;
}

bool IsNameOrNumber(std::string_view text) {
  // Trims closing punctuation, so that a name with an exclamation mark still matches. A text of
  // punctuation alone finds no other character, and npos + 1 wraps to 0: the result is empty and
  // passes as a number below.
  const auto trimmed = text.substr(0, text.find_last_not_of(".!?…") + 1);
  if (trimmed.find_first_not_of("0123456789 /:.,+-%") == std::string_view::npos) return true;
  return std::ranges::any_of(LocalizationManager::TitleOptions,
                             [&](const auto& entry) { return entry.second.english == trimmed; });
}

/// Whether the last line of `text` holds one word where the line above could hand it its own last
/// word, leaving the two lines more even and the last still inside the box.
bool EndsWithALoneWord(const Engine::Text& text) {
  const std::vector<Engine::TextLine>& lines = text.Layout().Lines();
  // With a single line there is none above to take a word from.
  if (lines.size() < 2) return false;
  // Lines count in code points, not bytes, so the text is decoded before their begin and end are
  // used as indexes.
  const std::u32string codes = Engine::DecodeUtf8(text.GetText());
  const Engine::TextLine& above = lines[lines.size() - 2];
  const Engine::TextLine& last = lines.back();
  const auto breaksBefore = [&](size_t at) {
    return Engine::CanBreakBetween(codes[at - 1], codes[at]);
  };
  // Advances and kerning are in units of the font size, hence the factor at the end. The widths
  // stored in the lines are scaled the same way below.
  const auto width = [&](size_t begin, size_t end) {
    float sum = 0;
    for (size_t i = begin; i < end; ++i) {
      sum += Engine::Fonts::Advance(codes[i]);
      if (i + 1 < codes.size()) sum += Engine::Fonts::Kerning(codes[i], codes[i + 1]);
    }
    return sum * text.Layout().FontSize();
  };
  // What lies between the two lines belongs to neither. A newline there means that the text itself
  // asks for the break, so the short line is intended.
  const std::u32string_view between(codes.data() + above.end, last.begin - above.end);
  if (between.find(U'\n') != between.npos) return false;
  // Any place to break inside the last line means that it holds more than one word.
  for (size_t at = last.begin + 1; at < last.end; ++at) {
    if (breaksBefore(at)) return false;
  }
  // Walks back from the end of the upper line to where its last word starts. If that is the start
  // of the line, handing the word over would leave the line empty.
  size_t word = above.end;
  while (word > above.begin && !breaksBefore(word)) --word;
  if (word == above.begin) return false;
  // The upper line would lose the spaces before the moved word as well, ordinary or ideographic,
  // so they are not measured.
  size_t aboveEnd = word;
  while (aboveEnd > above.begin &&
         (codes[aboveEnd - 1] == U' ' || codes[aboveEnd - 1] == U'\u3000')) {
    --aboveEnd;
  }
  // A hundredth of the font size is allowed for rounding.
  const float room = Engine::RectOf(*text.Self()).Size().x + 0.01f * text.Layout().FontSize();
  const float moved = width(word, last.end);
  // Say the lines are 300 and 60 wide, and the upper one's last word takes 80 with its space.
  // Moving it gives 220 and 140, and the difference drops from 240 to 80, so the word counts as
  // alone. In a box narrower than 140 it would not.
  return moved <= room && std::abs(width(above.begin, aboveEnd) - moved) <
                              std::abs(above.width - last.width) * text.Layout().FontSize();
}

/// Every text of the game, shown where the game shows it, in each language.
class EveryText : public Testing::InterfaceTest {
 protected:
  /// Lays out what shows under `root`, expects it to fit, and notes it as shown.
  void LayOut(Object& root, Localization language) {
    // The checks below read the layout, so it has to be brought up to date first.
    Engine::LayOut(root);
    for (const Engine::Text* text : root.GetAllInChildren<Engine::Text>()) {
      if (text->GetText().empty()) continue;
      constexpr float kSmallestReadable = 17;
      EXPECT_FALSE(text->Overflows())
          << Name(language) << ": " << text->Self()->Path() << ": " << text->GetText();
      // A text that fits must also be large enough to read.
      EXPECT_GE(text->Layout().FontSize(), kSmallestReadable) << text->GetText();
      EXPECT_FALSE(EndsWithALoneWord(*text))
          << Name(language) << ": " << text->Self()->Path() << ": the last word of \""
          << text->GetText() << "\" stands alone";
      // Noted even if a check above failed, so one bad layout does not also count as a text never
      // shown.
      shown[language].insert(text->GetText());
    }
  }

  // The language must be in LanguageNames, because the result of the search is dereferenced
  // unchecked. InEveryLanguage passes only such languages.
  static std::string_view Name(Localization language) {
    return std::ranges::find(LocalizationManager::LanguageNames, language,
                             &std::pair<Localization, std::string_view>::first)
        ->second;
  }

  // An active child of an inactive parent still does not show, so the whole subtree is switched
  // on, from the top down.
  static void Reveal(Object& object) {
    object.SetActive(true);
    for (Object* child : object.Children()) Reveal(*child);
  }

  // Sets the language before each call, so `show` finds it in force. The last language of the list
  // stays set afterwards.
  template <typename Show>
  void InEveryLanguage(Show show) {
    for (const auto& [language, name] : LocalizationManager::LanguageNames) {
      SCOPED_TRACE(name);
      LocalizationLanguage::SetLanguage(language);
      show(language);
    }
  }

  void ShowInterface() {
    // These parts are hidden during play and would otherwise be passed over.
    for (const char* part :
         {"HUD", "#Pause", "#TutorialPopup", "#Victory", "#VictoryShrine", "#Defeat"}) {
      Reveal(At(part));
    }
    // Comes from a pool and is laid out on its own below.
    Object* star = PoolDictionary::GetPoolObject(PoolMap::ZEVEZI_UI);
    const MissionsMenu limits;
    StageInfo& stage = *At("#StagePage").GetInChildren<StageInfo>();
    InEveryLanguage([&](Localization language) {
      LayOut(At("."), language);
      for (auto* move : At("#MovelistPage").GetAllInChildren<Engine::Selectable>()) {
        // The page describes the selected move, so each one is selected before the page is laid
        // out again.
        move->Select();
        LayOut(At("#MovelistPage"), language);
      }
      // Each option walks to its first value and back; languages and sizes have tests of their own.
      for (OptionChanger* option : At(".").GetAllInChildren<OptionChanger>()) {
        if (dynamic_cast<LanguageChanger*>(option) || dynamic_cast<ResolutionChanger*>(option)) {
          continue;
        }
        // Three steps one way and three back, with a layout after each, so that the values in
        // between are measured too.
        for (const int way : {1, 1, 1, 2, 2, 2}) {
          option->ChangeOption(way);
          // Lays out the parent, so that what stands beside the option is checked along with it.
          LayOut(*option->Self()->Parent(), language);
        }
      }
      // The stage page of every level and shrine, whose texts are those with a bare code.
      for (const auto& [code, name] : LocalizationManager::MapCodes) {
        // Other codes in this table do not name a stage.
        if (code.find_first_not_of("0123456789") != std::string::npos) continue;
        const HUDStageInfoData data = stage.SetupMissions(code);
        if (data.Valid) stage.ChangeValues(code, data);
        LayOut(At("#StagePage"), language);
      }
      for (const Engine::Enumerator& kind : Engine::Enumerators<Missions>()) {
        const MissionData mission = MissionInfo::GetMissionInfo(Missions{kind.value}, &limits);
        star->Get<StarVictoryScreen>()->ChangeText(mission.MissionName, mission.MissionDescription);
        LayOut(*star, language);
      }
    });
  }

  /// The boss's name over its hearts, and the names of a minimap's floors.
  void ShowLabels() {
    // One label serves for every floor name and is destroyed at the end.
    Object* floor = Engine::Template::Find("minimap/parts/floor_label").Instantiate(&At("HUD"));
    InEveryLanguage([&](Localization language) {
      for (const Engine::Enumerator& code : Engine::Enumerators<HUDTextMap>()) {
        const auto kind = static_cast<HUDTextMap>(code.value);
        // The prefix of the enumerator decides where a text belongs, so new bosses and floors are
        // covered without a change here.
        if (code.name.starts_with("BOSS_")) {
          Hud().SetupBossHealth(kind, 2, Engine::Sprite::Find("ui/heart_empty"),
                                Engine::Sprite::Find("ui/heart"));
          Hud().ShowBossLife();
          LayOut(At("#BossName"), language);
        } else if (code.name.starts_with("MINIMAP_")) {
          floor->Get<Engine::Text>()->SetText(
              LocalizationJsonParser::RetrieveLocalizedHUDText(kind));
          LayOut(*floor, language);
        }
      }
    });
    floor->DestroyNow();
  }

  /// The writing on the boards that hang in the levels.
  void ShowSigns() {
    Object* plaque = Engine::Template::Find("story/plaque").Instantiate();
    auto& writing = *plaque->GetInChildren<LocalizedWorldText>();
    InEveryLanguage([&](Localization language) {
      for (const Engine::Enumerator& code : Engine::Enumerators<HUDTextMap>()) {
        if (!code.name.starts_with("CC_")) continue;
        writing.SetCode(static_cast<HUDTextMap>(code.value));
        // This kind of label does not follow a change of language by itself, so it is set up again
        // for each code.
        writing.Setup();
        LayOut(*plaque, language);
      }
    });
    plaque->DestroyNow();
  }

  void ShowAchievements() {
    // Opens the page through the pause menu, as a player would. The last line closes both, so that
    // the game runs on for the next walk.
    Do("start\nchoose Achievements\nwait 0.3");
    InEveryLanguage([&](Localization language) {
      for (AchievementBadge* badge : At("#AchievementsPage").GetAllInChildren<AchievementBadge>()) {
        // Selecting a badge brings up its own text, so the page is laid out once per badge.
        badge->OnSelect();
        LayOut(At("#AchievementsPage"), language);
      }
    });
    Do("cancel\nchoose Resume");
  }

  void ShowDialogue() {
    Object* screen = GameManager::Instance()->InteractionDialog();
    screen->SetActive(true);
    InEveryLanguage([&](Localization language) {
      for (const DialogOptions& line : LocalizationManager::Dialogs) {
        // Created inactive, so that the line is filled in before the box wakes.
        Object* box =
            AssetBundleManager::LoadAssetDialog("_modelDialog").InstantiateInactive(screen);
        box->Get<DialogManager>()->Create(line, false);
        box->Get<DialogManager>()->UpdateText();
        box->SetActive(true);
        LayOut(*screen, language);
        // A line may take three rows at most, even if the box would hold more.
        EXPECT_LE(box->Find("TextField")->Get<Engine::Text>()->Layout().LineCount(), 3)
            << line.In(language);
        // Leaves the screen empty, or the next layout would measure this box again.
        box->DestroyNow();
      }
    });
  }

  void ShowWorldMap() {
    Do("world");
    HUDWorldmap& sidebars = *Hud().WorldmapController();
    InEveryLanguage([&](Localization language) {
      for (const LevelBlip* node : Engine::World::FindAll<LevelBlip>()) {
        sidebars.ShowSidebar(node->LevelMap, node->IsShrine());
        // All three are revealed for every node, whichever of them the node itself would open.
        for (const char* panel : {"#StageSidebar", "#ShrineSidebar", "#PlayerSidebar"}) {
          Reveal(At(panel));
          LayOut(At(panel), language);
        }
        sidebars.HideSidebar();
        // The name on the map is a separate object, found by the level's code.
        LayOut(*Engine::World::FindNamed("Place" + node->LevelMap), language);
      }
    });
  }

  void ShowLoadingScreen() {
    session.OpenLevel("900");
    // Two steps in, the loading screen is up and the level has not settled. Settle() below
    // finishes the load before the next walk begins.
    session.Step(2);
    Object& screen = *Engine::World::FindNamed("LoadingScreen");
    Reveal(screen);
    InEveryLanguage([&](Localization language) { LayOut(screen, language); });
    session.Settle();
  }

  void ShowCredits() {
    Engine::Scenes::Load("Credits");
    Do("settle\nwait 0.5");
    Object& credits = *Engine::World::FindNamed("Credits");
    Reveal(credits);
    InEveryLanguage([&](Localization language) { LayOut(credits, language); });
  }

  std::map<Localization, std::set<std::string, std::less<>>> shown;
};

TEST_F(EveryText, NoneIsMissingOrLeftInEnglish) {
  // The tables are filled by the running game, so it starts before they are read.
  PlayCorridor();
  for (const auto& [table, records] : Tables()) {
    EXPECT_FALSE(records.empty()) << table;
    for (const Translations* record : records) {
      for (const auto& [language, name] : LocalizationManager::LanguageNames) {
        const std::string& text = record->In(language);
        EXPECT_NE(text, "") << table << ": " << record->english << " in " << name;
        // A text equal to the English one passes only as a name, a number or a listed exception.
        if (language != Localization::ENGLISH && text == record->english) {
          EXPECT_TRUE(IsNameOrNumber(text) || kSameInEnglish.contains(text))
              << table << ": \"" << text << "\" is left in English in " << name;
        }
      }
    }
  }
}

TEST_F(EveryText, EachFitsWhereTheGameShowsIt) {
  PlayCorridor();
  ShowInterface();
  ShowLabels();
  ShowSigns();
  ShowAchievements();
  ShowDialogue();
  ShowLoadingScreen();
  ShowWorldMap();
  ShowCredits();

  // An interface text may wait for the room or the option that shows it; every line, speaker and
  // place must have been laid out above.
  for (const auto& [table, records] : Tables()) {
    if (table == "hud") continue;
    for (const Translations* record : records) {
      for (const auto& [language, name] : LocalizationManager::LanguageNames) {
        const std::string& text = record->In(language);
        // A part of a label is enough, since a screen may put a text together with others.
        const bool seen = std::ranges::any_of(shown[language], [&](const std::string& label) {
          return label.find(text) != std::string::npos;
        });
        EXPECT_TRUE(seen) << table << ": \"" << text << "\" is shown nowhere in " << name;
      }
    }
  }
}

}  // namespace
}  // namespace Drov
