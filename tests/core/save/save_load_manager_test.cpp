/*
 * Drives the save manager frame by frame and reads the outcome from the settings store, the log
 * and a list of completed callbacks. Save, DeleteSave and NewLevelData hand in requests that are
 * written in a later frame, while Load answers within the call. The fixture puts a manager in the
 * scene and shares the current game with the tests. Others use a bare slot, a runtime of their own
 * or no manager, to cover deletion, quitting and resaving.
 */
#include "core/save/save_load_manager.h"

#include <fstream>

#include "core/save/codec/save_codec.h"
#include "core/save/play_time_manager.h"
#include "core/save/save_samples.h"
#include "core/settings/game_global_variables.h"
#include "engine/scene/scenes.h"
#include "engine/storage/pack.h"
#include "engine/storage/settings.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace Drov {
namespace {

namespace Settings = Engine::Settings;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kKey = "DrovSaveData";
constexpr const char* kSaved = "GenericSaveLoad - [DEBUG] - [SAVE] Complete!";

SaveLoadManager* AddManager() { return Engine::Object::Create("Saves")->Add<SaveLoadManager>(); }
// Decodes the stored text itself, so it shows what was written and not what the manager still has
// queued.
GameSave Stored() { return SaveCodec::Decode(Settings::GetString(kKey)); }

class SaveSlot : public Testing::EngineTest {
 protected:
  // The optional is still empty if Load has not called back before returning, and value() then
  // throws. Each use therefore also checks that loading is immediate.
  GameSave Load() {
    std::optional<GameSave> loaded;
    manager->Load([&](GameSave save) { loaded = std::move(save); });
    return loaded.value();
  }
  // Records the note on completion. With an owner given, the scene change test expects the
  // callback to be dropped once that owner is gone.
  SaveLoadManager::SaveCallback Note(const std::string& note, Engine::Owner owner = {}) {
    return {owner, [this, note] { completed.push_back(note); }};
  }

  SaveLoadManager* manager = AddManager();
  GameSave& game = GameSave::CurrentGame();
  std::vector<std::string> completed;
};

TEST_F(SaveSlot, StoresTheGameAsItWasAtTheRequestInALaterFrame) {
  game.PlayTime = 100;
  Engine::Object::Create("Playtime")->Add<PlayTimeManager>();
  // Play time must ignore the time scale but stop while loading: 100 plus 2 seconds gives the 102
  // expected below, and the third second adds nothing.
  Engine::Time::SetScale(0);
  StepSeconds(2);
  GameGlobalVariables::loading = true;
  StepSeconds(1);

  // Holding the list itself lets the test change it after the request. One room is added before
  // Save and one after, and only the first may be stored, so the request must not share the list
  // with the game.
  const std::shared_ptr<RoomList> levelRooms = game.LevelData.Rooms;
  levelRooms->emplace_back();
  manager->Save(game, Note("saved"));
  levelRooms->emplace_back();
  // An extra update within the same frame must not trigger the write.
  manager->RunUpdate();
  EXPECT_TRUE(SaveLoadManager::IsSaving());
  EXPECT_FALSE(Settings::Has(kKey));

  Step();
  EXPECT_FALSE(SaveLoadManager::IsSaving());
  EXPECT_THAT(completed, ElementsAre("saved"));
  EXPECT_THAT(log, Contains(kSaved));
  EXPECT_EQ(Stored().LevelData.Rooms->size(), 1u);
  EXPECT_FLOAT_EQ(Stored().PlayTime, 102);

  manager->DeleteSave();
  Step();
  // Deleting through the manager leaves an encoded new game under the key, not a missing key.
  EXPECT_EQ(Settings::GetString(kKey), SaveCodec::Encode({}));
  EXPECT_EQ(PlayTimeManager::Instance()->PlayTime(), 0);
}

TEST_F(SaveSlot, QueuesRequestsAndLoadsTheNewest) {
  // With nothing stored, Load gives a new game, whose room is -1.
  EXPECT_EQ(Load().LevelData.Room, -1);
  manager->NewLevelData(Note("first"), "001");
  manager->NewLevelData(Note("second"), "002");
  game.LevelData.Room = 4;
  // Without a level code the map stays "002", while the room set to 4 goes back to -1.
  manager->NewLevelData(Note("third"));
  // Nothing has been written yet, so this answer comes from the newest waiting request.
  EXPECT_EQ(Load().Map, "002");

  Step();
  EXPECT_THAT(completed, ElementsAre("first", "second", "third"));
  EXPECT_EQ(Stored().Map, "002");
  EXPECT_EQ(Stored().LevelData.Room, -1);
}

TEST_F(SaveSlot, DeletesAtOnceUnlessASaveIsAhead) {
  // This slot belongs to no scene object, so the test has to call RunUpdate on it by hand.
  Zor::SaveLoadSystem::SaveLoad slot;
  slot.Save(&game, {});
  // A null game asks for deletion. Here it waits behind the save before it, as otherwise that save
  // would bring the key back.
  slot.Save(nullptr, Note("queued"));
  Step();
  slot.RunUpdate();
  EXPECT_FALSE(Settings::Has(kKey));

  Settings::SetString(kKey, SaveCodec::Encode(game));
  // With no save waiting, the key is gone and the callback has run before Save returns.
  slot.Save(nullptr, Note("at once"));
  EXPECT_FALSE(Settings::Has(kKey));
  EXPECT_THAT(completed, ElementsAre("queued", "at once"));
}

TEST_F(SaveSlot, KeepsAPendingSaveThroughASceneChange) {
  Engine::Object* survivor = Engine::Object::Create("Survivor");
  survivor->SurviveSceneLoads();
  manager->NewLevelData(Note("gone with the scene", manager), "001");
  manager->NewLevelData(Note("still here", survivor), "002");
  Engine::Assets::Override("scenes/Next.json", R"({"objects": []})");
  Engine::Scenes::Load("Next");
  Step();
  // The manager went with the old scene, yet its newest request is written. The callback owned by
  // the survivor follows one frame later.
  ASSERT_EQ(SaveLoadManager::Instance(), nullptr);
  EXPECT_EQ(Stored().Map, "002");
  Step();
  EXPECT_THAT(completed, ElementsAre("still here"));
}

TEST(SaveSlotOnDisk, KeepsAPendingSaveThroughQuitting) {
  const Testing::TempFolder folder;
  {
    // Leaving this block destroys the runtime, which stands for quitting. That has to happen
    // before the settings are opened again from the folder.
    const Engine::Runtime runtime({.dataFolder = folder.Path()});
    AddManager()->NewLevelData({}, "003");
  }
  Settings::Open(folder.Path());
  EXPECT_EQ(Stored().Map, "003");
}

TEST_F(SaveSlot, ReportsAFailedWriteAndNoSuccess) {
  const Testing::TempFolder folder;
  Settings::Open(folder.Path() / "blocked");
  // The settings were pointed at this path before a plain file took it, so the write has no folder
  // to go to. The temporary stream closes at the end of the statement.
  std::ofstream(folder.Path() / "blocked") << "a file where the folder should be";
  manager->Save(game, Note("done"));
  Step();
  EXPECT_THAT(log, Contains(HasSubstr("GenericSaveLoad - [ERROR] - Cannot write")));
  EXPECT_THAT(log, Not(Contains(kSaved)));
  // The callback reports that the request is finished, not that it succeeded.
  EXPECT_THAT(completed, ElementsAre("done"));
  // Detaches the settings from the folder before the folder object goes out of scope.
  Settings::Open(std::nullopt);
}

TEST_F(SaveSlot, CopiesEachUnreadableSaveAsideBeforeReplacingIt) {
  // 4000 characters are a whole number of four-character Base64 groups, so this text fails in its
  // records and not in its encoding.
  const std::string cutShort = Testing::SaveSample("every-record.b64").substr(0, 4000);
  for (const std::string& text : {std::string("not Base64!"), cutShort}) {
    log.clear();
    Settings::SetString(kKey, text);
    EXPECT_EQ(Load().Map, "");
    EXPECT_THAT(log, Contains(HasSubstr("[ERROR] - The saved game")).Times(1));
    // Loading alone must leave the unreadable text where it is.
    EXPECT_EQ(Settings::GetString(kKey), text);
    // Two saves follow each bad text, but only the first finds it still in place. Four saves thus
    // leave two copies, and "unreadable-3" must not exist.
    manager->Save(game);
    manager->Save(game);
    Step();
  }
  EXPECT_EQ(Settings::GetString("DrovSaveData.unreadable-1"), "not Base64!");
  EXPECT_EQ(Settings::GetString("DrovSaveData.unreadable-2"), cutShort);
  EXPECT_FALSE(Settings::Has("DrovSaveData.unreadable-3"));
}

TEST_F(SaveSlot, ResavesWithoutAScene) {
  // Resave is static and must work without a manager. It writes before returning, as no frame is
  // stepped here.
  manager->Self()->DestroyNow();
  Settings::SetString(kKey, Testing::SaveSample("older-build.b64"));
  SaveLoadManager::Resave();
  // The text has to change while the content stays equal, which shows that the save was really
  // encoded anew.
  EXPECT_NE(Settings::GetString(kKey), Testing::SaveSample("older-build.b64"));
  EXPECT_EQ(Testing::ToJson(Stored()), Testing::SaveSample("older-build.json"));
}

}  // namespace
}  // namespace Drov
