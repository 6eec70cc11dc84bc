/*
 * Tests the start-loading page from its first show to the state it hands over to, and the bar of
 * the ordinary loading page. The page raises its progress frame by frame, held back by five
 * loading parts that the services or the tests mark as done. At 50 it sets the Load flag and then
 * either sends a login request or changes the application state. The fixture helpers start the
 * page, force the parts and turn recorded network requests into comparable strings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "core/LoadingPage.h"
#include "core/StartLoadingPage.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Image.h"
#include "net/NetworkManager.h"
#include "core/IDataManager.h"
#include "core/INetworkManager.h"
#include "core/IStateManager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tolvex::GameSettings;
using tolvex::MM;
using tolvex::StartLoadingPage;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::UIElementEnum;

class StartLoadingPageTest : public coretest::UIServiceTest {
 protected:
  // The server flag is set before the scene and services start, and the state is announced last,
  // when there is a page to show. Announcing leaves AppState at NONE, so a later value shows that
  // the page itself moved on.
  void start(bool withServer) {
    GameSettings::Current().isUseServer = withServer;
    loadCanvas("StartLoading");
    client().InitServices();
    announce(ApplicationState::STATE_START_LOADING);
  }
  void setParts(std::initializer_list<int> done) {
    // This is a reference into the data service, so clearing it first also undoes parts the
    // services have marked themselves.
    auto& parts = MM::DataManager().LoadingParts();
    parts.fill(false);
    for (int part : done) parts[static_cast<std::size_t>(part)] = true;
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  static std::shared_ptr<StartLoadingPage> page() {
    return ui().GetUIClass<StartLoadingPage>(UIElementEnum::PAGE_START_LOADING);
  }
  static engine::Image& bar(const char* page) {
    return *root(page)->FindChild("Image/Image_Progress")->GetComponent<engine::Image>();
  }
  // The requests the network service was asked for, by name and parameters.
  static std::vector<std::string> requests() {
    std::vector<std::string> asked;
    // The cast reaches the request record of the concrete class; a different network service would
    // make it throw std::bad_cast.
    for (const auto& r : dynamic_cast<tolvex::NetworkManager&>(MM::NetworkManager()).Requests()) {
      std::string line = r.name + (r.isShowWait ? " (wait)" : "");
      // A request without parameters adds nothing, while an empty parameter still adds " []", so
      // the number of parameters stays visible.
      for (const auto& value : r.param.value_or(std::vector<std::string>{})) line += " [" + value + "]";
      asked.push_back(line);
    }
    return asked;
  }
};

// Each done part lets the bar climb to one step past its bound; only all five end start loading.
TEST_F(StartLoadingPageTest, ProgressClimbsOnlyAsFarAsTheDoneLoadingPartsAllow) {
  struct Row {
    std::initializer_list<int> done;
    float progress;
  };
  // The highest done part sets the limit: part 0 alone stops at 11, and parts 1 to 4 together stop
  // at 46, the same as part 4 alone. Reaching 50 takes the full set.
  const Row rows[] = {
      {{}, 0},           {{0}, 11},          {{1}, 21},          {{2}, 31},          {{3}, 41},
      {{4}, 46},         {{0, 1, 2}, 31},    {{0, 1, 2, 3}, 41}, {{1, 2, 3, 4}, 46}, {{0, 1, 2, 3, 4}, 50},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<int>(row.done)));
    // GoogleTest sets the fixture up once per test, so it is rebuilt here to give each row fresh
    // services and a page at zero.
    TearDown();
    SetUp();
    start(true);
    // Held here: entering the next state drops the start-loading set.
    const auto startPage = page();
    // 120 frames are well over the 50 a full run needs, so the value read afterwards is where
    // progress settled.
    for (int i = 0; i < 120; ++i) {
      setParts(row.done);  // the services would set theirs meanwhile
      frame();
    }
    EXPECT_EQ(startPage->LoadProgress(), row.progress);
    const bool finished = row.progress >= 50;
    EXPECT_EQ(MM::StateManager().Load(), finished);
    EXPECT_EQ(MM::StateManager().AppState(), finished ? ApplicationState::STATE_TUTORIAL : ApplicationState::NONE);
    if (!finished) {
      // The fill is a hundredth of the progress but at least 0.1: progress 0 shows 0.1, and 11
      // shows 0.11.
      EXPECT_FLOAT_EQ(bar("startloadingpage").FillAmount(), std::max(row.progress / 100, 0.1f));
    }
  }
}

TEST_F(StartLoadingPageTest, WithEveryPartDoneItTakesFiftyFramesAndThenTheBarFillsOnGameTime) {
  start(true);
  // A stored id: the login waits for the server's answer, so the page stays up.
  MM::DataManager().StorageData().uniqID = "abc";
  setParts({0, 1, 2, 3, 4});
  // Progress rises by one per frame, so frame 49 is the last one before the page finishes.
  frames(49);
  EXPECT_EQ(page()->LoadProgress(), 49);
  EXPECT_FALSE(MM::StateManager().Load());
  frame();
  EXPECT_EQ(page()->LoadProgress(), 50);
  EXPECT_TRUE(MM::StateManager().Load());
  // The page's own update follows the timer in the same frame.
  EXPECT_NEAR(bar("startloadingpage").FillAmount(), 0.5f + 1.0f / 60, 1e-5);
  // With the frame above, 15 frames of 1/60 s have added 0.25 to the 0.5 at which the timer
  // stopped.
  frames(14);
  EXPECT_NEAR(bar("startloadingpage").FillAmount(), 0.75f, 1e-5);
  EXPECT_EQ(page()->LoadProgress(), 50) << "the timer has stopped";
}

TEST_F(StartLoadingPageTest, OfflineTheServerPartsCountAsDoneAndTheSaveDecidesTheFirstState) {
  start(false);
  auto& parts = MM::DataManager().LoadingParts();
  EXPECT_TRUE(parts[1] && parts[3] && parts[4]);
  // Part 0 is cleared before each frame in case the data service sets it. Part 4 counts as done
  // offline, so progress climbs to 46 and waits there.
  for (int i = 0; i < 60; ++i) {
    parts[0] = false;  // the save is not read yet
    frame();
  }
  EXPECT_EQ(page()->LoadProgress(), 46);
  EXPECT_FALSE(MM::StateManager().Load());

  MM::DataManager().StorageData().isTutorComplete = true;
  parts[0] = true;
  // Four frames take progress from 46 to 50, where the completed tutorial selects the main menu.
  frames(4);
  EXPECT_EQ(MM::StateManager().AppState(), ApplicationState::STATE_MAIN_MENU);
  EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(StartLoadingPageTest, TheIconsShowFromTheSecondLaunchOn) {
  start(false);
  EXPECT_FALSE(root("startloadingpage")->FindChild("Icons")->ActiveSelf());
  EXPECT_EQ(settings->GetInt(StartLoadingPage::ShowTextKey), 1);
  EXPECT_TRUE(settings->HasUnsavedChanges()) << "the store is not asked to save at once";

  // The first show has left the key at 1 in the settings, so announcing the state again stands in
  // for a second launch.
  announce(ApplicationState::STATE_START_LOADING);
  EXPECT_TRUE(root("startloadingpage")->FindChild("Icons")->ActiveSelf());
}

TEST_F(StartLoadingPageTest, LoginPrefersTheLegacyIdThenTheStoredIdAndWithNeitherStartsTheTutorial) {
  struct Row {
    const char* legacyId;
    const char* storedId;
    const char* request;  // empty: no request, the tutorial starts
  };
  // The first row has both ids and expects the legacy one to win, sent with the device model and
  // location. The location holds a comma but remains one parameter.
  const Row rows[] = {
      {"OLD-1", "abc", "Request_LogInOldId (wait) [OLD-1] [Pixel Test] [Riga, Centre]"},
      {nullptr, "abc", "Request_LogIn (wait) [abc] [] [] []"},
      {nullptr, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.request);
    TearDown();
    SetUp();
    engine::DeviceInfo::Current().SetModel("Pixel Test");
    // A null id leaves the key out of the settings altogether, instead of storing an empty string.
    if (row.legacyId != nullptr) settings->SetString(StartLoadingPage::LegacyIdKey, row.legacyId);
    start(true);
    MM::NetworkManager().Location("Riga, Centre");
    MM::DataManager().StorageData().uniqID = row.storedId;
    for (int i = 0; i < 50; ++i) {
      setParts({0, 1, 2, 3, 4});
      frame();
    }
    EXPECT_TRUE(MM::StateManager().Load());
    if (*row.request != '\0') {
      EXPECT_THAT(requests(), ElementsAre(row.request));
      EXPECT_EQ(MM::StateManager().AppState(), ApplicationState::NONE) << "the login answer decides";
    } else {
      EXPECT_THAT(requests(), IsEmpty());
      EXPECT_EQ(MM::StateManager().AppState(), ApplicationState::STATE_TUTORIAL);
    }
  }
}

// Launch offline with no save: the start-loading set is built, the sound service loads its
// effects, the data service reads the save, and the page enters the tutorial state.
TEST_F(StartLoadingPageTest, AFirstOfflineLaunchRunsThroughStartLoadingIntoTheTutorial) {
  start(false);
  EXPECT_TRUE(root("startloadingpage")->ActiveSelf());
  int framesRun = 0;
  // The cap ends the loop if the page gets stuck, and the frame count below then fails instead of
  // the test hanging.
  while (MM::StateManager().AppState() == ApplicationState::NONE && framesRun < 600) {
    frame();
    ++framesRun;
  }
  EXPECT_EQ(framesRun, 50) << "no part held the bar back";
  EXPECT_TRUE(MM::StateManager().Load());
  EXPECT_EQ(MM::StateManager().AppState(), ApplicationState::STATE_TUTORIAL);
  EXPECT_EQ(MM::DataManager().LoadingParts(), (std::array<bool, 5>{true, true, true, true, true}));
  EXPECT_THAT(initReports(), IsEmpty());
  EXPECT_THAT(log.Lines(engine::LogLevel::Warning), IsEmpty());
}

TEST_F(StartLoadingPageTest, TheLoadingPageBarStartsEmptyOnEveryShowAndIsFullAfterOneSecond) {
  loadCanvas("Loading");
  client().InitServices();
  announce(ApplicationState::STATE_LOADING);
  engine::Image& fill = bar("loadingpage");
  EXPECT_EQ(fill.FillAmount(), 0);
  frames(30);
  EXPECT_NEAR(fill.FillAmount(), 0.5f, 1e-4);
  frames(30);
  EXPECT_NEAR(fill.FillAmount(), 1.0f, 1e-4);

  // Showing the page again must put the bar back to empty, although it was full a moment ago.
  ui().ShowPage(UIElementEnum::PAGE_LOADING);
  EXPECT_EQ(fill.FillAmount(), 0);
  frames(60);
  EXPECT_NEAR(fill.FillAmount(), 1.0f, 1e-4);
}

}  // namespace
