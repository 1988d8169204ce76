/*
 * Runs sample saves through SaveCodec and compares the results as JSON or as encoded text. For
 * damaged input, a sample is decoded from Base64 into an Nrbf graph, single values are overwritten
 * through At and ObjectAt, and the graph goes to FromGraph. Spoiled graphs must either give a
 * usable GameSave or throw a runtime_error whose message names the fault.
 */
#include "core/save/codec/save_codec.h"

#include <gmock/gmock.h>

#include "core/save/save_samples.h"
#include "engine/storage/base64.h"

namespace Drov {
namespace {

namespace Nrbf = Engine::Nrbf;
using Testing::SaveSample;
using Testing::ToJson;

// Parses the sample anew on each call, so a test may overwrite its graph freely.
Nrbf::Graph SampleGraph() {
  return Nrbf::Read(Engine::Base64::Decode(SaveSample("every-record.b64")));
}

// The reference is used directly as an index into the graph's objects. A value that is no
// reference, or an object of another kind, makes std::get throw, so a mistyped path fails the test
// at once.
template <class Kind>
Kind& ObjectAt(Nrbf::Graph& graph, const Nrbf::Value& value) {
  return std::get<Kind>(graph.objects[static_cast<std::size_t>(std::get<Nrbf::Reference>(value))]);
}

/// The value that a chain of member names leads to from the root.
Nrbf::Value& At(Nrbf::Graph& graph, std::initializer_list<std::string_view> path) {
  // Null means "start at the root", so the path needs at least one name.
  Nrbf::Value* value = nullptr;
  for (const std::string_view name : path) {
    auto& instance = ObjectAt<Nrbf::Instance>(graph, value ? *value : graph.root);
    const auto& members = instance.type->members;
    // An unknown name yields the index one past the last member, which at() turns into an
    // exception.
    value = &instance.values.at(std::ranges::find(members, name, &Nrbf::Class::Member::name) -
                                members.begin());
  }
  return *value;
}

TEST(SaveCodec, ReadsEverySampleAndCarriesItThroughUnchanged) {
  // Declared as std::string because two character pointers could not be joined with + below.
  for (const std::string name : {"new-game", "every-record", "older-build"}) {
    const GameSave save = SaveCodec::Decode(SaveSample(name + ".b64"));
    EXPECT_EQ(ToJson(save), SaveSample(name + ".json"));
    EXPECT_EQ(ToJson(SaveCodec::Decode(SaveCodec::Encode(save))), SaveSample(name + ".json"));
  }
}

TEST(SaveCodec, WritesANewGameByteForByteAsTheStandardSerialiserDoes) {
  EXPECT_EQ(SaveCodec::Encode({}), SaveSample("new-game.b64"));
}

TEST(SaveCodec, KeepsTheLastCheckpointOneRecordWithTheListedOne) {
  // Decoding, encoding and decoding again shows that the link survives writing as well as reading.
  const GameSave save =
      SaveCodec::Decode(SaveCodec::Encode(SaveCodec::Decode(SaveSample("every-record.b64"))));
  EXPECT_EQ(save.LevelData.LastCheckpoint, save.LevelData.Checkpoints->Checkpoints.at(0));
}

TEST(SaveCodec, LeavesWhatIsNoneSafeToUse) {
  Nrbf::Graph graph = SampleGraph();
  for (const char* name : {"Rooms", "Minimap", "LastCheckpoint"}) {
    At(graph, {"LevelData", name}) = {};
  }
  At(graph, {"LevelData", "Checkpoints", "Checkpoints"}) = {};
  At(graph, {"Elements", "Elements"}) = {};
  At(graph, {"UnlockedShrines"}) = {};
  // Empties one slot of the backing array and leaves the list's _size alone, so two entries are
  // still expected below.
  ObjectAt<Nrbf::Array>(graph, At(graph, {"MissionStats", "_items"})).items[0] = {};

  GameSave save = SaveCodec::FromGraph(graph);
  EXPECT_EQ(save.MissionStats.size(), 2u);
  EXPECT_EQ(save.GetElementCount("001"), 0);
  EXPECT_EQ(save.LevelData.LastCheckpoint->State, CheckpointState::None);
  EXPECT_FALSE(save.IsShrineUnlocked("101"));
  EXPECT_FALSE(save.UnlockedShrines.IsNone());
  // Adding to both emptied lists shows that they can be written to, and the reload then finds
  // exactly the one entry added to each.
  EXPECT_TRUE(save.LevelData.Checkpoints->Add(save.LevelData.LastCheckpoint));
  save.LevelData.Rooms->emplace_back();

  const GameSave reloaded = SaveCodec::Decode(SaveCodec::Encode(save));
  EXPECT_EQ(reloaded.LevelData.Checkpoints->Checkpoints.size(), 1u);
  EXPECT_EQ(reloaded.LevelData.Rooms->size(), 1u);
}

/// A thousand references to one room, which holds a thousand references to one enemy.
void MultiplyRooms(Nrbf::Graph& graph) {
  // 1000 rooms times 1000 enemies would unfold to a million records, though the graph itself gains
  // only two arrays of references.
  constexpr int kCopies = 1000;
  const auto repeatFirst = [&](const Nrbf::Value& value) {
    auto& array = ObjectAt<Nrbf::Array>(graph, value);
    // The new vector is complete before it replaces the old one, so reading items[0] here is fine.
    // The stored length changes with it to keep the array consistent.
    array.items = std::vector(array.length = kCopies, array.items[0]);
    return array.items[0];
  };
  At(graph, {"LevelData", "Rooms", "_size"}) = kCopies;
  const Nrbf::Value room = repeatFirst(At(graph, {"LevelData", "Rooms", "_items"}));
  repeatFirst(ObjectAt<Nrbf::Instance>(graph, room).values[0]);
}

TEST(SaveCodec, RefusesAGraphThatIsNoSavedGame) {
  using Graph = Nrbf::Graph;
  // Each case pairs a function that spoils one thing with a part of the expected message. Sizes of
  // 5 and -1 must be refused alike, and the length of 1 << 30 is only claimed: the array's items
  // stay as they were.
  const std::pair<void (*)(Graph&), const char*> cases[] = {
      {[](Graph& g) { g.root = std::get<Nrbf::Reference>(At(g, {"LevelData"})); },
       "the root object is not a Drov.SaveLoad.GameSave"},
      {[](Graph& g) { At(g, {"LevelData"}) = g.root; }, "LevelData is not a"},
      {[](Graph& g) { At(g, {"PlayTime"}) = true; }, "PlayTime is of the wrong type"},
      {[](Graph& g) { At(g, {"Map"}) = g.root; }, "Map is of the wrong type"},
      {[](Graph& g) {
         At(g, {"Skills", "_size"}) = 5;
       },
       "Skills claims a size"},
      {[](Graph& g) {
         At(g, {"Skills", "_size"}) = -1;
       },
       "Skills claims a size"},
      {[](Graph& g) {
         ObjectAt<Nrbf::Array>(g, At(g, {"Elements", "Elements"})).length = 1 << 30;
       },
       "justify"},
      {MultiplyRooms, "justify"},
  };
  for (const auto& [spoil, fault] : cases) {
    // A fresh graph for each case keeps one fault from hiding the next.
    Graph graph = SampleGraph();
    spoil(graph);
    EXPECT_THAT([&] { SaveCodec::FromGraph(graph); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace Drov
