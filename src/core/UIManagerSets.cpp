// The UI sets of the application states: which class stands behind each key, and which keys each
// state's set registers, in order.
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "core/MM.h"
#include "core/UIManager.h"
#include "competitions/BonusItemPopUp.h"
#include "competitions/ContestResultPopUp.h"
#include "competitions/CurrentStandingsPopUp.h"
#include "competitions/DailyChallengeWonPopUp.h"
#include "competitions/DailyChallengesPopUp.h"
#include "competitions/DailyIFCSummaryPopUp.h"
#include "competitions/GameRulesPopUp.h"
#include "competitions/IFCPage.h"
#include "competitions/ItemInfoPopUp.h"
#include "competitions/LegendLevelUpCelebrationPopUp.h"
#include "competitions/LegendsPage.h"
#include "competitions/MyStocksStandingsPopUp.h"
#include "competitions/NextSeasonPopUp.h"
#include "competitions/NextVanityItemPopUp.h"
#include "competitions/PowerRankingsPopUp.h"
#include "competitions/PrestigeTimePopUp.h"
#include "competitions/PrizeListPopUp.h"
#include "competitions/TrillionairesStandingsPopUp.h"
#include "competitions/TwentyFiveCrownCollectPopUp.h"
#include "competitions/WelcomeToTrillionairesClubPopUp.h"
#include "core/LoadingPage.h"
#include "core/StartLoadingPage.h"
#include "core/WaitPopUp.h"
#include "home/MainMenuPage.h"
#include "home/MainPopUp.h"
#include "home/MessagesPage.h"
#include "home/TutorPopup.h"
#include "home/TutorialPage.h"
#include "home/TutorialSHRPopUp.h"
#include "net/AnotherGameDownloadPopUp.h"
#include "net/AnotherGameStartedPopUp.h"
#include "net/ChangeNamePopUp.h"
#include "net/CodePopUp.h"
#include "net/DiscordPopUp.h"
#include "net/FailVarsionPopUp.h"
#include "net/MailPopUp.h"
#include "net/NewOldDevicePopUp.h"
#include "net/NoInternetPopUp.h"
#include "net/NoVideoAvaliablePopUp.h"
#include "net/RateAndroidPopUp.h"
#include "net/RetrieveDataPopUp.h"
#include "net/SaveDataPopUp.h"
#include "net/ServerRestartPopUp.h"
#include "net/SettingsPopUp.h"
#include "net/StorePopUp.h"
#include "trading/BreakNewsNowPopUp.h"
#include "trading/HaltedTradingPopUp.h"
#include "trading/NewsPopUp.h"
#include "trading/PersonalTradeBuyPopUp.h"
#include "trading/PersonalTradeBuySellPopUp.h"
#include "trading/PersonalTradeConfirmPopUp.h"
#include "trading/PersonalTradeNextBuySellPopUp.h"
#include "trading/PersonalTradePage.h"
#include "trading/PersonalTradeSellPopUp.h"
#include "trading/TRBuyPopUp.h"
#include "trading/TRBuySellPopUp.h"
#include "trading/TRConfirmPopUp.h"
#include "trading/TRNextBuySellPopUp.h"
#include "trading/TRSellPopUp.h"
#include "trading/TradeStocksPopUp.h"
#include "wheel/CantSpinNowPopUp.h"
#include "wheel/ClientInfoMessagePopUp.h"
#include "wheel/ClientInfoPopUp.h"
#include "wheel/ClientMessagePopUp.h"
#include "wheel/FreeFCPopUp.h"
#include "wheel/HowToInvestPopUp.h"
#include "wheel/InstantReopenPopUp.h"
#include "wheel/InvestingAllPopUp.h"
#include "wheel/NewClientOpenedPopUp.h"
#include "wheel/NiceInvestingPopUp.h"
#include "wheel/SelectAccountPopUp.h"
#include "wheel/TradeWheelPage.h"
#include "wheel/VialRefillPopUp.h"

namespace tolvex {

using enum Enumerators::UIElementEnum;

namespace {

using Factory = std::shared_ptr<UIElement> (*)();

// Each instantiation is an ordinary function with the same signature, so its address fits a
// Factory and can stand in a constexpr table. The table itself creates no element; construction
// waits until registerSet calls the pointer. Using make_shared also sets up the element's
// shared_from_this, which needs a shared owner to work.
template <class T>
std::shared_ptr<UIElement> make() {
  return std::make_shared<T>();
}

// One row of the lookup tables below. It holds just an enum value and a function pointer, so the
// tables can be built at compile time.
struct ElementClass {
  Enumerators::UIElementEnum key;
  // Every call returns a new element, so a rebuilt set shares none with the set before it.
  Factory create;
};

// A key names the same class in every set but the real-stock one.
constexpr ElementClass kClasses[] = {
    {POPUP_NEXT_SEASON, make<NextSeasonPopUp>},
    {POPUP_TUTOR, make<TutorPopup>},
    {POPUP_DAILY_I_F_C_SUMMARY, make<DailyIFCSummaryPopUp>},
    {PAGE_I_F_C, make<IFCPage>},
    {POPUP_SAVE_DATA, make<SaveDataPopUp>},
    {POPUP_DAILY_CHALLENGE_WON, make<DailyChallengeWonPopUp>},
    {POPUP_DAILY_CHALLENGES, make<DailyChallengesPopUp>},
    {POPUP_DISCORD, make<DiscordPopUp>},
    {POPUP_ANOTHER_GAME_DOWNLOAD, make<AnotherGameDownloadPopUp>},
    {POPUP_BREAK_NEWS_NOW, make<BreakNewsNowPopUp>},
    {POPUP_FREE_F_C, make<FreeFCPopUp>},
    {POPUP_LEGEND_LEVEL_UP_CELEBRATION, make<LegendLevelUpCelebrationPopUp>},
    {POPUP_HALTED_TRADING, make<HaltedTradingPopUp>},
    {PAGE_LEGENDS, make<LegendsPage>},
    {POPUP_TUTORIAL_S_H_R, make<TutorialSHRPopUp>},
    {POPUP_NO_VIDEO_AVALIABLE, make<NoVideoAvaliablePopUp>},
    {POPUP_CANT_SPIN_NOW, make<CantSpinNowPopUp>},
    {POPUP_CONTEST_RESULT, make<ContestResultPopUp>},
    {PAGE_MESSAGES, make<MessagesPage>},
    {POPUP_RATE_ANDROID, make<RateAndroidPopUp>},
    {POPUP_RULES, make<GameRulesPopUp>},
    {POPUP_CLIENT_MESSAGE, make<ClientMessagePopUp>},
    {POPUP_INVESTING_ALL, make<InvestingAllPopUp>},
    {POPUP_BONUS_ITEM, make<BonusItemPopUp>},
    {POPUP_NICE_INVESTING, make<NiceInvestingPopUp>},
    {PAGE_TRADE_WHEEL, make<TradeWheelPage>},
    {POPUP_NEW_CLIENT_OPENED, make<NewClientOpenedPopUp>},
    {POPUP_CLIENT_INFO_MESSAGE, make<ClientInfoMessagePopUp>},
    {POPUP_NEXT_VANITY_ITEM, make<NextVanityItemPopUp>},
    {POPUP_HOW_TO_INVEST, make<HowToInvestPopUp>},
    {POPUP_INSTANT_REOPEN, make<InstantReopenPopUp>},
    {POPUP_VIAL_REFILL, make<VialRefillPopUp>},
    {POPUP_STORE, make<StorePopUp>},
    {POPUP_CLIENT_INFO, make<ClientInfoPopUp>},
    {POPUP_NEWS, make<NewsPopUp>},
    {POPUP_SELECT_ACCOUNT, make<SelectAccountPopUp>},
    {POPUP_TRADE_STOCKS, make<TradeStocksPopUp>},
    {POPUP_PERSONAL_TRADE_CONFIRM, make<PersonalTradeConfirmPopUp>},
    {POPUP_PRESTIGE_TIME, make<PrestigeTimePopUp>},
    {POPUP_PERSONAL_TRADE_BUY_SELL, make<PersonalTradeBuySellPopUp>},
    {POPUP_PERSONAL_TRADE_BUY, make<PersonalTradeBuyPopUp>},
    {POPUP_PERSONAL_TRADE_SELL, make<PersonalTradeSellPopUp>},
    {POPUP_PERSONAL_TRADE_NEXT_BUY_SELL, make<PersonalTradeNextBuySellPopUp>},
    {POPUP_ITEM_INFO, make<ItemInfoPopUp>},
    {PAGE_START_LOADING, make<StartLoadingPage>},
    {PAGE_LOADING, make<LoadingPage>},
    {PAGE_TUTORIAL, make<TutorialPage>},
    {PAGE_MAIN_MENU, make<MainMenuPage>},
    {PAGE_PERSONAL_TRADE, make<PersonalTradePage>},
    {POPUP_MAIN, make<MainPopUp>},
    {POPUP_PRIZE_LIST, make<PrizeListPopUp>},
    {POPUP_CURRENT_STANDINGS, make<CurrentStandingsPopUp>},
    {POPUP_MY_STOCKS_STANDINGS, make<MyStocksStandingsPopUp>},
    {POPUP_ANOTHER_GAME_STARTED, make<AnotherGameStartedPopUp>},
    {POPUP_CHANGE_NAME, make<ChangeNamePopUp>},
    {POPUP_NEWOLD_DEVICE, make<NewOldDevicePopUp>},
    {POPUP_WAIT, make<WaitPopUp>},
    {POPUP_NOINTERNET, make<NoInternetPopUp>},
    {POPUP_CODE, make<CodePopUp>},
    {POPUP_FAIL_VERSION, make<FailVarsionPopUp>},
    {POPUP_RETRIEVE_DATA, make<RetrieveDataPopUp>},
    {POPUP_MAIL, make<MailPopUp>},
    {POPUP_SETTINGS, make<SettingsPopUp>},
    {POPUP_TRILLIONAIRES_STANDINGS, make<TrillionairesStandingsPopUp>},
    {POPUP_TWENTY_FIVE_CROWN_COLLECT, make<TwentyFiveCrownCollectPopUp>},
    {POPUP_WELCOME_TO_TRILLIONAIRES_CLUB, make<WelcomeToTrillionairesClubPopUp>},
    {POPUP_SERVER_RESTART, make<ServerRestartPopUp>},
};

// In the real-stock set the personal-trade keys hold the real-stock trade popups, and the
// my-stocks standings key the power rankings.
constexpr ElementClass kRealStockClasses[] = {
    {POPUP_PERSONAL_TRADE_BUY_SELL, make<TRBuySellPopUp>},
    {POPUP_PERSONAL_TRADE_BUY, make<TRBuyPopUp>},
    {POPUP_PERSONAL_TRADE_SELL, make<TRSellPopUp>},
    {POPUP_PERSONAL_TRADE_NEXT_BUY_SELL, make<TRNextBuySellPopUp>},
    {POPUP_PERSONAL_TRADE_CONFIRM, make<TRConfirmPopUp>},
    {POPUP_MY_STOCKS_STANDINGS, make<PowerRankingsPopUp>},
};

// Takes the table by reference to an array, so its length N is deduced and both tables can use the
// same search. The scan is linear and the first matching row wins, so a second row for the same
// key would have no effect. A missing key gives null instead of an exception, because registerSet
// uses that result to fall back from one table to the other.
template <std::size_t N>
const ElementClass* classOf(const ElementClass (&table)[N], Enumerators::UIElementEnum key) {
  const auto it =
      std::find_if(std::begin(table), std::end(table), [key](const ElementClass& c) { return c.key == key; });
  // The iterator of a built-in array is a plain pointer, so it can be returned directly. It points
  // into a table that lasts as long as the program.
  return it != std::end(table) ? it : nullptr;
}

}  // namespace

// Creates one element per key and appends it to the current set, in the order of the list. It
// doesn't clear anything first, so a builder may call it several times to put one set together, as
// the trade-wheel builder does. The elements are only constructed here; InitAndDispose initialises
// them after the builder has returned, when the whole set can be looked up. If a key fails, the
// exception leaves the earlier ones registered.
void UIManager::registerSet(std::initializer_list<Enumerators::UIElementEnum> keys, bool realStockSet) {
  for (Enumerators::UIElementEnum key : keys) {
    // With the flag set, POPUP_PERSONAL_TRADE_BUY finds TRBuyPopUp here. POPUP_STORE has no row in
    // the real-stock table, so it comes back null and the next line takes StorePopUp from the
    // common one. With the flag clear, the first key gives PersonalTradeBuyPopUp.
    const ElementClass* type = realStockSet ? classOf(kRealStockClasses, key) : nullptr;
    if (type == nullptr) type = classOf(kClasses, key);
    // A key in neither table stops the build here, before the null row would be used to create an
    // element.
    if (type == nullptr)
      throw std::logic_error("no page or popup class for UI key " + std::to_string(static_cast<int>(key)));
    // Register throws std::logic_error for a key the set already holds, so no key may appear twice
    // within one builder, even across separate registerSet calls.
    Register(key, type->create());
  }
}

// The page comes first and is therefore initialised and disposed before the three popups.
// POPUP_WAIT isn't in this set, so asking for it during this state returns null and shows nothing.
void UIManager::InitStartLoadingSceneUI() {
  registerSet({PAGE_START_LOADING, POPUP_FAIL_VERSION, POPUP_NOINTERNET, POPUP_SERVER_RESTART});
}

// The page stands alone, so while this set is current a request for any popup returns null. The
// state handler accordingly opens no popups with it.
void UIManager::InitLoadingSceneUI() { registerSet({PAGE_LOADING}); }

// POPUP_SAVE_DATA stands before the page and so initialises ahead of it. There is no POPUP_MAIN
// here, which matches the state handler passing no popups for the tutorial.
void UIManager::InitTutorialUI() {
  registerSet({POPUP_SAVE_DATA, PAGE_TUTORIAL, POPUP_RETRIEVE_DATA, POPUP_CODE, POPUP_MAIL, POPUP_FAIL_VERSION,
               POPUP_NOINTERNET, POPUP_WAIT, POPUP_SERVER_RESTART});
}

// Serves two states, the main menu and the messages, and so holds both PAGE_MAIN_MENU and
// PAGE_MESSAGES. Both pages are initialised each time, and the page given to InitAndDispose
// decides which one is shown. POPUP_MAIN has to stay in the list because the handler opens it with
// either page; without it ShowPopup would find nothing and the top bar would be absent. The
// real-stock flag is left off, so POPUP_MY_STOCKS_STANDINGS holds MyStocksStandingsPopUp.
void UIManager::InitMainMenuSceneUI() {
  registerSet({POPUP_NEXT_SEASON, POPUP_TUTOR, POPUP_DAILY_I_F_C_SUMMARY, POPUP_DAILY_CHALLENGE_WON,
               POPUP_DAILY_CHALLENGES, POPUP_DISCORD, POPUP_ANOTHER_GAME_DOWNLOAD, POPUP_FREE_F_C,
               POPUP_HALTED_TRADING, POPUP_PRESTIGE_TIME, POPUP_LEGEND_LEVEL_UP_CELEBRATION,
               POPUP_TWENTY_FIVE_CROWN_COLLECT, POPUP_WELCOME_TO_TRILLIONAIRES_CLUB, POPUP_NICE_INVESTING,
               POPUP_NO_VIDEO_AVALIABLE, POPUP_CONTEST_RESULT, PAGE_MESSAGES, POPUP_RATE_ANDROID,
               POPUP_CLIENT_MESSAGE, POPUP_NEW_CLIENT_OPENED, POPUP_CLIENT_INFO_MESSAGE, POPUP_NEXT_VANITY_ITEM,
               POPUP_CLIENT_INFO, POPUP_SELECT_ACCOUNT, POPUP_TRADE_STOCKS, POPUP_ITEM_INFO, PAGE_MAIN_MENU,
               POPUP_MAIN, POPUP_BONUS_ITEM, POPUP_MY_STOCKS_STANDINGS, POPUP_SETTINGS, POPUP_RETRIEVE_DATA,
               POPUP_NEWOLD_DEVICE, POPUP_CODE, POPUP_MAIL, POPUP_CHANGE_NAME, POPUP_STORE, POPUP_VIAL_REFILL,
               POPUP_INSTANT_REOPEN, POPUP_FAIL_VERSION, POPUP_NOINTERNET, POPUP_WAIT, POPUP_ANOTHER_GAME_STARTED,
               POPUP_CURRENT_STANDINGS, POPUP_SERVER_RESTART});
}

// The one set that holds POPUP_TRILLIONAIRES_STANDINGS, so that popup can be shown in the legends
// state alone. POPUP_MAIN is left out, in step with the handler, which opens no popups for this
// state.
void UIManager::InitLegendsUI() {
  registerSet({PAGE_LEGENDS, POPUP_TRILLIONAIRES_STANDINGS, POPUP_FAIL_VERSION, POPUP_NOINTERNET, POPUP_WAIT,
               POPUP_ANOTHER_GAME_STARTED, POPUP_SERVER_RESTART});
}

// The only builder that sets the real-stock flag. Six of its keys, the five personal-trade popups
// and POPUP_MY_STOCKS_STANDINGS, therefore get their classes from the real-stock table, and the
// others fall back to the common one. Callers use the same keys in both kinds of set, so code that
// needs a concrete class behind one of these six must take the current set into account.
void UIManager::InitIFCUI() {
  registerSet({POPUP_MAIN, POPUP_DAILY_I_F_C_SUMMARY, PAGE_I_F_C, POPUP_DAILY_CHALLENGE_WON, POPUP_DAILY_CHALLENGES,
               POPUP_BREAK_NEWS_NOW, POPUP_NO_VIDEO_AVALIABLE, POPUP_INVESTING_ALL, POPUP_HALTED_TRADING,
               POPUP_PRESTIGE_TIME, POPUP_LEGEND_LEVEL_UP_CELEBRATION, POPUP_MY_STOCKS_STANDINGS,
               POPUP_TWENTY_FIVE_CROWN_COLLECT, POPUP_WELCOME_TO_TRILLIONAIRES_CLUB, POPUP_NICE_INVESTING,
               POPUP_PERSONAL_TRADE_BUY_SELL, POPUP_PERSONAL_TRADE_BUY, POPUP_PERSONAL_TRADE_SELL,
               POPUP_PERSONAL_TRADE_NEXT_BUY_SELL, POPUP_PERSONAL_TRADE_CONFIRM, POPUP_NEWS, POPUP_STORE,
               POPUP_VIAL_REFILL, POPUP_INSTANT_REOPEN, POPUP_HOW_TO_INVEST, POPUP_CLIENT_MESSAGE, POPUP_BONUS_ITEM,
               POPUP_FAIL_VERSION, POPUP_NOINTERNET, POPUP_WAIT, POPUP_ANOTHER_GAME_STARTED, POPUP_CURRENT_STANDINGS,
               POPUP_SERVER_RESTART},
              true);
}

// The wheel's mode when the set is built decides whether the contest popups exist in it.
void UIManager::InitClientTradeSceneUI() {
  // These 19 keys are registered in either mode. POPUP_MAIN must be among them, since the handler
  // opens it with the wheel page.
  registerSet({POPUP_TUTOR, POPUP_DAILY_CHALLENGE_WON, POPUP_DAILY_CHALLENGES, POPUP_TUTORIAL_S_H_R,
               POPUP_NO_VIDEO_AVALIABLE, POPUP_CANT_SPIN_NOW, POPUP_MAIN, POPUP_INVESTING_ALL, POPUP_CLIENT_MESSAGE,
               POPUP_CLIENT_INFO, POPUP_CLIENT_INFO_MESSAGE, PAGE_TRADE_WHEEL, POPUP_HALTED_TRADING,
               POPUP_PRESTIGE_TIME, POPUP_LEGEND_LEVEL_UP_CELEBRATION, POPUP_TWENTY_FIVE_CROWN_COLLECT,
               POPUP_WELCOME_TO_TRILLIONAIRES_CLUB, POPUP_NICE_INVESTING, POPUP_MY_STOCKS_STANDINGS});
  // In client mode one key is added, otherwise three, which makes 29 or 31 elements together with
  // the lists around the branch. The mode is read once, during the build, so a later change takes
  // effect only when the set is built again. Until then, in a set built for client mode, showing
  // POPUP_RULES or POPUP_PRIZE_LIST returns null, and hiding them does nothing.
  if (MM::TradeWheelManager().IsClient())
    registerSet({POPUP_CURRENT_STANDINGS});
  else
    registerSet({POPUP_PRIZE_LIST, POPUP_CURRENT_STANDINGS, POPUP_RULES});
  // Kept as a separate call after the branch so that these nine elements initialise and dispose
  // last in both modes.
  registerSet({POPUP_BONUS_ITEM, POPUP_STORE, POPUP_VIAL_REFILL, POPUP_INSTANT_REOPEN, POPUP_FAIL_VERSION,
               POPUP_NOINTERNET, POPUP_WAIT, POPUP_ANOTHER_GAME_STARTED, POPUP_SERVER_RESTART});
}

// Holds the same five personal-trade keys as the IFC set, but without the flag, so
// POPUP_PERSONAL_TRADE_SELL gives PersonalTradeSellPopUp here and TRSellPopUp there.
// POPUP_MY_STOCKS_STANDINGS likewise gets its common class. A trade popup added for both states
// needs its key in both lists, and a row in the real-stock table only if the IFC state is to use a
// different class.
void UIManager::InitPersonalTradeSceneUI() {
  registerSet({POPUP_TUTOR, POPUP_DAILY_CHALLENGE_WON, POPUP_DAILY_CHALLENGES, POPUP_BREAK_NEWS_NOW,
               POPUP_NO_VIDEO_AVALIABLE, POPUP_INVESTING_ALL, POPUP_HALTED_TRADING, POPUP_PRESTIGE_TIME,
               POPUP_LEGEND_LEVEL_UP_CELEBRATION, POPUP_TWENTY_FIVE_CROWN_COLLECT,
               POPUP_WELCOME_TO_TRILLIONAIRES_CLUB, POPUP_NICE_INVESTING, PAGE_PERSONAL_TRADE, POPUP_MAIN,
               POPUP_PERSONAL_TRADE_BUY_SELL, POPUP_PERSONAL_TRADE_BUY, POPUP_PERSONAL_TRADE_SELL,
               POPUP_PERSONAL_TRADE_NEXT_BUY_SELL, POPUP_PERSONAL_TRADE_CONFIRM, POPUP_NEWS, POPUP_STORE,
               POPUP_VIAL_REFILL, POPUP_INSTANT_REOPEN, POPUP_HOW_TO_INVEST, POPUP_CLIENT_MESSAGE, POPUP_BONUS_ITEM,
               POPUP_MY_STOCKS_STANDINGS, POPUP_FAIL_VERSION, POPUP_NOINTERNET, POPUP_WAIT,
               POPUP_ANOTHER_GAME_STARTED, POPUP_CURRENT_STANDINGS, POPUP_SERVER_RESTART});
}

}  // namespace tolvex
