/*
 * Checks the rules by which a save keeps its records: one entry for each map, a count of picked-up
 * elements, and a list of checkpoints without duplicates.
 */
#include "core/save/game_save.h"

#include <gtest/gtest.h>

namespace Drov {
namespace {

TEST(GameSave, KeepsTheFirstStatisticsOfAMap) {
  GameSave save;
  save.AddMission({"002", 128 | 4 | 256, 30, 2, false, true, true, 9.5f});
  // The second entry for the same map is ignored, so the 30 moves remain.
  save.AddMission(MissionStats("002"));
  ASSERT_EQ(save.MissionStats.size(), 1u);
  EXPECT_EQ(save.GetMission("002")->movesUsed, 30);
  EXPECT_EQ(save.GetMission("002")->MissionsCompleted(), 2);
  EXPECT_EQ(save.GetMission("003"), nullptr);
}

TEST(GameSave, CountsPickUpsButNotRewardsOrWorth) {
  GameSave save;
  // The first three count, the second only once despite its 5. The fourth belongs to another map
  // and the last is a reward.
  save.Elements.Elements = {{{1, 1}, "001", 0, 0, 1},
                            {{2, 1}, "001", 0, 0, 5},
                            {{1, 1}, "001", 3, 0, 1},
                            {{1, 1}, "002", 0, 0, 1},
                            {"001", 1, 1}};
  EXPECT_EQ(save.GetElementCount("001"), 3);
}

TEST(SerializableCheckpoints, ListEachPlaceOnceAndResetTheOtherActiveOnes) {
  using State = CheckpointState;
  const auto make = [](State state, int room) {
    return std::make_shared<CheckpointStateSerializable>(
        CheckpointStateSerializable{state, 4, 4, room});
  };
  const SharedCheckpoint first = make(State::Active, 0);
  const SharedCheckpoint unseen = make(State::Uncollected, 1);
  const SharedCheckpoint reached = make(State::Active, 2);
  SerializableCheckpoints checkpoints;
  for (const auto& checkpoint : {first, unseen, reached}) EXPECT_TRUE(checkpoints.Add(checkpoint));
  // Only the place decides: the same cell and room are refused although the state differs.
  EXPECT_FALSE(checkpoints.Add(make(State::None, 1)));
  EXPECT_EQ(checkpoints.GetSavedState(*make(State::None, 1)), unseen);

  // The checkpoint just reached is spared. The result lists only those that were changed, which
  // leaves out the uncollected one.
  EXPECT_EQ(checkpoints.ResetAll(*reached), std::vector{*first});
  EXPECT_EQ(first->State, State::Inactive);
  EXPECT_EQ(unseen->State, State::Uncollected);
  EXPECT_EQ(reached->State, State::Active);
}

}  // namespace
}  // namespace Drov
