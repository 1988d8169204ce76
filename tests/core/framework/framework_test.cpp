/*
 * Checks the base that the game's components share: singletons, delayed calls, loggers and JSON
 * parsing on a worker. `Manager` counts how often it is registered and dismissed, and `EarlyBird`
 * looks it up while waking.
 */
#include "core/framework/singleton.h"
#include "core/framework/zor_json_convert.h"
#include "support/engine_test.h"

namespace {

using Engine::Object;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

struct Manager : Singleton<Manager> {
  void SingletonAwake() override { ++registrations; }
  void SingletonOnDestroy() override { ++farewells; }

  // Nothing here sets these counts back, so the exact figures that the tests expect hold for a
  // fresh process.
  static inline int registrations = 0;
  static inline int farewells = 0;
};

struct EarlyBird : BaseComponent {
  // -1 tells that no manager was found, as opposed to one found but not yet registered, which
  // would give 0.
  void Awake() override { registrationsSeen = Manager::Instance() ? Manager::registrations : -1; }
  int registrationsSeen = 0;
};

struct Record {
  static void Describe(Engine::Fields<Record>& fields) { fields.Add("size", &Record::size); }
  int size = 0;
};

class Framework : public Testing::EngineTest {
 protected:
  Framework() {
    Engine::ComponentTable::Add<Manager>("Manager");
    Engine::ComponentTable::Add<EarlyBird>("EarlyBird");
  }
};

TEST_F(Framework, SecondManagerDestroysItselfAndTheFirstStays) {
  EXPECT_EQ(Manager::Instance(), nullptr);
  Manager* first = Object::Create("first")->Add<Manager>();
  const Engine::Handle<Manager> second = Object::Create("second")->Add<Manager>();
  EXPECT_EQ(Manager::Instance(), first);
  // The surplus manager is still there until the step; afterwards its handle is empty. It was
  // never registered, so it says no farewell either.
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(Manager::registrations, 1);
  EXPECT_EQ(Manager::farewells, 0);

  first->Self()->DestroyNow();
  EXPECT_EQ(Manager::farewells, 1);
  EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(Framework, LookupBeforeWakingRegistersOnce) {
  // `EarlyBird` is listed first and asks for the manager before that has woken. The lookup must
  // register it, and its own waking must not do so again.
  const Object* root = Spawn(R"({"components": {"EarlyBird": {}, "Manager": {}}})");
  EXPECT_EQ(root->Get<EarlyBird>()->registrationsSeen, 1);
  EXPECT_EQ(Manager::registrations, 1);
}

TEST_F(Framework, DelayedCallsShareTagsAndDieWithTheirComponent) {
  auto* a = Object::Create("a")->Add<BaseComponent>();
  auto* b = Object::Create("b")->Add<BaseComponent>();
  std::string fired;
  a->Invoke([&] { fired += "cancelled "; }, 0.1f, "tag");
  b->Invoke([&] { fired += "orphan "; }, 0.1f);
  a->Invoke([&] { fired += "game "; }, 0.1f);
  a->InvokeUnscaledTime([&] { fired += "real "; }, 0.2f);
  a->InvokeUnscaledTime([&] { fired += "now "; }, 0);
  // The call with this tag was made on `a`, yet `b` can cancel it.
  b->CancelInvoke("tag");
  b->Self()->Destroy();
  // An inactive object still gets its delayed calls; only a destroyed one loses them.
  a->Self()->SetActive(false);

  // While game time stands still only the unscaled calls fire, first the one without delay and
  // then the one after 0.2 seconds. The scaled call waits until the scale is 1 again.
  Engine::Time::SetScale(0);
  StepSeconds(1);
  Engine::Time::SetScale(1);
  StepSeconds(1);
  EXPECT_EQ(fired, "now real game ");
}

TEST_F(Framework, LoggersWriteTheirPrefixAndLevel) {
  ZorLog<Record>().Warning("{1} of {0}", 3, "two");
  // Without arguments the text is not formatted, so the braces stay as they are.
  ZorLog<>::Error("plain {0}");
  ZorLog<>::Debug("where", 1);
  EXPECT_THAT(log, ElementsAre("Record - [WARNING] - two of 3", " - [ERROR] - plain {0}",
                               testing::MatchesRegex(R"(\[.+\..*\] - \[DEBUG\] - where)")));
}

TEST_F(Framework, JsonFailureOnTheWorkerIsLoggedAndCompletesNothing) {
  int size = 0;
  const std::function<void(Record)> store = [&size](Record record) { size += record.size; };
  // The unknown field is passed over and the size still arrives. The broken text below never
  // reaches `store`, so the sum stays at 4.
  ZorJsonConvert::DeserializeAsync(R"({"size": 4, "unknown": []})", store);
  ZorJsonConvert::DeserializeAsync("{oops", store, "texts");
  Step();
  EXPECT_EQ(size, 4);
  EXPECT_THAT(log, Contains(StartsWith("ZorJsonConvert - [ERROR] - texts: ")));
}

}  // namespace
