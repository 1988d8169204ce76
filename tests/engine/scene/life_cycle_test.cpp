/*
 * Follows objects and components from creation to destruction, through scene loads, events,
 * reparenting and templates. A test component writes its hooks to one shared list in the order
 * they run, and the tests step the engine and then take that list, which empties it. The fixture
 * registers the component type first, so that JSON can name it.
 */
#include "engine/base/event.h"
#include "engine/scene/actions.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/pack.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> calls;

struct Probe : Component {
  // Names what JSON may set or call. The member is called other because friend is a C++ keyword.
  static void Describe(Fields<Probe>& fields) {
    fields.Add("health", &Probe::health)
        .Add("damage", &Probe::damage)
        .Add("friend", &Probe::other)
        .Add("onUpdate", &Probe::onUpdate)
        .Action("Hurt", &Probe::Hurt);
  }

  void Note(const char* hook) { calls.push_back(Name() + "." + hook); }
  void Hurt(int amount) { health -= amount; }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  // The invocation comes last because a callback may destroy this very component, so no member is
  // touched after it.
  void Update() override {
    Note("Update");
    onUpdate.Invoke();
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  int health = 0;
  int damage = 0;
  Handle<Probe> other;
  Actions onUpdate;
};

class LifeCycle : public Testing::EngineTest {
 protected:
  LifeCycle() { ComponentTable::Add<Probe>("Probe"); }

  // Taking the list leaves it empty, so each check sees only the hooks since the one before.
  static std::vector<std::string> Calls() { return std::exchange(calls, {}); }
  static Probe* Make(const char* name, Object* parent = nullptr) {
    return Object::Create(name, parent)->Add<Probe>();
  }
};

TEST_F(LifeCycle, SceneWakesInFileOrderAndStartsBeforeUpdating) {
  // The reference to c stands before c itself, so it can only be resolved once the later object
  // exists.
  Assets::Override("scenes/A.json", R"({"objects": [
    {"name": "a", "components": {"Probe": {"friend": "#c"}}, "children": [
      {"name": "off", "active": false, "components": {"Probe": {}}},
      {"name": "b", "components": {"Probe": {"enabled": false}}}]},
    {"name": "c", "components": {"Probe": {}}}]})");
  Scenes::Load("A");
  Step();
  // An inactive object gets no hook at all, while a disabled component on an active object still
  // gets Awake, but not OnEnable, Start or Update.
  EXPECT_THAT(Calls(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "c.Awake", "c.OnEnable",
                                   "a.Start", "c.Start", "a.Update", "c.Update"));
  EXPECT_EQ(World::Find<Probe>()->other->Name(), "c");

  // Activation wakes the component at once, without a frame in between; Start is still to come.
  World::FindNamed("a")->Find("off")->SetActive(true);
  EXPECT_THAT(Calls(), ElementsAre("off.Awake", "off.OnEnable"));
}

TEST_F(LifeCycle, HeldSceneWaitsAndSparesPersistentObjects) {
  Assets::Override("scenes/B.json", R"({"objects": [{"name": "new"}]})");
  const Handle<Probe> kept = Make("kept", Object::Create("parent"));
  const Handle<Probe> dropped = Make("dropped");
  kept->Self()->SurviveSceneLoads();

  const auto load = Scenes::LoadInBackground("B");
  Step(3);
  // Three frames pass and the loaded scene still waits, with the old objects alive, until
  // activation is allowed.
  EXPECT_EQ(load->Progress(), SceneLoad::kReady);
  EXPECT_TRUE(dropped);

  load->AllowActivation();
  Step();
  EXPECT_TRUE(load->IsDone() && kept && !dropped);
  // The two are the kept object and the new one: the parent went with the old scene although its
  // child survived.
  EXPECT_EQ(World::ObjectCount(), 2);

  Scenes::Load("B", Scenes::Mode::Additive);
  Step();
  // An additive load removes nothing, so a second object from B joins the two.
  EXPECT_EQ(World::ObjectCount(), 3);
}

TEST_F(LifeCycle, CallbacksMayDestroyThemselvesAndOthers) {
  Probe* first = Make("first");
  const Handle<Probe> second = Make("second");
  const Handle<Probe> third = Make("third");
  // Runs inside the first object's Update. The second dies at once and is never updated, while the
  // third is only marked and lives until the frame ends.
  first->onUpdate.Add(nullptr, [=] {
    first->Self()->DestroyNow();
    second->Self()->DestroyNow();
    third->Self()->Destroy();
    EXPECT_TRUE(!second && third);
    // Drops the log so far, leaving only what happens after the callback for the check below.
    Calls();
  });
  Step();
  EXPECT_THAT(Calls(), ElementsAre("third.Update", "third.OnDisable", "third.OnDestroy"));
  // Should the new object take over the place of a dead one, the old handles must still read as
  // empty.
  Make("reuses a slot");
  EXPECT_FALSE(second || third);
}

TEST_F(LifeCycle, EventToleratesSubscribersThatComeGoAndDie) {
  Event<int> event;
  Probe *a = Make("a"), *dies = Make("dies"), *leaves = Make("leaves"), *late = Make("late");
  // Changes the list of subscribers in the middle of a raise: those removed or destroyed here come
  // later in line and must not be called.
  event.Subscribe(a, [&](int) {
    event.Unsubscribe(a);
    event.Unsubscribe(leaves);
    event.Subscribe(late, &Probe::Hurt);
    dies->Self()->DestroyNow();
  });
  event.Subscribe(dies, &Probe::Hurt);
  event.Subscribe(leaves, &Probe::Hurt);
  event.Raise(1);
  event.Raise(10);
  EXPECT_EQ(dies->health + leaves->health, 0);
  // A total of -11 would mean that a subscriber added during the first raise had already received
  // its 1.
  EXPECT_EQ(late->health, -10);
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPlacement) {
  // Rotation and a mirroring scale together make the conversion to local values more than a
  // subtraction.
  Object* parent = Spawn(R"({"position": [2, 1], "rotation": 90, "scale": [-2, 2]})");
  Object* child = Spawn(R"({"position": [5, 5], "rotation": 30})");
  // Comparing a point off the child's origin catches a wrong rotation or scale, which its position
  // alone would not show.
  const Vec2 corner = child->ToWorld().Point({1, 1});
  child->SetParent(parent);
  EXPECT_LT(Distance(child->ToWorld().Point({1, 1}), corner), 1e-4f);
  parent->SetLocalPosition({3, 1});
  EXPECT_LT(Distance(child->Position(), {6, 5}), 1e-4f);
}

TEST_F(LifeCycle, TemplateOverridesWhatItExtends) {
  // Tank changes health, keeps the inherited damage, removes the component from its Arm with null,
  // and nests a whole Base as a further child.
  Define("Base", R"({"components": {"Probe": {"health": 2, "damage": 1}}, "children": [
    {"name": "Arm", "position": [1, 0], "components": {"Probe": {}}}]})");
  Object* tank = Define("kinds/Tank", R"({"extends": "Base",
    "components": {"Probe": {"health": 6, "onUpdate": {"call": "Probe.Hurt", "with": 2}}},
    "children": [{"name": "Arm", "components": {"Probe": null}}, {"extends": "Base"}]})")
                     .Instantiate();
  Step();
  EXPECT_EQ(tank->Name(), "Tank");
  // The override sets 6 and the action takes 2 in the one update, which leaves 4.
  EXPECT_EQ(tank->Get<Probe>()->health, 4);
  EXPECT_EQ(tank->Get<Probe>()->damage, 1);
  EXPECT_EQ(tank->Find("Arm")->LocalPosition().x, 1);
  EXPECT_FALSE(tank->Find("Arm")->Get<Probe>());
  // The nested Base has an Arm of its own, which the null given for the outer Arm does not affect.
  EXPECT_TRUE(tank->Find("Base/Arm")->Get<Probe>());
}

TEST_F(LifeCycle, BrokenTemplateNamesFileAndPlaceAndLeavesNothing) {
  const std::pair<std::string, const char*> cases[] = {
      {"{\n\"name\" 1}", "line 2"},
      {std::string(5000, '['), "nested too deeply"},
      {R"({"extends": "Broken"})", "/extends: a template must extend another"},
      {R"({"children": [{"extends": "Nothing"}]})", "/children/0/extends: no open pack"},
      {R"({"children": [{"name": "Arm", "components": {"Prob": {}}}]})", "/Arm: unknown component"},
      {R"({"components": {"Probe": {"helth": 1}}})", "/Probe: unknown field \"helth\""},
      {R"({"components": {"Probe": {"health": 1.5}}})", "/Probe/health: expected a whole number"},
      {R"({"components": {"Probe": {"friend": "Leg"}}})", "/Probe/friend: there is no object"},
      {R"({"components": {"Probe": {"onUpdate": "Probe.Heal"}}})", "no action \"Probe.Heal\""},
  };
  for (const auto& broken : cases) {
    // The message must begin with the template's name and also say where in it the mistake lies,
    // by line or by path.
    EXPECT_THAT(ErrorOf([&] { Define("Broken", broken.first).Instantiate(); }),
                AllOf(testing::StartsWith("Broken"), HasSubstr(broken.second)));
  }
  // A failed template leaves no half-built objects, and no hook has run by the time the mistake is
  // found.
  EXPECT_EQ(World::ObjectCount(), 0);
  EXPECT_THAT(Calls(), ElementsAre());
}

}  // namespace
}  // namespace Engine
