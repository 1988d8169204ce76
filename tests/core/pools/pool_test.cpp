/*
 * Checks the order in which a pool hands out its objects, how it fills and grows, and how pools
 * are found by key.
 */
#include "core/pools/pool_dictionary.h"
#include "support/engine_test.h"

namespace Drov {
namespace {

class Pools : public Testing::EngineTest {
 protected:
  static PoolSystem* MakePool(const std::string& fields) {
    Engine::ComponentTable::Add<PoolSystem>("PoolSystem");
    Define("Item", "{}");
    return Spawn(R"({"components": {"PoolSystem": {"objType": "Item", "poolType": "OMNI", )" +
                 fields + "}}}")
        ->Get<PoolSystem>();
  }
};

TEST_F(Pools, ProbeInACircleSkippingTheLastHandedOutAndGrow) {
  PoolSystem* pool = MakePool(R"("size": 3)");
  const PoolList& list = pool->GetList();
  // The search starts behind index 0, which therefore comes last.
  for (const int expected : {1, 2, 0}) EXPECT_EQ(pool->GetObject(), list[expected]);
  pool->ReturnObjectToPool(list[0]);
  // Object 0 is free again but was the last handed out, so it is skipped; 1 and 2 are in use, and
  // the pool grows to 4.
  EXPECT_TRUE(pool->GetObject()->ActiveSelf());
  ASSERT_EQ(list.size(), 4u);

  pool->ResetPool();
  EXPECT_TRUE(!list[2]->ActiveSelf() && list[3]->ActiveSelf());
}

TEST_F(Pools, SplitPoolFillsOverFramesAndCanBeResetMeanwhile) {
  PoolSystem* pool = MakePool(R"("size": 5, "splitInitialization": true)");
  // Two objects are added per step, so a size of 5 ends at 6 and stays there.
  for (const std::size_t expected : {0, 2, 4, 6, 6}) {
    pool->ResetPool();
    EXPECT_EQ(pool->GetList().size(), expected);
    Step();
  }
}

TEST_F(Pools, LastPoolOfAKeyAnswersAndAMissingOneIsLogged) {
  MakePool(R"("size": 1)");
  PoolSystem* last = MakePool(R"("size": 2)");
  EXPECT_EQ(PoolDictionary::GetInstance(PoolMap::OMNI), last);
  EXPECT_EQ(PoolDictionary::GetPoolObject(PoolMap::TURRET), nullptr);
  EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("no pool TURRET")));
}

}  // namespace
}  // namespace Drov
