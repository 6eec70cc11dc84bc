/*
 * Starts the client's services on scenes with a full debug page, an empty one or none, then logs
 * through the service locator and reads the page's text, the line counter and the captured engine
 * log. The fixture's start() sets the debug flag, loads the scene and runs Init, in that order.
 * Later tests step frames, change scene and switch the flag off to see how the page is found
 * again, carried over and hidden.
 */
#include <gtest/gtest.h>

#include <string>

#include "ServiceFixture.h"
#include "core/DebugManager.h"
#include "core/Utilites.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/WorkerThread.h"
#include "engine/ui/Text.h"
#include "core/IDebugManager.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "player/Player.h"

namespace {

using engine::GameObject;
using tolvex::GameSettings;
using tolvex::MM;
using tolvex::Enumerators::ApplicationState;

// The page comes first under the canvas and starts hidden, so the tests can see it being shown and
// moved behind its sibling in the order.
const char* kSceneWithPage = R"(
objects:
  - name: Canvas
    children:
      - name: DeveloperDebugPage
        active: false
        children:
          - name: Text_Log
            components: [{type: Text}]
          - name: Text_TimeSinceStart
            components: [{type: Text}]
      - name: MainMenuPage
)";

const char* kSceneWithoutPage = R"(
objects:
  - name: Canvas
    children:
      - name: MainMenuPage
)";

// The page exists here but has no text children, so lines have nowhere to be shown.
const char* kPageWithoutWidgets = R"(
objects:
  - name: Canvas
    children:
      - name: DeveloperDebugPage
)";

class DebugManagerTest : public coretest::ServiceTest {
 protected:
  void start(const char* scene, bool debug = true) {
    // Set before InitServices because Init already acts on the flag: with it off, the log widget
    // is disabled there.
    GameSettings::Current().useDebug = debug;
    loadScene("Scene", scene);
    client().InitServices();
  }
  // The page starts hidden, so it is reached from the canvas, which finds hidden children too;
  // the UI registry lower-cases its name at a state announcement.
  static GameObject* page() { return tolvex::Utilites::Find(tolvex::DebugManager::PageName); }
  // Dereferences the page and the widget unchecked, so it suits the scene with both widgets.
  static engine::Text* logText() { return page()->FindChild("Text_Log")->GetComponent<engine::Text>(); }
  // The counter is not reached through the interface here. A service of another type would make
  // the reference cast throw std::bad_cast.
  static tolvex::DebugManager& debug() { return dynamic_cast<tolvex::DebugManager&>(MM::DebugManager()); }
};

TEST_F(DebugManagerTest, ThirtyOneLinesFillThePageAndTheThirtySecondStandsAlone) {
  start(kSceneWithPage);
  std::string expected;
  for (int i = 1; i <= 31; ++i) {
    MM::DebugManager().Log("line " + std::to_string(i));
    expected += "line " + std::to_string(i) + "\n";
  }
  EXPECT_EQ(logText()->GetText(), expected);
  MM::DebugManager().Log("line 32");
  EXPECT_EQ(logText()->GetText(), "line 32\n");
  EXPECT_EQ(debug().LineCouner(), 1u);
}

TEST_F(DebugManagerTest, ErrorLineIsStampedRedAndStaysOffTheEngineLog) {
  start(kSceneWithPage);
  engine::LogCapture log;
  MM::DebugManager().LogError("boom");
  // The expected stamp is built after the call, with no frame in between that would move the
  // engine's time on.
  EXPECT_EQ(logText()->GetText(), "<color=red>" + eng->LocalNow().ToString() + " " +
                                      std::to_string(engine::CurrentThreadNumber()) + " ERROR: boom</color>\n");
  EXPECT_FALSE(log.Contains("boom"));
  MM::DebugManager().Log("plain");
  EXPECT_TRUE(log.Contains("plain"));
}

TEST_F(DebugManagerTest, WithoutALogWidgetLinesAreCountedAndStillReachTheEngineLog) {
  start(kPageWithoutWidgets);
  engine::LogCapture log;
  // 40 lines go past the 31 that fill a page, so a clear would show as a lower count.
  for (int i = 0; i < 40; ++i) MM::DebugManager().Log("x");
  EXPECT_EQ(log.Lines().size(), 40u);
  EXPECT_EQ(debug().LineCouner(), 40u) << "the page is cleared only once a widget exists";
}

TEST_F(DebugManagerTest, SceneWithoutThePageDoesNotKeepLaterServicesFromStarting) {
  // Capturing starts before the services do, so a report made during Init is counted as well.
  engine::LogCapture log;
  start(kSceneWithoutPage);
  EXPECT_TRUE(MM::NetworkManager().IsCanPlay()) << "the ninth service ran its Init";
  EXPECT_NE(MM::PlayerManager().Player(), nullptr);
  for (int i = 0; i < 3; ++i) frame();  // each frame looks the page up again
  int reports = 0;
  for (const auto& line : log.Lines(engine::LogLevel::Warning))
    if (line.find("No DeveloperDebugPage") != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1) << "one report per scene, not one per frame";
  MM::DebugManager().Log("still logged");
  EXPECT_TRUE(log.Contains("still logged"));
}

TEST_F(DebugManagerTest, TextShownBeforeAChangeIsShownOnTheNextScenesPage) {
  start(kSceneWithPage);
  // The next scene has the same layout and its log widget has no text of its own, so "before" can
  // only appear there if the service carries it over.
  eng->Scenes().AddScene("Next", kSceneWithPage);
  MM::DebugManager().Log("before");
  MM::StateManager().SceneChangeEvent().Raise();  // announced while the old scene is still loaded
  eng->LoadScene("Next");
  eng->Step(0.02);
  MM::StateManager().AppStateChangeEvent().Raise(ApplicationState::STATE_MAIN_MENU);
  EXPECT_EQ(eng->ActiveSceneName(), "Next");
  EXPECT_EQ(logText()->GetText(), "before\n");
  // The UI service is the other listener.
  EXPECT_EQ(MM::StateManager().AppStateChangeEvent().Count(), 2u) << "re-bound, not subscribed twice";
  EXPECT_EQ(MM::StateManager().SceneChangeEvent().Count(), 1u);
  // The state manager's listeners are counted again after this call; a repeated subscription would
  // give 3.
  client().InitServices();  // a second Init adds no second subscription
  EXPECT_EQ(MM::StateManager().AppStateChangeEvent().Count(), 2u);
}

TEST_F(DebugManagerTest, PageIsShownOnTopWhileDebugIsOnAndHiddenOnceItIsOff) {
  start(kSceneWithPage);
  frame(0.25);
  // Two steps of 0.25 s add up to the "0.5" expected on the time widget.
  frame(0.25);
  GameObject* shownPage = page();
  EXPECT_TRUE(shownPage->ActiveSelf());
  // Indexes start at 0, so 1 is the last place among the canvas's two children.
  EXPECT_EQ(shownPage->SiblingIndex(), 1) << "moved over every other page";
  EXPECT_EQ(shownPage->FindChild("Text_TimeSinceStart")->GetComponent<engine::Text>()->GetText(), "0.5");

  // The flag is read again while running: one frame hides the page without a new Init.
  GameSettings::Current().useDebug = false;
  frame();
  EXPECT_FALSE(shownPage->ActiveSelf());
  // Text and count are kept from before the ignored calls, so the comparison holds whatever was
  // logged earlier.
  const std::string shown = logText()->GetText();
  const uint64_t counted = debug().LineCouner();
  MM::DebugManager().Log("ignored");
  MM::DebugManager().LogError("ignored");
  EXPECT_EQ(logText()->GetText(), shown);
  EXPECT_EQ(debug().LineCouner(), counted);
  // A further frame shows that the ignored lines do not bring the page back.
  frame();
  EXPECT_FALSE(shownPage->ActiveSelf());
}

TEST_F(DebugManagerTest, WithDebugOffTheWidgetsAreSwitchedOffAtInit) {
  // The test steps no frame after Init, so the widget is switched off by Init itself. The page is
  // already inactive in the scene data and must stay so.
  start(kSceneWithPage, false);
  EXPECT_FALSE(logText()->Enabled());
  EXPECT_FALSE(page()->ActiveSelf());
}

}  // namespace
