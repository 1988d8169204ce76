/*
 * Starts the game with one asset pack missing, cut short or garbled, and checks that a popup names
 * the pack and that the player's save survives. `DamagedCopy` builds the pack folder before the
 * game starts, and the fixture hands it over in its constructor. Each test then stores a sample
 * save, opens a level or the world map, reads the popup's text and compares the save with the
 * sample.
 */
#include <fstream>

#include "core/save/codec/save_codec.h"
#include "core/save/save_samples.h"
#include "core/save/slot/save_load.h"
#include "engine/storage/settings.h"
#include "presentation/text/localization_json_parser.h"
#include "support/game/interface_test.h"
#include "support/temp_folder.h"

namespace Drov {
namespace {

namespace fs = std::filesystem;

// The order matters: `PrintTo` uses the value as an index into its names.
enum class Damage { Missing, CutShort, Garbled };

// `level` is where the pack is needed. It is empty for the cases that open the world map instead
// of a level.
struct Case {
  const char* pack;
  Damage damage;
  const char* level;

  // GoogleTest finds this function by its name and uses it to show the parameter in its messages.
  friend void PrintTo(const Case& broken, std::ostream* out) {
    constexpr const char* kDamages[] = {"missing", "cut short", "garbled"};
    *out << broken.pack << " " << kDamages[static_cast<int>(broken.damage)];
  }
};

/// The packs as installed, but for one, in a folder of their own.
fs::path DamagedCopy(const fs::path& folder, const Case& broken) {
  fs::path packs = folder / "AssetBundles";
  fs::create_directories(packs);
  for (const auto& entry : fs::directory_iterator(DROV_PACKS)) {
    // The pack to be damaged gets no link. Writing to a link further down would change the
    // installed pack itself.
    if (entry.path().filename() == broken.pack) continue;
    fs::create_symlink(entry.path(), packs / entry.path().filename());
  }
  std::ifstream source(fs::path(DROV_PACKS) / broken.pack, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(source)), {});
  switch (broken.damage) {
    case Damage::Missing:
      return packs;
    case Damage::CutShort:
      bytes.resize(bytes.size() / 2);
      break;
    // The size stays the same; every seventh byte from the first quarter up to the half is
    // changed. In a pack of 400 bytes these are 100, 107 and so on up to 198.
    case Damage::Garbled:
      // The entries' contents, not the table of contents at the end.
      for (std::size_t at = bytes.size() / 4; at < bytes.size() / 2; at += 7) bytes[at] ^= 0x5a;
      break;
  }
  std::ofstream(packs / broken.pack, std::ios::binary) << bytes;
  return packs;
}

class UnreadablePackTest : public Testing::InterfaceTest, public testing::WithParamInterface<Case> {
 protected:
  UnreadablePackTest()
      : InterfaceTest({.dataFolder = folder_.Path() / "data",
                       .packFolder = DamagedCopy(folder_.Path(), GetParam())}) {}

  static std::vector<std::string> PopupTexts() {
    std::vector<std::string> texts;
    for (const Engine::Text* text : At("#Popups").GetAllInChildren<Engine::Text>()) {
      texts.push_back(text->GetText());
    }
    return texts;
  }

 private:
  // Static because the base class is constructed with this path before any ordinary member of the
  // fixture would exist.
  static inline const Testing::TempFolder folder_;
};

TEST_P(UnreadablePackTest, NamesThePackOnScreenAndKeepsTheSave) {
  using Slot = Zor::SaveLoadSystem::SaveLoad;
  const std::string before = Testing::SaveSample("every-record.b64");
  Do("store " + std::string(Slot::SaveDataKey) + " " + before);

  Do(std::string("level ") + GetParam().level + "\nwait 1");
  std::string told = LocalizationJsonParser::RetrieveLocalizedHUDText(HUDTextMap::PACK_DAMAGED);
  // The 6 is the length of `{pack}`. If the text had no such mark, `replace` would throw and the
  // test would fail.
  told.replace(told.find("{pack}"), 6, GetParam().pack);
  EXPECT_THAT(PopupTexts(), testing::ElementsAre(told));
  // Taking the errors here leaves the last check of the test with only those that came after the
  // popup.
  EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));

  // The level is played on without its art, or left for the world map; the save keeps all it had.
  Do("right\nleft\nwait 13");
  EXPECT_THAT(PopupTexts(), testing::IsEmpty());
  const GameSave found = SaveCodec::Decode(Engine::Settings::GetString(Slot::SaveDataKey));
  const GameSave old = SaveCodec::Decode(before);
  // The old missions are looked up one by one instead of comparing the lists, as playing on may
  // add to them.
  for (const auto& mission : old.MissionStats) {
    EXPECT_TRUE(found.MissionStats.Contains(mission)) << mission.missionMap;
  }
  EXPECT_EQ(found.Skills, old.Skills);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// A suite of its own, because a test body runs for all the cases of its suite, and these cases
// have no level to open.
class UnreadableElementsTest : public UnreadablePackTest {};

/// Without the map elements there is no hero to wait for the player, so the game is only stepped.
TEST_P(UnreadableElementsTest, NamesThePackOnTheWorldMapAndKeepsTheSave) {
  using Slot = Zor::SaveLoadSystem::SaveLoad;
  const std::string before = Testing::SaveSample("every-record.b64");
  Do("store " + std::string(Slot::SaveDataKey) + " " + before);
  Replay::Session::OpenWorld();
  session.Step(5 * Engine::Time::kStepsPerSecond);
  // Only the pack's name in quotes is looked for, not the whole sentence.
  EXPECT_THAT(PopupTexts(), testing::ElementsAre(testing::HasSubstr("\"blocks\"")));
  EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
  // No level was played, so the stored text must be the very same, not merely decode to the same
  // records.
  EXPECT_EQ(Engine::Settings::GetString(Slot::SaveDataKey), before);
}

INSTANTIATE_TEST_SUITE_P(, UnreadableElementsTest,
                         testing::Values(Case{"blocks", Damage::Missing, ""},
                                         Case{"blocks", Damage::CutShort, ""}));

INSTANTIATE_TEST_SUITE_P(, UnreadablePackTest,
                         testing::Values(Case{"001", Damage::Missing, "001"},
                                         Case{"001", Damage::CutShort, "001"},
                                         Case{"002", Damage::Garbled, "002"},
                                         Case{"shrines", Damage::Missing, "101"},
                                         Case{"dialogs", Damage::Missing, "002"},
                                         Case{"dialogs", Damage::Garbled, "002"}));

}  // namespace
}  // namespace Drov
