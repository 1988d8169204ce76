/*
 * Spawns particle effects from JSON, advances the engine by frames or seconds and checks how many
 * particles live and where they are. Make builds each effect, optionally as a child of another,
 * and the tests read its state between steps. Thirty frames make half a second here, which the
 * expected counts rest on.
 */
#include "engine/render/effects/particle_system.h"

#include "support/engine_test.h"
#include "support/test_atlas.h"

namespace Engine {
namespace {

class ParticleSystemTest : public Testing::EngineTest {
 protected:
  ParticleSystemTest() { Testing::UseTestAtlas(); }

  // The fields are pasted in after a comma and before the closing braces, so they must be JSON
  // members without braces of their own.
  static ParticleSystem* Make(const std::string& fields, Object* parent = nullptr) {
    return Spawn(R"({"components": {"ParticleSystem": {"sprites": ["red"], )" + fields + "}}}",
                 parent)
        ->Get<ParticleSystem>();
  }
};

TEST_F(ParticleSystemTest, AnEffectIsAliveUntilTheLastParticleOfItsChildrenDies) {
  ParticleSystem* effect =
      Make(R"("playOnAwake": false, "duration": 0.1, "lifetime": 0.2, "bursts": [{"count": 5}])");
  ParticleSystem* smoke =
      Make(R"("playOnAwake": false, "lifetime": 1, "bursts": [{"time": 0.5, "count": 2}])",
           effect->Self());
  // The second round shows that a finished effect can be played again. The smoke bursts at 0.5 s
  // and lives for 1 s, so it is there just after 1.4 s and gone just after 1.6 s, when the next
  // round begins.
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(effect->IsAlive());
    effect->Play();
    Step();
    EXPECT_EQ(effect->ParticleCount(), 5);
    StepSeconds(1.4f);
    EXPECT_EQ(smoke->ParticleCount(), 2);
    EXPECT_TRUE(effect->IsAlive());
    StepSeconds(0.2f);
  }
}

TEST_F(ParticleSystemTest, LoopsKeepTheirRateWithinTheirLimit) {
  // After 2.55 s, a rate of 10 has given about 25 particles, none old enough to die. Prewarming
  // starts at the steady state of 9 s times 10, which is 90, and three bursts of 4 make 12.
  const std::pair<ParticleSystem*, int> cases[] = {
      {Make(R"("loop": true, "lifetime": 9, "rateOverTime": 10)"), 25},
      {Make(R"("loop": true, "lifetime": 9, "rateOverTime": 10, "maxParticles": 7)"), 7},
      {Make(R"("loop": true, "lifetime": 9, "rateOverTime": 10, "emitting": false)"), 0},
      {Make(R"("loop": true, "lifetime": 9, "rateOverTime": 10, "prewarm": true)"), 90},
      {Make(R"("loop": true, "lifetime": 9, "bursts": [{"count": 4}])"), 12}};
  StepSeconds(2.55f);
  for (const auto& [system, count] : cases) EXPECT_NEAR(system->ParticleCount(), count, 1);
}

TEST_F(ParticleSystemTest, OnlyWorldParticlesStayBehindAndPlacingAnEffectIsNoTravel) {
  ParticleSystem* dust = Make(R"("rateOverDistance": 2)");
  ParticleSystem* aura = Make(R"("space": "Local", "bursts": [{"count": 1}])", dust->Self());
  for (float x : {50.0f, 55.0f}) {
    // The jump to 50 comes before the first frame and emits nothing. The next 5 units at 2 per
    // unit give the 10 particles.
    dust->Self()->SetPosition({x, 0});
    Step();
  }
  EXPECT_EQ(dust->ParticleCount(), 10);
  EXPECT_NEAR(dust->Bounds()->min.x, 50, 1);
  EXPECT_NEAR(aura->Bounds()->min.x, 55, 1);
}

TEST_F(ParticleSystemTest, APauseHoldsAllButRealTimeOnesAndNoneDrawsOnTheSharedRandomStream) {
  ParticleSystem* held = Make(R"("rateOverTime": 30)");
  ParticleSystem* running = Make(R"("rateOverTime": 30, "realTime": true)");
  // A copy of the shared generator: if both yield the same next number at the end, no particle
  // drew from it.
  Random before = Random::Shared();
  Time::SetScale(0);
  Step(30);
  Time::SetScale(1);
  EXPECT_EQ(held->ParticleCount(), 0);
  EXPECT_EQ(running->ParticleCount(), 15);
  EXPECT_EQ(Random::Shared().Next(), before.Next());
}

}  // namespace
}  // namespace Engine
