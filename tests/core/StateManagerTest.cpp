/*
 * Checks which scenes the state service loads and which state events it raises for a change of
 * application state, in what order and how far apart. StateTrace writes scene loads, state changes
 * and scene changes into one timed list, which the tests compare with an expected sequence. Most
 * changes out of the main menu make a detour: the Loading scene loads, about a second passes, and
 * then the target scene loads and its state is announced. Later tests overlap such changes to show
 * that the newest one wins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainFixture.h"
#include "core/SceneLoader.h"
#include "engine/Engine.h"
#include "core/IDataManager.h"

namespace {

using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::Scene;

// The state's value is the index into the table, so the names must stay in the order of the enum
// and a new state needs its name here.
std::string nameOf(ApplicationState state) {
  static const char* const names[] = {"NONE",    "START_LOADING", "TUTORIAL", "LOADING",        "MAIN_MENU",
                                      "MESSAGE", "TRADE_WHEEL",   "LEGENDS",  "PERSONAL_TRADE", "IFC"};
  return names[static_cast<int>(state)];
}

// Records the state service's two events and the engine's scene loads, in order, with their game
// time. It listens to scene loads ahead of Main, so a load comes before what Main makes of it.
class StateTrace : public coretest::MainTest {
 protected:
  struct Entry {
    std::string what;
    double at;
  };

  void SetUp() override {
    MainTest::SetUp();
    // Anything recorded before the listeners are bound is dropped, so a trace starts with what the
    // test itself causes.
    entries.clear();
    eng->SceneLoaded.Add(engine::Delegate<const std::string&, const std::string&>::Bind(
        this, "trace", [this](const std::string& name, const std::string&) { add("load " + name); }));
    states().AppStateChangeEvent().Add(
        tolvex::ChangeAppState::Bind(this, "trace", [this](ApplicationState s) { add("state " + nameOf(s)); }));
    states().SceneChangeEvent().Add(tolvex::SceneChanged::Bind(this, "trace", [this] { add("scene change"); }));
  }

  void add(const std::string& what) { entries.push_back({what, now()}); }
  std::vector<std::string> trace() const {
    std::vector<std::string> out;
    for (const Entry& e : entries) out.push_back(e.what);
    return out;
  }
  // Returns the time of the first match. A missing entry fails the test but lets it run on with
  // -1, so a later time check may fail as well.
  double timeOf(const std::string& what) const {
    for (const Entry& e : entries)
      if (e.what == what) return e.at;
    ADD_FAILURE() << "no " << what;
    return -1;
  }
  int count(const std::string& what) const {
    int n = 0;
    for (const Entry& e : entries) n += e.what == what;
    return n;
  }

  // Starts on the start-loading road and ends start loading into the main menu.
  void startInMainMenu() {
    // Load(true) is needed because without the flag a change announces its state and loads no
    // scene. The completed tutorial makes the request lead to MainMenu instead of Tutorial. The
    // trace is cleared at the end, so tests see only their own changes.
    start("StartLoading");
    states().Load(true);
    tolvex::MM::DataManager().StorageData().isTutorComplete = true;
    states().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
    run(0.5);
    ASSERT_EQ(eng->ActiveSceneName(), "MainMenu");
    entries.clear();
  }

  std::vector<Entry> entries;
};

TEST_F(StateTrace, StartLoadingEndsDirectlyInTheMainMenuOrTheTutorial) {
  for (bool tutorComplete : {true, false}) {
    SCOPED_TRACE(tutorComplete);
    TearDown();
    SetUp();
    start("StartLoading");
    EXPECT_EQ(trace(), (std::vector<std::string>{"state START_LOADING", "load StartLoading"}));
    entries.clear();
    states().Load(true);
    tolvex::MM::DataManager().StorageData().isTutorComplete = tutorComplete;
    const double asked = now();
    // Both passes ask for the main menu. The saved tutorial flag changes only the scene, and the
    // announced state is MAIN_MENU either way.
    states().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
    EXPECT_TRUE(entries.empty()) << "the state waits for its scene";
    EXPECT_EQ(states().AppState(), ApplicationState::STATE_MAIN_MENU) << "the state changes at the request";
    run(0.5);
    const std::string scene = tutorComplete ? "MainMenu" : "Tutorial";
    EXPECT_EQ(trace(), (std::vector<std::string>{"load " + scene, "state MAIN_MENU"}));
    // The load is delayed by 0.01 s, and two frames of tolerance allow for it landing on a frame
    // boundary.
    EXPECT_NEAR(timeOf("load " + scene) - asked, 0.01, 2.0 / 60);
    EXPECT_EQ(states().Scene(), tutorComplete ? Scene::SCENE_MAIN_MENU : Scene::SCENE_TUTORIAL);
  }
}

TEST_F(StateTrace, DetourThroughTheLoadingScene) {
  startInMainMenu();
  const double asked = now();
  // AppState takes the target at once, while Scene names the loading scene and NeedAsyncSceneLoad
  // keeps the real target for later.
  states().ChangeApplicationState(ApplicationState::STATE_LEGENDS);
  EXPECT_EQ(states().Scene(), Scene::SCENE_LOADING);
  EXPECT_EQ(states().NeedAsyncSceneLoad(), Scene::SCENE_LEGENDS);
  // Half a second falls inside the one-second wait, so the target scene must not have loaded yet.
  run(0.5);
  EXPECT_EQ(trace(), (std::vector<std::string>{"load Loading", "state LOADING"}));
  EXPECT_EQ(states().AppState(), ApplicationState::STATE_LEGENDS) << "the loading page does not change the state";
  EXPECT_EQ(states().PreviousState(), ApplicationState::STATE_MAIN_MENU);
  run(1.0);
  EXPECT_EQ(trace(), (std::vector<std::string>{"load Loading", "state LOADING", "scene change", "load Legends", "state LEGENDS"}));
  const double loadingReady = timeOf("load Loading");
  EXPECT_NEAR(loadingReady - asked, 0.0, 2.0 / 60) << "the loading scene loads at once";
  EXPECT_NEAR(timeOf("scene change") - loadingReady, 1.0, 2.0 / 60);
  EXPECT_NEAR(timeOf("load Legends") - timeOf("scene change"), 0.01, 2.0 / 60);
  EXPECT_EQ(states().PreviousState(), ApplicationState::STATE_MAIN_MENU);
  EXPECT_EQ(states().Scene(), Scene::SCENE_LEGENDS);
}

TEST_F(StateTrace, EachStateReachesItsScene) {
  struct Case {
    ApplicationState state;
    std::vector<std::string> trace;
  };
  // Asking for the main menu while in it still makes the detour, and the message state shares the
  // MainMenu scene. The tutorial loads directly, and the last three states are announced without a
  // load.
  const Case cases[] = {
      {ApplicationState::STATE_MAIN_MENU, {"load Loading", "state LOADING", "scene change", "load MainMenu", "state MAIN_MENU"}},
      {ApplicationState::STATE_MESSAGE, {"load Loading", "state LOADING", "scene change", "load MainMenu", "state MESSAGE"}},
      {ApplicationState::STATE_TRADE_WHEEL, {"load Loading", "state LOADING", "scene change", "load TradeWheel", "state TRADE_WHEEL"}},
      {ApplicationState::STATE_PERSONAL_TRADE,
       {"load Loading", "state LOADING", "scene change", "load PersonalTrade", "state PERSONAL_TRADE"}},
      {ApplicationState::STATE_IFC, {"load Loading", "state LOADING", "scene change", "load IFC", "state IFC"}},
      {ApplicationState::STATE_TUTORIAL, {"load Tutorial", "state TUTORIAL"}},
      {ApplicationState::STATE_START_LOADING, {"state START_LOADING"}},
      {ApplicationState::STATE_LOADING, {"state LOADING"}},
      {ApplicationState::NONE, {"state NONE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c.state));
    TearDown();
    SetUp();
    startInMainMenu();
    states().ChangeApplicationState(c.state);
    // Two seconds outlast a detour of about 1.01 s, so an extra load or event after it would show
    // up in the trace.
    run(2.0);
    EXPECT_EQ(trace(), c.trace);
  }
}

TEST_F(StateTrace, WithTheLoadFlagOffNoSceneLoads) {
  start("StartLoading");
  entries.clear();
  for (ApplicationState state : {ApplicationState::STATE_MAIN_MENU, ApplicationState::STATE_LEGENDS, ApplicationState::STATE_TUTORIAL}) {
    states().ChangeApplicationState(state);
    // With no scene to wait for, the state is announced inside the call, before a frame has run.
    EXPECT_EQ(trace().back(), "state " + nameOf(state));
  }
  run(2.0);
  // Three entries for three changes leave no room for a scene load.
  EXPECT_EQ(entries.size(), 3u);
  EXPECT_EQ(eng->ActiveSceneName(), "StartLoading");
  EXPECT_EQ(states().PreviousState(), ApplicationState::STATE_LEGENDS);
}

// A change while a detour waits in the loading scene goes to its own scene at once; the detour's
// continuation then loads nothing, so the stale target never appears.
TEST_F(StateTrace, AChangeDuringADetourWinsOverItsContinuation) {
  startInMainMenu();
  states().ChangeApplicationState(ApplicationState::STATE_LEGENDS);
  run(0.5);
  states().ChangeApplicationState(ApplicationState::STATE_TRADE_WHEEL);
  // This runs past the moment when the first detour would have continued. The expected trace has
  // neither a second "load Loading" nor a "scene change".
  run(2.0);
  EXPECT_EQ(trace(), (std::vector<std::string>{"load Loading", "state LOADING", "load TradeWheel", "state TRADE_WHEEL"}));
  EXPECT_EQ(count("load Legends"), 0);
  EXPECT_EQ(eng->ActiveSceneName(), "TradeWheel");
  EXPECT_EQ(states().Scene(), Scene::SCENE_TRADE_WHEEL);
}

// Two changes at once, the second while the loading scene is still on its way: the loading scene
// the first asked for is overtaken (with short frames it still arrives, and is ignored), and only
// the second's target is announced, once.
TEST_F(StateTrace, TwoChangesAtOnceAnnounceOnlyTheLater) {
  // A frame of 1/60 s is longer than the 0.01 s load delay, while frames of 0.004 s need three to
  // pass it, which gives the loading scene time to arrive first.
  for (double frame : {1.0 / 60, 0.004}) {
    SCOPED_TRACE(frame);
    TearDown();
    SetUp();
    startInMainMenu();
    states().ChangeApplicationState(ApplicationState::STATE_LEGENDS);
    states().ChangeApplicationState(ApplicationState::STATE_IFC);
    for (double t = 0; t < 2.0; t += frame) eng->Step(frame);
    EXPECT_EQ(count("state IFC"), 1);
    EXPECT_EQ(count("load IFC"), 1);
    EXPECT_EQ(count("load Legends"), 0);
    EXPECT_EQ(count("state LOADING"), 0) << "the loading scene that was overtaken announces nothing";
    EXPECT_EQ(eng->ActiveSceneName(), "IFC");
  }
}

TEST_F(StateTrace, AnEarlierDetoursContinuationDoesNotCutALaterOneShort) {
  startInMainMenu();
  states().ChangeApplicationState(ApplicationState::STATE_LEGENDS);
  run(0.5);
  states().ChangeApplicationState(ApplicationState::STATE_TRADE_WHEEL);
  // The second detour starts about 0.7 s after the first, whose continuation is due at about 1.0 s
  // and so falls inside the second one's wait.
  run(0.2);
  states().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
  run(2.0);
  EXPECT_EQ(trace(), (std::vector<std::string>{"load Loading", "state LOADING", "load TradeWheel", "state TRADE_WHEEL",
                                               "load Loading", "state LOADING", "scene change", "load MainMenu",
                                               "state MAIN_MENU"}));
  // Entry 4 is the second "load Loading"; timeOf() would find the first. The gap is the full
  // one-second wait plus the 0.01 s load delay, where a wait cut short by the first detour would
  // give only about 0.3 s.
  EXPECT_NEAR(timeOf("load MainMenu") - entries[4].at, 1.01, 2.0 / 60);
}

TEST_F(StateTrace, AContinuationOutsideADetourDoesNothing) {
  startInMainMenu();
  // This calls the continuation by hand with no detour waiting. Not even a scene change may be
  // recorded.
  states().ChangeLoadScene();
  run(1.0);
  EXPECT_TRUE(entries.empty());
  EXPECT_EQ(states().Scene(), Scene::SCENE_MAIN_MENU);
}

TEST_F(StateTrace, TheLaterOfTwoDelayedLoadsWinsAndLoadsOnce) {
  startInMainMenu();
  tolvex::SceneLoader::AsyncLoadScene("Legends");
  // The pause is half of the 0.01 s delay, so the first load should still be waiting when the
  // second replaces it.
  run(0.005);
  tolvex::SceneLoader::AsyncLoadScene("TradeWheel");
  EXPECT_EQ(tolvex::SceneLoader::NameScene(), "TradeWheel");
  run(0.5);
  EXPECT_EQ(count("load Legends"), 0);
  EXPECT_EQ(count("load TradeWheel"), 1);

  // An immediate load also replaces a delayed one that still waits.
  entries.clear();
  tolvex::SceneLoader::AsyncLoadScene("IFC");
  tolvex::SceneLoader::LoadScene("Loading");
  run(0.5);
  EXPECT_EQ(count("load IFC"), 0);
  EXPECT_EQ(count("load Loading"), 1);
}

TEST_F(StateTrace, SceneNamesAndProgress) {
  EXPECT_EQ(tolvex::SceneLoader::GetSceneName(Scene::SCENE_PERSONAL_TRADE), "PersonalTrade");
  // A scene without a name and a value outside the enum both give an empty string.
  EXPECT_EQ(tolvex::SceneLoader::GetSceneName(Scene::SCENE_ADMIN), "");
  EXPECT_EQ(tolvex::SceneLoader::GetSceneName(static_cast<Scene>(77)), "");
  startInMainMenu();
  states().ChangeApplicationState(ApplicationState::STATE_IFC);
  // 90 frames make 1.5 s, which covers the whole detour, and the progress stays at zero
  // throughout.
  for (int i = 0; i < 90; ++i) {
    run(1.0 / 60);
    EXPECT_EQ(states().GetAsyncProgress(), 0.0f);
  }
}

}  // namespace
