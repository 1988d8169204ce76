/*
 * Drives an animator through graphs written inline and checks the pose, the current state and the
 * events that come out. Every graph is stored under one asset name and put on a small rig, whose
 * listener records the marks that events send. Time moves either by a direct advance or by engine
 * steps, of which 60 make a second. The last test only checks graphs and reads the error messages.
 */
#include "engine/animation/animator.h"

#include "engine/storage/pack.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The actions described here are the names that a graph's events can call. A name that is not
// among them is reported when the graph is checked.
struct Listener : Component {
  static void Describe(Fields<Listener>& fields) {
    fields.Action<int>("Mark", [](Listener& self, int mark) { self.marks.push_back(mark); })
        .Action("Vanish", [](Listener& self) { self.Self()->DestroyNow(); });
  }

  std::vector<int> marks;
};

class Animators : public Testing::EngineTest {
 protected:
  // The rig's definition names this component, so it has to be in the table before the first rig
  // is defined.
  Animators() { ComponentTable::Add<Listener>("Listener"); }

  static Template Rig(std::string graph) {
    Assets::Override("animators/test.json", std::move(graph));
    return Define("Rig", R"({"components": {"Listener": {}, "Animator": {"graph": "test"}},
      "children": [{"name": "Arm", "position": [1, 0]}, {"name": "Sword", "active": false}]})");
  }
  void Use(std::string graph) {
    rig = Rig(std::move(graph)).Instantiate();
    animator = rig->Get<Animator>();
  }
  // Hands over the marks and empties the list, so a second call returns only what has been
  // recorded since.
  std::vector<int> Marks() { return std::exchange(rig->Get<Listener>()->marks, {}); }

  Object* rig = nullptr;
  Animator* animator = nullptr;
};

// The clip is one second long, set by its last event. In 2.5 seconds it runs through twice and
// then to the middle, and a single large step must report the same eight marks as 150 small ones.
TEST_F(Animators, EventsFireExactlyOnceWhateverTheStep) {
  for (const int steps : {1, 7, 150}) {
    Use(R"({"states": {"spin": {"loop": true,
      "events": [[0, "Mark", 1], [0.5, "Mark", 2], [1, "Mark", 3]]}}})");
    for (int i = 0; i < steps; ++i) animator->Advance(2.5f / steps);
    EXPECT_THAT(Marks(), ElementsAre(1, 2, 3, 1, 2, 3, 1, 2)) << steps << " steps";
  }
}

// After 15 frames, a quarter of a second, the rotation has gone from 100 down to 75. The events
// come in reverse order, and the clip stops at its start and does not fire them again.
TEST_F(Animators, NegativeSpeedPlaysBackwards) {
  Use(R"({"states": {"open": {"tracks": {"Arm:rotation": [[0, 0], [1, 100, "Linear"]]},
    "events": [[0, "Mark", 1], [0.5, "Mark", 2], [1, "Mark", 3]]}}})");
  animator->SetSpeed(-1);
  animator->Play("open", 1);
  Step(15);
  EXPECT_NEAR(rig->Find("Arm")->LocalRotation(), 75, 0.01f);
  Step(100);
  EXPECT_THAT(Marks(), ElementsAre(3, 2, 1));
}

TEST_F(Animators, AParameterMaySetAStatesSpeed) {
  Use(R"({"parameters": {"direction": "Float"}, "states": {"open": {"speedParameter": "direction",
    "tracks": {"Arm:rotation": [[0, 0], [1, 100, "Linear"]]}}}})");
  // Each case goes on from where the last one stopped, so the order matters: speed 0 stays at 0,
  // speed 2 reaches 50 in a quarter of a second, and speed -1 takes 25 of that back.
  for (const auto& [direction, rotation] : {std::pair{0, 0}, {2, 50}, {-1, 25}}) {
    animator->SetInt("direction", direction);
    Step(15);
    EXPECT_NEAR(rig->Find("Arm")->LocalRotation(), rotation, 0.01f);
  }
}

TEST_F(Animators, TriggerPlaysAClipOnceAndThePoseReturnsToRest) {
  Use(R"({"parameters": {"swing": "Trigger", "armed": "Bool"},
    "states": {"idle": {}, "swing": {"length": 0.5, "events": [[0.5, "Mark", 1]],
      "tracks": {"Arm:+position": [[0, [0, 2]]], "Sword:active": [[0, true]]}}},
    "transitions": [{"from": "*", "to": "swing", "when": {"swing": true, "armed": true}},
                    {"from": "swing", "to": "idle", "blend": 0.1}]})");
  // The trigger alone does not meet the condition, which also asks for the Bool. It stays set, so
  // arming the rig later starts the swing without a second trigger.
  animator->SetTrigger("swing");
  Step();
  EXPECT_EQ(animator->CurrentState(), "idle");

  animator->SetBool("armed", true);
  Step();
  // The plus sign in the track's name adds the offset (0, 2) to the resting position (1, 0).
  EXPECT_EQ(rig->Find("Arm")->LocalPosition(), (Vec2{1, 2}));
  EXPECT_TRUE(rig->Find("Sword")->ActiveSelf());

  // These make 33 frames since the swing began. The clip takes 30 and the blend 6, so the blend is
  // half done and half of the offset is left.
  Step(32);
  EXPECT_NEAR(rig->Find("Arm")->LocalPosition().y, 1, 0.01f);
  Step(60);
  EXPECT_THAT(Marks(), ElementsAre(1));
  EXPECT_EQ(rig->Find("Arm")->LocalPosition(), (Vec2{1, 0}));
  EXPECT_FALSE(rig->Find("Sword")->ActiveSelf());
}

// A time scale of zero holds back the default clock only. On the real clock 30 frames are half a
// second, well past the event at 0.1.
TEST_F(Animators, OnlyTheRealClockRunsWhileTimeStandsStill) {
  Use(R"({"states": {"a": {"events": [[0.1, "Mark", 1]]}}})");
  Time::SetScale(0);
  Step(30);
  EXPECT_THAT(Marks(), ElementsAre());
  animator->SetClock(Clock::Real);
  Step(30);
  EXPECT_THAT(Marks(), ElementsAre(1));
}

// Both events are due at the same moment of one advance. The first destroys the object, so the
// second must not be called any more.
TEST_F(Animators, AnEventMayDestroyItsAnimator) {
  Use(R"({"states": {"a": {"events": [[0, "Vanish"], [0, "Mark", 1]]}}})");
  animator->Advance(1);
  EXPECT_THAT(Marks(), ElementsAre());
}

TEST_F(Animators, BrokenGraphNamesFileAndPlace) {
  // The graph is stored as "test", so the first case extends itself. In the third the rig has an
  // Arm but no Leg, so the track finds nothing to move.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"extends": "test"})", "animators/test.json: animators extend each other"},
      {R"({"states": {"a": {"tracks": {"Arm:size": [[0, 1]]}}}})",
       "animators/test.json at /states/a/tracks/Arm:size: \"size\" cannot be animated"},
      {R"({"states": {"a": {"tracks": {"Leg:scale": [[0, 1]]}}}})", "the track \"Leg:scale\""},
      {R"({"states": {"a": {"events": [[0, "Bark"]]}}})", "nothing answers the event \"Bark\""},
      {R"({"states": {"a": {"events": [[0, "Mark", "x"]]}}})", "event \"Mark\": expected a number"},
      {R"({"states": {"a": {}}, "transitions": [{"from": "a", "to": "b"}]})",
       "/transitions/0/to: there is no state \"b\""},
  };
  for (const auto& broken : cases) {
    // Checking the template is enough to get the message, and no rig has to be instantiated.
    EXPECT_THAT(ErrorOf([&] { Rig(broken.first).Check(); }), HasSubstr(broken.second));
  }
}

}  // namespace
}  // namespace Engine
