/*
 * Drives the UI manager through its fixture and checks which elements each application state
 * registers and shows. A table holds one row per expected set: the parameterised test runs over
 * all rows, while the other tests pick a row by label or load a scene by hand. Building a set has
 * an order: canvas first, then the services, then the trade wheel mode, and last the announcement,
 * which builds the set. Later announcements within a test reuse the initialised services, so only
 * the scene, mode or state changes between them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "UIFixture.h"
#include "competitions/PowerRankingsPopUp.h"
#include "competitions/TRBuyPopUp.h"
#include "core/StartLoadingPage.h"
#include "core/WaitPopUp.h"
#include "trading/PersonalTradeBuyPopUp.h"
#include "core/IDataManager.h"
#include "core/ITradeWheelManager.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using tolvex::MM;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::UIElementEnum;
using enum tolvex::Enumerators::UIElementEnum;

// The fields state, scene and wheelPlaysClient are fed in by build(); page, pageRoot, topBar and
// keys are what the test expects back. Rows are initialised by position, so a moved or inserted
// field has to be carried through every row of kSets.
struct SetCase {
  // Serves both as lookup key for setNamed() and as the test name suffix, so it must be unique and
  // consist of letters and digits.
  const char* label;
  ApplicationState state;
  const char* scene;
  bool wheelPlaysClient;
  UIElementEnum page;
  const char* pageRoot;  // as the registry renames it
  bool topBar;
  // Compared position by position: two swapped keys fail the test just as a lost one does.
  std::vector<UIElementEnum> keys;
};

// Shared by the MainMenu and Message rows, which use the same scene and differ in the page shown.
// It has to stay above kSets, which copies it during static initialisation; globals of one file
// are initialised in the order they are defined.
const std::vector<UIElementEnum> kMainMenuKeys = {
    POPUP_NEXT_SEASON, POPUP_TUTOR, POPUP_DAILY_I_F_C_SUMMARY, POPUP_DAILY_CHALLENGE_WON, POPUP_DAILY_CHALLENGES,
    POPUP_DISCORD, POPUP_ANOTHER_GAME_DOWNLOAD, POPUP_FREE_F_C, POPUP_HALTED_TRADING, POPUP_PRESTIGE_TIME,
    POPUP_LEGEND_LEVEL_UP_CELEBRATION, POPUP_TWENTY_FIVE_CROWN_COLLECT, POPUP_WELCOME_TO_TRILLIONAIRES_CLUB,
    POPUP_NICE_INVESTING, POPUP_NO_VIDEO_AVALIABLE, POPUP_CONTEST_RESULT, PAGE_MESSAGES, POPUP_RATE_ANDROID,
    POPUP_CLIENT_MESSAGE, POPUP_NEW_CLIENT_OPENED, POPUP_CLIENT_INFO_MESSAGE, POPUP_NEXT_VANITY_ITEM,
    POPUP_CLIENT_INFO, POPUP_SELECT_ACCOUNT, POPUP_TRADE_STOCKS, POPUP_ITEM_INFO, PAGE_MAIN_MENU, POPUP_MAIN,
    POPUP_BONUS_ITEM, POPUP_MY_STOCKS_STANDINGS, POPUP_SETTINGS, POPUP_RETRIEVE_DATA, POPUP_NEWOLD_DEVICE,
    POPUP_CODE, POPUP_MAIL, POPUP_CHANGE_NAME, POPUP_STORE, POPUP_VIAL_REFILL, POPUP_INSTANT_REOPEN,
    POPUP_FAIL_VERSION, POPUP_NOINTERNET, POPUP_WAIT, POPUP_ANOTHER_GAME_STARTED, POPUP_CURRENT_STANDINGS,
    POPUP_SERVER_RESTART};

// The mode's own keys go between a common head and a common tail, because the registration order
// is checked too. With 19 keys in the head and 9 in the tail, the client set has 19 + 1 + 9 = 29
// keys and the contest set 19 + 3 + 9 = 31.
std::vector<UIElementEnum> tradeWheelKeys(std::vector<UIElementEnum> modeKeys) {
  std::vector<UIElementEnum> keys = {
      POPUP_TUTOR, POPUP_DAILY_CHALLENGE_WON, POPUP_DAILY_CHALLENGES, POPUP_TUTORIAL_S_H_R, POPUP_NO_VIDEO_AVALIABLE,
      POPUP_CANT_SPIN_NOW, POPUP_MAIN, POPUP_INVESTING_ALL, POPUP_CLIENT_MESSAGE, POPUP_CLIENT_INFO,
      POPUP_CLIENT_INFO_MESSAGE, PAGE_TRADE_WHEEL, POPUP_HALTED_TRADING, POPUP_PRESTIGE_TIME,
      POPUP_LEGEND_LEVEL_UP_CELEBRATION, POPUP_TWENTY_FIVE_CROWN_COLLECT, POPUP_WELCOME_TO_TRILLIONAIRES_CLUB,
      POPUP_NICE_INVESTING, POPUP_MY_STOCKS_STANDINGS};
  keys.insert(keys.end(), modeKeys.begin(), modeKeys.end());
  for (UIElementEnum key : {POPUP_BONUS_ITEM, POPUP_STORE, POPUP_VIAL_REFILL, POPUP_INSTANT_REOPEN, POPUP_FAIL_VERSION,
                            POPUP_NOINTERNET, POPUP_WAIT, POPUP_ANOTHER_GAME_STARTED, POPUP_SERVER_RESTART})
    keys.push_back(key);
  return keys;
}

// STATE_TRADE_WHEEL has two rows because its set depends on the wheel mode as well as on the
// state; TradeWheelContest is the one row that clears wheelPlaysClient.
const SetCase kSets[] = {
    {"StartLoading", ApplicationState::STATE_START_LOADING, "StartLoading",
     true, PAGE_START_LOADING, "startloadingpage", false,
     {PAGE_START_LOADING, POPUP_FAIL_VERSION, POPUP_NOINTERNET, POPUP_SERVER_RESTART}},
    {"Loading", ApplicationState::STATE_LOADING, "Loading", true, PAGE_LOADING, "loadingpage", false, {PAGE_LOADING}},
    {"Tutorial", ApplicationState::STATE_TUTORIAL, "Tutorial", true, PAGE_TUTORIAL, "tutorialpage", false,
     {POPUP_SAVE_DATA, PAGE_TUTORIAL, POPUP_RETRIEVE_DATA, POPUP_CODE, POPUP_MAIL, POPUP_FAIL_VERSION,
      POPUP_NOINTERNET, POPUP_WAIT, POPUP_SERVER_RESTART}},
    {"MainMenu", ApplicationState::STATE_MAIN_MENU, "MainMenu",
     true, PAGE_MAIN_MENU, "mainmenupage", true, kMainMenuKeys},
    {"Message", ApplicationState::STATE_MESSAGE, "MainMenu", true, PAGE_MESSAGES, "messagespage", true, kMainMenuKeys},
    {"TradeWheelClient", ApplicationState::STATE_TRADE_WHEEL, "TradeWheel",
     true, PAGE_TRADE_WHEEL, "tradewheelpage", true,
     tradeWheelKeys({POPUP_CURRENT_STANDINGS})},
    {"TradeWheelContest", ApplicationState::STATE_TRADE_WHEEL, "TradeWheel",
     false, PAGE_TRADE_WHEEL, "tradewheelpage", true,
     tradeWheelKeys({POPUP_PRIZE_LIST, POPUP_CURRENT_STANDINGS, POPUP_RULES})},
    {"Legends", ApplicationState::STATE_LEGENDS, "Legends", true, PAGE_LEGENDS, "legendspage", false,
     {PAGE_LEGENDS, POPUP_TRILLIONAIRES_STANDINGS, POPUP_FAIL_VERSION, POPUP_NOINTERNET, POPUP_WAIT,
      POPUP_ANOTHER_GAME_STARTED, POPUP_SERVER_RESTART}},
    {"PersonalTrade", ApplicationState::STATE_PERSONAL_TRADE, "PersonalTrade",
     true, PAGE_PERSONAL_TRADE, "personaltradepage", true,
     {POPUP_TUTOR, POPUP_DAILY_CHALLENGE_WON, POPUP_DAILY_CHALLENGES, POPUP_BREAK_NEWS_NOW, POPUP_NO_VIDEO_AVALIABLE,
      POPUP_INVESTING_ALL, POPUP_HALTED_TRADING, POPUP_PRESTIGE_TIME, POPUP_LEGEND_LEVEL_UP_CELEBRATION,
      POPUP_TWENTY_FIVE_CROWN_COLLECT, POPUP_WELCOME_TO_TRILLIONAIRES_CLUB, POPUP_NICE_INVESTING,
      PAGE_PERSONAL_TRADE, POPUP_MAIN, POPUP_PERSONAL_TRADE_BUY_SELL, POPUP_PERSONAL_TRADE_BUY,
      POPUP_PERSONAL_TRADE_SELL, POPUP_PERSONAL_TRADE_NEXT_BUY_SELL, POPUP_PERSONAL_TRADE_CONFIRM, POPUP_NEWS,
      POPUP_STORE, POPUP_VIAL_REFILL, POPUP_INSTANT_REOPEN, POPUP_HOW_TO_INVEST, POPUP_CLIENT_MESSAGE,
      POPUP_BONUS_ITEM, POPUP_MY_STOCKS_STANDINGS, POPUP_FAIL_VERSION, POPUP_NOINTERNET, POPUP_WAIT,
      POPUP_ANOTHER_GAME_STARTED, POPUP_CURRENT_STANDINGS, POPUP_SERVER_RESTART}},
    {"IFC", ApplicationState::STATE_IFC, "IFC", true, PAGE_I_F_C, "ifcpage", true,
     {POPUP_MAIN, POPUP_DAILY_I_F_C_SUMMARY, PAGE_I_F_C, POPUP_DAILY_CHALLENGE_WON, POPUP_DAILY_CHALLENGES,
      POPUP_BREAK_NEWS_NOW, POPUP_NO_VIDEO_AVALIABLE, POPUP_INVESTING_ALL, POPUP_HALTED_TRADING, POPUP_PRESTIGE_TIME,
      POPUP_LEGEND_LEVEL_UP_CELEBRATION, POPUP_MY_STOCKS_STANDINGS, POPUP_TWENTY_FIVE_CROWN_COLLECT,
      POPUP_WELCOME_TO_TRILLIONAIRES_CLUB, POPUP_NICE_INVESTING, POPUP_PERSONAL_TRADE_BUY_SELL,
      POPUP_PERSONAL_TRADE_BUY, POPUP_PERSONAL_TRADE_SELL, POPUP_PERSONAL_TRADE_NEXT_BUY_SELL,
      POPUP_PERSONAL_TRADE_CONFIRM, POPUP_NEWS, POPUP_STORE, POPUP_VIAL_REFILL, POPUP_INSTANT_REOPEN,
      POPUP_HOW_TO_INVEST, POPUP_CLIENT_MESSAGE, POPUP_BONUS_ITEM, POPUP_FAIL_VERSION, POPUP_NOINTERNET, POPUP_WAIT,
      POPUP_ANOTHER_GAME_STARTED, POPUP_CURRENT_STANDINGS, POPUP_SERVER_RESTART}},
};

// Compares the text, not the pointer, and returns a reference into the static table, so the result
// stays valid for the whole run. An unknown label throws, which fails the calling test at once.
const SetCase& setNamed(std::string_view label) {
  for (const SetCase& c : kSets)
    if (label == c.label) return c;
  throw std::invalid_argument("no set case " + std::string(label));
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of SetCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.label; }

// The parameter interface is mixed in so that plain TEST_F tests can share build() with the
// parameterised one. Those tests have no parameter and must not call GetParam().
class UISetsTest : public coretest::UIServiceTest, public ::testing::WithParamInterface<SetCase> {
 protected:
  // Builds the case's set in its own scene.
  void build(const SetCase& c) {
    loadCanvas(c.scene);
    client().InitServices();
    // Has to precede the announcement: the mode is taken up when the set is built, and a later
    // change does not alter that set.
    MM::TradeWheelManager().IsClient(c.wheelPlaysClient);
    announce(c.state);
  }
};

// Each state's set registers its keys in order, initialises without a report and shows its page,
// with the top bar over it in the five playing states that have one.
TEST_P(UISetsTest, RegistersItsKeysInOrderAndShowsItsPage) {
  const SetCase& c = GetParam();
  build(c);

  EXPECT_THAT(ui().RegisteredKeys(), ElementsAreArray(c.keys));
  EXPECT_THAT(initReports(), IsEmpty());
  EXPECT_THAT(log.Lines(engine::LogLevel::Warning), IsEmpty());
  EXPECT_EQ(ui().CurrentPage(), c.page);

  // Order counts here as well: the page comes first, then the top bar above it. The shared
  // pointers compare by identity, so an equal-looking second instance would not pass.
  std::vector<std::shared_ptr<tolvex::UIElement>> expectedShown{ui().GetElement(c.page)};
  if (c.topBar) expectedShown.push_back(ui().GetElement(POPUP_MAIN));
  EXPECT_THAT(ui().ShownElements(), ElementsAreArray(expectedShown));

  // Only the shown roots are active (the developer page shows from the next frame on).
  std::vector<std::string> active;
  // Looks at direct children of the canvas only, and skips "soundholder" by name so that its
  // active state has no influence.
  for (const auto& child : engine::GameObject::Find("Canvas")->Children())
    if (child->ActiveSelf() && child->Name() != "soundholder") active.push_back(child->Name());
  std::vector<std::string> expectedActive{c.pageRoot};
  if (c.topBar) expectedActive.push_back("mainpopup");
  // Unordered, since children come in hierarchy order rather than in the order they were shown.
  EXPECT_THAT(active, ::testing::UnorderedElementsAreArray(expectedActive));
}

TEST_F(UISetsTest, TheRealStockSetHoldsTheTwinsAndTheWheelSetKeepsTheModeItWasBuiltIn) {
  build(setNamed("IFC"));
  // The IFC set registers the same key as personal trading but with a different class behind it,
  // so asking for the personal trade class gives null.
  EXPECT_EQ(ui().GetUIClass<tolvex::PersonalTradeBuyPopUp>(POPUP_PERSONAL_TRADE_BUY), nullptr);
  EXPECT_NE(ui().GetUIClass<tolvex::TRBuyPopUp>(POPUP_PERSONAL_TRADE_BUY), nullptr);
  EXPECT_NE(ui().GetUIClass<tolvex::PowerRankingsPopUp>(POPUP_MY_STOCKS_STANDINGS), nullptr);

  loadCanvas("TradeWheel");
  MM::TradeWheelManager().IsClient(true);
  announce(ApplicationState::STATE_TRADE_WHEEL);
  // Switched only after the client set is built. The two contest popups must still be unknown,
  // while the standings popup, present in both modes, proves that ShowPopup itself works.
  MM::TradeWheelManager().IsClient(false);
  EXPECT_EQ(ui().ShowPopup(POPUP_RULES), nullptr);
  EXPECT_EQ(ui().ShowPopup(POPUP_PRIZE_LIST), nullptr);
  EXPECT_NE(ui().ShowPopup(POPUP_CURRENT_STANDINGS), nullptr);
}

TEST_F(UISetsTest, EveryAnnouncementBuildsNewElementsAndNoneShowsTheCurrentSetAgain) {
  build(setNamed("MainMenu"));
  // Holding the old page keeps it alive, so its address cannot be reused and the later inequality
  // really means a new object.
  const auto home = ui().GetElement(PAGE_MAIN_MENU);
  EXPECT_EQ(tolvex::UIManager::currentEventSystem.Get(), engine::EventSystem::Current());
  EXPECT_NE(tolvex::UIManager::currentEventSystem.Get(), nullptr);

  // No canvas is loaded in between, because this state uses the MainMenu scene too.
  announce(ApplicationState::STATE_MESSAGE);
  EXPECT_NE(ui().GetElement(PAGE_MAIN_MENU), home);
  EXPECT_THAT(ui().ShownElements(), ElementsAreArray({ui().GetElement(PAGE_MESSAGES), ui().GetElement(POPUP_MAIN)}));

  // Keys that no set registers show nothing.
  EXPECT_EQ(ui().ShowPopup(POPUP_ARE_YOU_SURE), nullptr);
  EXPECT_EQ(ui().ShowPopup(POPUP_LANGUAGE), nullptr);

  const auto inbox = ui().GetElement(PAGE_MESSAGES);
  // Opened so that the next announcement has something to take away: afterwards the inbox is the
  // same object, but the store is no longer among the shown elements.
  ui().ShowPopup(POPUP_STORE);
  // Must happen before the announcement, which looks up the current event system anew.
  engine::GameObject::Find("EventSystem")->SetActive(false);
  announce(ApplicationState::NONE);
  EXPECT_EQ(ui().GetElement(PAGE_MESSAGES), inbox);
  EXPECT_THAT(ui().ShownElements(), ElementsAreArray({inbox, ui().GetElement(POPUP_MAIN)}));
  EXPECT_EQ(tolvex::UIManager::currentEventSystem.Get(), nullptr) << "a scene without an active dispatcher";
}

TEST_F(UISetsTest, TheStartLoadingSetMarksTheUIBuiltAndHasNoWaitPopup) {
  // Set up by hand instead of with build(), because the flag has to be read between initialising
  // the services and the announcement.
  loadCanvas("StartLoading");
  client().InitServices();
  EXPECT_FALSE(MM::DataManager().LoadingParts()[1]);
  announce(ApplicationState::STATE_START_LOADING);
  EXPECT_TRUE(MM::DataManager().LoadingParts()[1]);
  EXPECT_EQ(ui().ShowPopup(POPUP_WAIT), nullptr);

  loadCanvas("Loading");
  announce(ApplicationState::STATE_LOADING);
  // The keys of the start-loading set are replaced, not added to.
  EXPECT_THAT(ui().RegisteredKeys(), ElementsAreArray({PAGE_LOADING}));
}

// Gives names such as EveryState/UISetsTest.RegistersItsKeysInOrderAndShowsItsPage/IFC.
std::string PrintCase(const ::testing::TestParamInfo<SetCase>& info) { return info.param.label; }

INSTANTIATE_TEST_SUITE_P(EveryState, UISetsTest, ::testing::ValuesIn(kSets), PrintCase);

}  // namespace
