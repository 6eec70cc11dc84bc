/*
 * Drives a whole engine by hand, one Step per frame, and checks what components and objects go
 * through: creation hooks, activation, destruction, fixed steps, scene changes, copying and
 * reparenting. Most scenes come from the small text below, and the order of hooks is read from the
 * trace the Recorders share. Tests clear that trace before the action under test, so the expected
 * lists hold just what that action caused. Raw pointers are used while an object is known to live;
 * a Ref is used where the test asks whether it is gone.
 */
#include "EngineFixture.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Time.h"

using namespace enginetest;
using engine::GameObject;

namespace {

// Four Recorders, of which two wake on load: Page is inactive itself, and Button is held back by
// its parent although its own flag is not cleared.
const char* kScene = R"(
objects:
  - name: Main
    components:
      - type: Recorder
        label: main
  - name: Canvas
    children:
      - name: Page
        active: false
        components: [{type: Recorder, label: page}]
        children:
          - name: Button
            components: [{type: Recorder, label: button}]
      - name: Popup
        components: [{type: Recorder, label: popup}]
)";

}  // namespace

TEST_F(EngineTest, LoadRunsCreationHooksThenNotifiesThenStarts) {
  eng->Scenes().AddScene("First", kScene);
  std::vector<std::string> loaded;
  eng->SceneLoaded.Add(engine::Delegate<const std::string&, const std::string&>::Bind(
      this, "loaded", [&](const std::string& name, const std::string& mode) {
        Trace().push_back("loaded " + name + " " + mode);
        loaded.push_back(name);
      }));
  // The hooks and the notification happen inside this call; Start waits for the first Step.
  eng->LoadFirstScene("First");
  // Inactive objects are not woken; the first scene's notification arrives after the hooks.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"main:Awake", "main:OnEnable", "popup:Awake", "popup:OnEnable",
                                               "loaded First Single"}));
  Trace().clear();
  eng->Step(0.016);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"main:Start", "popup:Start"}));

  Trace().clear();
  GameObject* page = GameObject::Find("Canvas")->FindChild("Page");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(GameObject::Find("Canvas/Page"), nullptr) << "global lookup sees active objects only";
  EXPECT_NE(GameObject::Find("Canvas")->FindChild("Page/Button"), nullptr) << "child lookup finds inactive ones";
  // Activation goes down the tree: the parent finishes Awake and OnEnable before the child begins.
  page->SetActive(true);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"page:Awake", "page:OnEnable", "button:Awake", "button:OnEnable"}));
  EXPECT_EQ(GameObject::Find("Canvas/Page/Button")->Path(), "Canvas/Page/Button");
  Trace().clear();
  page->SetActive(false);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"page:OnDisable", "button:OnDisable"}));
  Trace().clear();
  // Awake does not come again, but Start is still owed, since no frame ran while Page was first
  // active.
  page->SetActive(true);
  eng->Step(0.016);
  // Start runs once, before the first Update, even after a disable/enable round.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"page:OnEnable", "button:OnEnable", "page:Start", "button:Start"}));
}

TEST_F(EngineTest, ComponentDisablesItselfAndStopsUpdating) {
  eng->Scenes().AddScene("First", kScene);
  eng->LoadFirstScene("First");
  auto* main = GameObject::Find("Main")->GetComponent<Recorder>();
  eng->Step(0.016);
  EXPECT_EQ(main->updates, 1) << "Start, then the first Update in the same frame";
  main->SetEnabled(false);
  eng->Step(0.016);
  EXPECT_EQ(main->updates, 1);
  main->SetEnabled(true);
  eng->Step(0.016);
  EXPECT_EQ(main->updates, 2);
}

TEST_F(EngineTest, DestroyIsDeferredAndHandlesGoAbsent) {
  eng->Scenes().AddScene("First", kScene);
  eng->LoadFirstScene("First");
  GameObject* popup = GameObject::Find("Canvas/Popup");
  // Handles to the object and to its component are both watched, because destroying the object
  // must end both.
  engine::Ref<GameObject> handle(popup);
  engine::Ref<Recorder> comp(popup->GetComponent<Recorder>());
  eng->Step(0.016);
  Trace().clear();
  // This only schedules the end; after the next Step the raw pointer must no longer be used.
  engine::Object::Destroy(popup);
  EXPECT_TRUE(handle) << "still present until the end of the frame";
  eng->Step(0.016);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(comp);
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_EQ(GameObject::Find("Canvas/Popup"), nullptr);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"popup:OnDisable", "popup:OnDestroy"}));
  // Page is the child that remains: the destroyed object also leaves its parent's list.
  EXPECT_EQ(GameObject::Find("Canvas")->ChildCount(), 1u);
}

TEST_F(EngineTest, DelayedDestroyWaitsForGameTime) {
  eng->Scenes().AddScene("First", kScene);
  eng->LoadFirstScene("First");
  engine::Ref<GameObject> main(GameObject::Find("Main"));
  // Two steps of 0.02 reach 0.04 s, short of 0.05; the third reaches 0.06 and the object goes.
  engine::Object::Destroy(main.Get(), 0.05f);
  eng->Step(0.02);
  eng->Step(0.02);
  EXPECT_TRUE(main);
  eng->Step(0.02);
  EXPECT_FALSE(main);
}

TEST_F(EngineTest, FixedStepsCatchUpWithinTheFrameCap) {
  eng->Scenes().AddScene("First", kScene);
  eng->LoadFirstScene("First");
  auto* main = GameObject::Find("Main")->GetComponent<Recorder>();
  eng->Step(0.016);  // Start
  const int before = main->fixedUpdates;
  // The counts fit a fixed step of 0.02 s: 0.016 carried over plus 0.1 is 0.116, so five steps
  // with 0.016 left. The next 0.01 makes 0.026, one more step, and the last 0.01 only brings the
  // rest to 0.016.
  eng->Step(0.1);
  EXPECT_EQ(main->fixedUpdates - before, 5);
  eng->Step(0.01);
  eng->Step(0.01);
  EXPECT_EQ(main->fixedUpdates - before, 6) << "the accumulator carries part steps over";
  // A stalled frame of 10 s advances game time by the cap only (1/3 s, so 16 or 17 steps).
  const int mid = main->fixedUpdates;
  eng->Step(10.0);
  EXPECT_GE(main->fixedUpdates - mid, 16);
  EXPECT_LE(main->fixedUpdates - mid, 17);
  EXPECT_NEAR(engine::Time::DeltaTime(), 1.0f / 3.0f, 1e-6);
  // The cap applies to game time; the unscaled value still reports the full 10 s.
  EXPECT_NEAR(engine::Time::UnscaledDeltaTime(), 10.0f, 1e-6);
  // With a scale of zero a frame adds no game time, so the accumulator gains nothing and no fixed
  // step falls due.
  engine::Time::SetTimeScale(0);
  const int frozen = main->fixedUpdates;
  eng->Step(0.1);
  EXPECT_EQ(main->fixedUpdates, frozen);
  EXPECT_EQ(engine::Time::DeltaTime(), 0.0f);
}

TEST_F(EngineTest, PersistentObjectsLiveAcrossLoads) {
  eng->Scenes().AddScene("First", kScene);
  eng->Scenes().AddScene("Second", "objects:\n  - name: Other\n");
  eng->LoadFirstScene("First");
  GameObject* main = GameObject::Find("Main");
  GameObject::DontDestroyOnLoad(main);
  engine::Ref<GameObject> canvas(GameObject::Find("Canvas"));
  std::vector<std::string> loads;
  // Added after the first load, so "Second" is the only name it may collect.
  eng->SceneLoaded.Add(engine::Delegate<const std::string&, const std::string&>::Bind(
      this, "l", [&](const std::string& n, const std::string&) { loads.push_back(n); }));
  eng->LoadScene("Second");
  EXPECT_TRUE(canvas) << "the load happens at the end of the frame";
  eng->Step(0.016);
  EXPECT_FALSE(canvas);
  // The same address is expected: the object itself is carried over, not a copy of it.
  EXPECT_EQ(GameObject::Find("Main"), main);
  EXPECT_NE(GameObject::Find("Other"), nullptr);
  EXPECT_EQ(eng->ActiveSceneName(), "Second");
  EXPECT_EQ(loads, std::vector<std::string>{"Second"});
  // A bad name is reported by the call itself, although a valid load would wait for the end of the
  // frame.
  EXPECT_THROW(eng->LoadScene("Nowhere"), std::runtime_error);
  EXPECT_THROW(eng->LoadScene(""), std::runtime_error);
}

TEST_F(EngineTest, UnknownComponentTypeFailsTheLoadLoudly) {
  // The component is given as a bare name rather than a map with a type, and the message must
  // still say which name was not found.
  eng->Scenes().AddScene("Bad", "objects:\n  - name: A\n    components: [Nope]\n");
  try {
    eng->LoadFirstScene("Bad");
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Nope"), std::string::npos);
  }
}

TEST_F(EngineTest, PrefabsAreDescribedOnceAndOverridden) {
  eng->Scenes().AddPrefab("Popup", "name: Popup\nactive: false\nchildren:\n  - name: Text_Label\n");
  // The first use takes the prefab as described, inactive; the second overrides name and active
  // but still gets the child from the prefab.
  eng->Scenes().AddScene("First", "objects:\n  - name: Canvas\n    children:\n      - prefab: Popup\n"
                                  "      - prefab: Popup\n        name: Popup2\n        active: true\n");
  eng->LoadFirstScene("First");
  GameObject* canvas = GameObject::Find("Canvas");
  ASSERT_EQ(canvas->ChildCount(), 2u);
  EXPECT_FALSE(canvas->Child(0)->ActiveSelf());
  EXPECT_EQ(canvas->Child(1)->Name(), "Popup2");
  // Global lookup passes through active objects only, so finding the label also shows that the
  // override to active took effect.
  EXPECT_NE(GameObject::Find("Canvas/Popup2/Text_Label"), nullptr);
}

TEST_F(EngineTest, CopiesKeepSettingsAndSiblingOrderIsEditable) {
  eng->Scenes().AddScene("First", kScene);
  eng->LoadFirstScene("First");
  GameObject* canvas = GameObject::Find("Canvas");
  GameObject* page = canvas->FindChild("Page");
  // Set on the live object and absent from the scene text, so the copy must be taken from the
  // object's present state.
  page->transform().anchoredPosition = {3, 4};
  GameObject* copy = GameObject::Instantiate(*page, canvas);
  EXPECT_EQ(copy->transform().anchoredPosition, engine::Vector2(3, 4));
  EXPECT_EQ(copy->GetComponent<Recorder>()->label, "page");
  EXPECT_NE(copy->FindChild("Button")->GetComponent<Recorder>(), nullptr);
  // The copy goes to the end, behind Page at 0 and Popup at 1.
  EXPECT_EQ(copy->SiblingIndex(), 2);
  copy->SetAsFirstSibling();
  EXPECT_EQ(canvas->Child(0), copy);
  copy->SetName("Renamed");
  EXPECT_EQ(canvas->FindChild("Renamed"), copy);
}

TEST_F(EngineTest, HookErrorsAreLoggedAndTheFrameGoesOn) {
  // Never registered by name: adding a component by its C++ type does not need the registry.
  struct Thrower : engine::Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  eng->Scenes().AddScene("First", kScene);
  eng->LoadFirstScene("First");
  GameObject::Find("Main")->AddComponent<Thrower>();
  auto* main = GameObject::Find("Main")->GetComponent<Recorder>();
  engine::LogCapture log;
  eng->Step(0.016);
  eng->Step(0.016);
  EXPECT_TRUE(log.Contains("boom"));
  // Both frames reached the Recorder on the same object although its neighbour threw in each of
  // them.
  EXPECT_EQ(main->updates, 2);
}

namespace {
// Frame hooks declared in the ways a game's components declare them.
struct CountsLate : engine::Component {
  int lates = 0;
  void LateUpdate() override { ++lates; }
};
// Declares no hook of its own, so a check limited to the type's own members would miss it.
struct InheritsLate : CountsLate {};
class HidesFixed : public engine::Component {
 public:
  int fixed = 0;

 private:
  // Private here, so it cannot be named from outside the class, yet the engine must still call it
  // through the base.
  void FixedUpdate() override { ++fixed; }
};
struct NoHooks : engine::Component {
  void Start() override {}
};
// Start is not a per-frame hook, so overriding it alone must not count. A wrong answer here stops
// the build instead of failing a test.
static_assert(!engine::HasFrameHooks<NoHooks>);
static_assert(engine::HasFrameHooks<InheritsLate> && engine::HasFrameHooks<HidesFixed>);
}  // namespace

// Only components with a frame hook are visited each frame; one inherited from a base or declared private counts.
TEST_F(EngineTest, FrameHooksAreFoundHoweverTheyAreDeclared) {
  eng->Scenes().AddScene("First", kScene);
  eng->LoadFirstScene("First");
  GameObject* main = GameObject::Find("Main");
  auto* inherited = main->AddComponent<InheritsLate>();
  auto* hidden = main->AddComponent<HidesFixed>();
  main->AddComponent<NoHooks>();
  // No component type is named when copying, so the knowledge of which hooks it has must come from
  // the original.
  auto* copied = GameObject::Instantiate(*GameObject::Find("Canvas/Popup"), nullptr)->GetComponent<Recorder>();
  // Long enough for at least one fixed step, which the check on the private hook relies on.
  eng->Step(0.1);
  EXPECT_EQ(inherited->lates, 1);
  EXPECT_GT(hidden->fixed, 0);
  EXPECT_EQ(copied->updates, 1) << "a copy keeps its type's hooks";
}

TEST_F(EngineTest, ReparentingCanKeepWorldPlacement) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().localEulerAngles.z = 90;
  parent->transform().localScale = {2, 2, 1};
  GameObject* child = GameObject::Create("Child");
  child->transform().localPosition = {10, 4, 0};
  // To stay at (10, 4) under a parent at (10, 0) that is turned by 90 degrees and scaled by 2, the
  // child needs the local position (2, 0), a rotation of -90 and a scale of 0.5.
  child->SetParent(parent, true);
  EXPECT_NEAR(child->transform().Position().x, 10, 1e-4);
  EXPECT_NEAR(child->transform().Position().y, 4, 1e-4);
  EXPECT_FLOAT_EQ(child->transform().WorldRotationZ(), 0);
  EXPECT_FLOAT_EQ(child->transform().LossyScale().x, 1);
  GameObject* other = GameObject::Create("Other");
  other->SetParent(parent);
  EXPECT_FLOAT_EQ(other->transform().WorldRotationZ(), 90) << "without it the local placement is kept";
}

// A poller may take itself off and put another on while the frame runs the list: the frame goes on with the
// list it began, the change counts from the next frame.
TEST_F(EngineTest, PollersChangedDuringAFrameCountFromTheNext) {
  std::vector<std::string> ran;
  int self = 0;
  // The id is known only once this call returns, so the lambda captures the variable by reference
  // and reads it later, during the frame.
  self = eng->AddFramePoller([&] {
    ran.push_back("self");
    eng->RemoveFramePoller(self);
    eng->AddFramePoller([&] { ran.push_back("added"); });
  });
  eng->AddFramePoller([&] { ran.push_back("other"); });
  eng->Step(0.01);
  eng->Step(0.01);
  // Frame one runs "self" and "other"; frame two runs "other" and then the newcomer, which joined
  // at the end.
  EXPECT_EQ(ran, (std::vector<std::string>{"self", "other", "other", "added"}));
}
