/*
 * Starts Main in scenes built from short YAML texts and checks what its startup does: which
 * application state it enters and when, which scenes it loads, which settings it publishes and
 * which engine events it passes on to the services. Time moves only through run, so delays are
 * measured exactly on both sides of their deadline. Tests that loop over several cases call
 * TearDown and SetUp themselves, because Main, the settings and the services are reached through
 * statics and would otherwise carry over from one case to the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MainFixture.h"
#include "content/SpriteContainer.h"
#include "core/GameClient.h"
#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "core/IDataManager.h"
#include "core/ITimerManager.h"

namespace {

using coretest::MainTest;
using tolvex::Main;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::Scene;

struct Road {
  const char* scene;
  Scene sceneValue;
  ApplicationState firstState;
  double delay;
  bool setsSceneAndLoad;  // the delayed roads set Scene to the start scene and the Load flag at once
};

class StartRoads : public MainTest, public ::testing::WithParamInterface<Road> {};

TEST_P(StartRoads, EnterTheFirstStateOnTime) {
  const Road road = GetParam();
  std::vector<std::pair<ApplicationState, double>> announced;
  // Subscribed before start, because the roads without a delay announce their state during the
  // start itself and a later listener would miss it.
  states().AppStateChangeEvent().Add(tolvex::ChangeAppState::Bind(
      this, "record", [&](ApplicationState state) { announced.emplace_back(state, now()); }));

  start(road.scene);
  EXPECT_EQ(states().Load(), road.setsSceneAndLoad);
  // On a road without a delay Scene reads SCENE_START_LOADING even when the running scene is
  // Loading, so Scene can't be used there to tell where the game began.
  EXPECT_EQ(states().Scene(), road.setsSceneAndLoad ? road.sceneValue : Scene::SCENE_START_LOADING);
  EXPECT_TRUE(engine::GameObject::Find("Main")->LivesAcrossLoads());

  if (road.delay == 0) {
    EXPECT_EQ(states().AppState(), road.firstState);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].first, road.firstState);
    run(3.0);
    EXPECT_EQ(announced.size(), 1u) << "nothing moves on from the first state by itself";
    return;
  }
  // The two runs bracket the deadline. With a delay of 5 the state is still NONE at 4.95 seconds
  // and has changed at 5.05.
  run(road.delay - 0.05);
  EXPECT_EQ(states().AppState(), ApplicationState::NONE);
  EXPECT_TRUE(announced.empty()) << "the start scene's own load announces nothing";
  run(0.1);
  EXPECT_EQ(states().AppState(), road.firstState);
  // A previous state of NONE proves that the road went straight to its first state, with no other
  // state in between.
  EXPECT_EQ(states().PreviousState(), ApplicationState::NONE);
}

INSTANTIATE_TEST_SUITE_P(
    Main, StartRoads,
    ::testing::Values(Road{"StartLoading", Scene::SCENE_START_LOADING, ApplicationState::STATE_START_LOADING, 0, false},
                      Road{"Loading", Scene::SCENE_LOADING, ApplicationState::STATE_LOADING, 0, false},
                      Road{"Tutorial", Scene::SCENE_TUTORIAL, ApplicationState::STATE_TUTORIAL, 1, true},
                      Road{"MainMenu", Scene::SCENE_MAIN_MENU, ApplicationState::STATE_MAIN_MENU, 1, true},
                      Road{"PersonalTrade", Scene::SCENE_PERSONAL_TRADE, ApplicationState::STATE_PERSONAL_TRADE, 1, true},
                      Road{"IFC", Scene::SCENE_IFC, ApplicationState::STATE_IFC, 5, true}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST_F(MainTest, ScenesWithoutARoadStartNothing) {
  eng->Scenes().AddScene("Admin", sceneYaml("SCENE_ADMIN"));
  eng->Scenes().AddScene("Server", sceneYaml("SCENE_SERVER"));
  // A scene value given as a bare number stands beside the named ones, to show that a value
  // without a road is ignored and does not fail the start.
  eng->Scenes().AddScene("Unnumbered", sceneYaml("42"));
  for (const char* scene : {"TradeWheel", "Legends", "Admin", "Server", "Unnumbered"}) {
    SCOPED_TRACE(scene);
    start(scene);
    // Six seconds outlast the longest delay of any road, which is 5, so a delayed start would have
    // shown itself by now.
    run(6.0);
    EXPECT_EQ(tolvex::GameClient::Existing(), nullptr) << "no service is created or started";
    EXPECT_FALSE(engine::GameObject::Find("Main")->LivesAcrossLoads());
    EXPECT_TRUE(http->Requests().empty());
    EXPECT_EQ(Main::Instance(), engine::GameObject::Find("Main")->GetComponent<Main>());
  }
}

TEST_F(MainTest, DelayedRoadsLoadTheirSceneAgain) {
  struct Case {
    const char* scene;
    std::vector<std::string> loads;
  };
  // Tutorial is loaded again directly, whereas MainMenu and IFC pass through Loading first. The
  // order of the names matters, since the lists are compared element by element.
  for (const Case& c : {Case{"Tutorial", {"Tutorial"}}, Case{"MainMenu", {"Loading", "MainMenu"}},
                        Case{"IFC", {"Loading", "IFC"}}}) {
    SCOPED_TRACE(c.scene);
    TearDown();
    SetUp();
    std::vector<std::string> loads;
    start(c.scene);
    // Added after start, so the first load of the scene is not recorded and the list holds only
    // the loads that the road itself asks for.
    eng->SceneLoaded.Add(engine::Delegate<const std::string&, const std::string&>::Bind(
        this, "loads", [&](const std::string& name, const std::string&) { loads.push_back(name); }));
    // Eight seconds cover the 5 second delay of IFC and leave time for both of its loads.
    run(8.0);
    EXPECT_EQ(loads, c.loads);
    EXPECT_EQ(engine::Engine::Current().ActiveSceneName(), c.scene);
  }
}

TEST_F(MainTest, SecondMainDestroysItselfAndTouchesNothing) {
  // The settings of this second Main differ from the defaults on purpose: if it copied them,
  // useDebug would be true and the client version "9.9" in the checks below.
  eng->Scenes().AddScene("MainMenu", sceneYaml("SCENE_MAIN_MENU", "        useDebug: true\n        clientVersion: \"9.9\"\n"));
  start("StartLoading");
  Main* first = Main::Instance();
  states().Load(true);
  tolvex::MM::DataManager().StorageData().isTutorComplete = true;
  states().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
  // Long enough for the scene to change but too short for the duplicate to be gone, so both
  // objects can be counted. The further 0.07 seconds below take it past its destruction.
  run(0.05);
  ASSERT_EQ(engine::Engine::Current().ActiveSceneName(), "MainMenu");

  auto mains = [] {
    int count = 0;
    // Looks at root objects only and leaves out those already marked as destroyed, so the count
    // drops as soon as the duplicate is destroyed.
    for (const auto& root : engine::Engine::Current().Roots())
      if (!root->IsDestroyed() && root->GetComponent<Main>() != nullptr) ++count;
    return count;
  };
  EXPECT_EQ(mains(), 2);
  EXPECT_EQ(Main::Instance(), first);
  EXPECT_FALSE(tolvex::GameSettings::Current().useDebug) << "the second copies no settings";
  EXPECT_EQ(Main::ClientVersion(), "");
  EXPECT_EQ(states().AppState(), ApplicationState::STATE_MAIN_MENU) << "and starts no services again";
  run(0.07);
  EXPECT_EQ(mains(), 1);
  EXPECT_EQ(Main::Instance(), first);
  // One subscriber means the first Main alone listens for loaded scenes. A second one would leave
  // a callback into a destroyed object or handle each load twice.
  EXPECT_EQ(engine::Engine::Current().SceneLoaded.Count(), 1u) << "the second never subscribed";
}

TEST_F(MainTest, CopiesItsSettingsAndTheServerAddressOnlyWithAServer) {
  // ServerIP and AdminMail hold keys, not addresses. Main looks them up in the hosts and
  // adminMails tables, so Office4 has to turn into the address listed under that name.
  const std::string settings =
      "        ServerIP: Office4\n"
      "        AdminMail: DremvaleSupport\n"
      "        port: 4321\n"
      "        clientVersion: \"2.5\"\n"
      "        GooglePlayLink: https://store.test/app\n"
      "        GameCenterLink: https://other.test/app\n"
      "        hosts: {Office4: 198.51.100.4}\n"
      "        adminMails: {DremvaleSupport: help@game.test}\n";
  for (bool server : {false, true}) {
    SCOPED_TRACE(server);
    TearDown();
    SetUp();
    eng->Scenes().AddScene("StartLoading", sceneYaml("SCENE_START_LOADING", settings + (server ? "        isUseServer: true\n" : "")));
    start("StartLoading");
    EXPECT_EQ(Main::IsUseSever(), server);
    // The instance resolves its address with or without a server. Only the static GetIP and
    // GetPort depend on the switch, and they stay at empty and 0 when it is off.
    EXPECT_EQ(Main::Instance()->ip(), "198.51.100.4");
    EXPECT_EQ(Main::GetIP(), server ? "198.51.100.4" : "");
    EXPECT_EQ(Main::GetPort(), server ? 4321 : 0);
    EXPECT_EQ(Main::ClientVersion(), "2.5");
    EXPECT_EQ(Main::AdminEmail(), "help@game.test");
    EXPECT_EQ(Main::GooglePlay(), "https://store.test/app");
    EXPECT_EQ(Main::GameCenter(), "https://other.test/app");
  }
}

TEST_F(MainTest, ChoicesOutsideTheTablesLeaveTheTextsEmpty) {
  // Neither 9 nor -1 has an entry in tables of one element, so the lookups must come back empty
  // without reading outside them.
  eng->Scenes().AddScene("StartLoading", sceneYaml("SCENE_START_LOADING",
                                                    "        ServerIP: 9\n        AdminMail: -1\n"
                                                    "        hosts: {Local: localhost}\n        adminMails: {Tavik: a@b.test}\n"));
  start("StartLoading");
  EXPECT_EQ(Main::Instance()->ip(), "");
  EXPECT_EQ(Main::AdminEmail(), "");
}

TEST_F(MainTest, ForwardsFramesFixedStepsAndQuit) {
  tolvex::GameSettings::Current().useDebug = true;
  eng->Scenes().AddScene("StartLoading", sceneYaml("SCENE_START_LOADING", "        useDebug: true\n"));
  start("StartLoading");
  int fired = 0, clockSteps = 0;
  // Due after 0.1 seconds and run for 1.5, yet expected to fire once: a timer added this way does
  // not repeat.
  tolvex::MM::TimerManager().AddTimer(tolvex::OnTimerHandler::Bind(this, "tick", [&](const tolvex::TimerParameters&) { ++fired; }),
                                      {}, 0.1f);
  tolvex::MM::TimerManager().ServerTimeUpdate().Add(
      tolvex::DateTimeUpdate::Bind(this, "clock", [&](engine::DateTime) { ++clockSteps; }));
  run(1.5);
  EXPECT_EQ(fired, 1) << "the frame tick reaches the timer service";
  EXPECT_GE(clockSteps, 1) << "the fixed-step tick reaches the game clock";

  engine::LogCapture log;
  // Taken before the quit, so that the same clock thread can still be asked afterwards whether it
  // has ended.
  auto clock = tolvex::MM::TimerManager().Th();
  eng->Quit();
  EXPECT_FALSE(clock->IsAlive());
  EXPECT_TRUE(log.Contains("Client Quit"));
}

TEST_F(MainTest, PauseStopsTheServerLinkOnlyWithAServer) {
  for (bool server : {false, true}) {
    SCOPED_TRACE(server);
    TearDown();
    SetUp();
    eng->Scenes().AddScene("Loading", sceneYaml("SCENE_LOADING", std::string("        useDebug: true\n") +
                                                                     (server ? "        isUseServer: true\n" : "")));
    start("Loading");
    ASSERT_EQ(states().AppState(), ApplicationState::STATE_LOADING);
    // Capturing starts after the scene is up, so a matching message can only come from the pause
    // and not from the startup.
    engine::LogCapture log;
    eng->SetPaused(true);
    EXPECT_EQ(log.Contains("Client doesn't running"), server) << "a pause stops the link in any state";
    eng->SetPaused(false);
  }
}

TEST_F(MainTest, DeveloperDebugFollowsTheDebugSwitch) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    TearDown();
    SetUp();
    eng->Scenes().AddScene("StartLoading", sceneYaml("SCENE_START_LOADING", std::string("        useDebug: ") +
                                                                            (debug ? "true" : "false") + "\n") +
                                               "  - name: DeveloperTools\n    components: [DeveloperDebug, CustomDefineTester]\n");
    start("StartLoading");
    // The tools object is written after Main in the scene text and therefore is the last root. The
    // name check below stops the test if that order ever changes.
    engine::GameObject* tools = engine::Engine::Current().Roots().back().get();
    ASSERT_EQ(tools->Name(), "DeveloperTools");
    EXPECT_EQ(tools->ActiveSelf(), debug);
  }
}

}  // namespace

namespace {

class MainSpritesTest : public coretest::MainTest {
 protected:
  // Set in the constructor because googletest runs it before SetUp, where the engine is created
  // and the assets directory chosen. The SpriteContainer prefab comes from those assets.
  MainSpritesTest() { gameAssets = true; }
};

// The picture lookups among Main's children are found on every road that starts the game, once the
// services have started; a scene without them leaves the handle empty.
TEST_F(MainSpritesTest, FindsThePictureLookupsAmongItsChildrenAfterTheServicesStart) {
  for (bool withSprites : {true, false}) {
    SCOPED_TRACE(withSprites);
    TearDown();
    SetUp();
    eng->Scenes().AddScene("StartLoading", sceneYaml("SCENE_START_LOADING") +
                                               (withSprites ? "    children: [{prefab: SpriteContainer}]\n" : ""));
    start("StartLoading");
    ASSERT_NE(Main::Instance(), nullptr);
    ASSERT_NE(tolvex::GameClient::Existing(), nullptr) << "the services started first";
    // The handle is tested through Get, since a scene without the prefab leaves it empty and that
    // must not stop the start.
    EXPECT_EQ(Main::Instance()->spritesContainer.Get() != nullptr, withSprites);
  }
}

}  // namespace
