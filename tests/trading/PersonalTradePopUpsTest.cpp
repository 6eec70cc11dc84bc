/*
 * Drives the personal-trade pop-ups by taps and slider moves, from the chooser through the buy or
 * sell form and the confirming step to the result, and checks the texts shown against the player's
 * record. The fixture loads the scene, stops the prices and chooses stock 2, so a test sets cash
 * and holding first and then opens the chooser. Offline a trade changes the record at once, while
 * with a server the cash and vials wait for echoes that the test plays back itself. Two further
 * tests check the limits of the amount and warning calculations directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "MarketFixture.h"
#include "content/MoneySpawner.h"
#include "core/IDataManager.h"
#include "core/IStateManager.h"
#include "core/ITopBarView.h"
#include "core/NextItemOffer.h"
#include "core/UIElement.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ObjectPath.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Text.h"
#include "trading/PersonalTradeBuyPopUp.h"
#include "trading/PersonalTradeNextBuySellPopUp.h"
#include "trading/PersonalTradePage.h"
#include "trading/PersonalTradeSellPopUp.h"
#include "trading/TradeMarket.h"
#include "wheel/NiceInvestingPopUp.h"
#include "wheel/TradeWheelPage.h"

namespace tradingtest {
namespace {

using engine::UIInput;
using tolvex::PersonalTradeBuyPopUp;
using tolvex::PersonalTradeSellPopUp;
using tolvex::Enumerators::ApplicationState;

// Panel paths in the order a trade passes them. They end in a slash so that a child's path can be
// appended. The step's path stops at the pop-up itself, because the tests look into two of its
// panels, the question and the one for too little cash.
const std::string kChooser = "Canvas/personaltradebuysellpopup/Panel_ClientBuySell/";
const std::string kBuy = "Canvas/personaltradebuypopup/Panel_Buy/";
const std::string kSell = "Canvas/personaltradesellpopup/Panel_Sell/";
const std::string kStep = "Canvas/personaltradenextbuysellpopup/";
const std::string kResult = "Canvas/personaltradeconfirmpopup/Panel_ClientBuySellLast/";

// A top bar that records being pinned on its cash panel.
class FakeTopBar : public tolvex::UIElement, public tolvex::ITopBarView {
 public:
  void Init() override {}
  void Update() override {}
  void Show() override {}
  void Hide() override {}
  void Dispose() override {}
  void SetDegCash() override {}
  void ActivateCrown(bool) override {}
  void GetCash() override { ++pinned; }
  engine::GameObject* CashText() override { return engine::FindObjectByPath("Canvas/mainpopup"); }
  int pinned = 0;
};

// Puts an element of the test's own under a key of the current set.
struct UISetAccess : tolvex::UIManager {
  // Naming the two methods through the derived struct gives pointers to UIManager members, which
  // can be called on the real manager even though it is no UISetAccess. The old element is taken
  // out before the new one goes in under the same key.
  static void Replace(tolvex::Enumerators::UIElementEnum key, std::shared_ptr<tolvex::UIElement> element) {
    auto& ui = dynamic_cast<tolvex::UIManager&>(tolvex::MM::UIManager());
    auto unregister = &UISetAccess::Unregister;
    auto add = &UISetAccess::Register;
    (ui.*unregister)(key);
    (ui.*add)(key, std::move(element));
  }
};

// The personal-trade scene with the market standing still and stock 2 chosen for trading.
class PersonalTradePopUpsTest : public MarketTest {
 protected:
  // Loads the scene, starts the market and then opens the trading state, in that order, since the
  // later lines write to the player that the start provides. Call it before hold(), tap() or
  // anything else that touches the player or the canvas.
  void build(bool useServer, bool withSprites = false) {
    // The app entry object carries the picture lookups the bank notes are made from.
    const std::string main = withSprites ? "  - name: Main\n"
                                           "    components: [{type: Main, scene: SCENE_ADMIN, useDebug: true}]\n"
                                           "    children: [{prefab: SpriteContainer}]\n"
                                         : "  - name: Main\n";
    loadScene("TradePopUps",
              "objects:\n" + main + "  - name: EventSystem\n    components: [EventSystem]\n"
              "  - prefab: canvas/PersonalTrade\n");
    if (useServer)
      startWithServer();
    else
      startOffline();
    tolvex::MM::StateManager().ChangeApplicationState(ApplicationState::STATE_PERSONAL_TRADE);
    // With the next step a day away the prices stay where hold() puts them, so the expected sums
    // can be worked out by hand.
    for (tolvex::Stock& stock : player().stocks) stock.nextStepTime = now() + engine::TimeSpan(1, 0, 0, 0);
    player().isCanTrade = true;
    player().vials = 30;
    tolvex::MM::DataManager().StorageData().isSkipInvestAllPersonalTrade = true;
    market().CachBuySellStockNum(2);
  }
  // Writes straight into the record of stock 2, the one build() chose, without a trade or an echo.
  // The tests also use it halfway through to change the price under an open pop-up.
  static void hold(uint64_t count, float price, float avg) {
    tolvex::Stock& stock = player().stocks[2];
    stock.sharesCount = count;
    stock.sharesPrice = price;
    stock.sharesAVG = avg;
  }
  // Checks delivery as well, so a button that is missing or covered fails here with its path
  // instead of as a puzzling value later on.
  static void tap(const std::string& path) { EXPECT_EQ(UIInput::Tap(path), engine::UIInputResult::Delivered) << path; }
  static void slide(const std::string& path, float value) {
    EXPECT_EQ(UIInput::SetSliderValue(path, value), engine::UIInputResult::Delivered) << path;
  }
  // A missing object gives a text with its path in it, so the comparison fails with a readable
  // message rather than a crash.
  static std::string plain(const std::string& path) {
    const engine::GameObject* object = engine::FindObjectByPath(path);
    return object != nullptr ? object->GetComponent<engine::Text>()->PlainText() : "(nothing at " + path + ")";
  }
  // The path must name an object that exists, even if it is hidden, because the result of the
  // search is used directly.
  static bool shown(const std::string& path) { return engine::FindObjectByPath(path)->ActiveInHierarchy(); }
  static void openChooser() { tolvex::MM::UIManager().ShowPopup(tolvex::Enumerators::UIElementEnum::POPUP_PERSONAL_TRADE_BUY_SELL); }
};

TEST_F(PersonalTradePopUpsTest, BuyingTenSharesChargesAndBooksTheSamePriceAndClosingHidesTheChain) {
  build(false);
  player().tolvexCash = 1000;
  hold(10, 6.0f, 4.0f);
  openChooser();
  EXPECT_EQ(plain(kChooser + "Text_AvgScore"), "4.00");
  tap(kChooser + "Button_Buy");
  slide(kBuy + "Slider", 10);
  // 10 shares at 6.00 make 60.
  EXPECT_EQ(PersonalTradeBuyPopUp::priceValue, 60u);
  EXPECT_EQ(plain(kBuy + "InnerPanelParent/Text_Invest"), "60");
  // The price moves after the slider was set: the charge follows the price the average is booked at.
  player().stocks[2].sharesPrice = 6.5f;
  tap(kBuy + "Button_Buy");
  EXPECT_EQ(plain(kStep + "Panel_ClientBuySell/Text_BuySellShares"), "BUY 10 SHARES?");
  tap(kStep + "Panel_ClientBuySell/Panel_ButtonBuySell/Button_BuySell");
  const tolvex::Stock& stock = player().stocks[2];
  EXPECT_EQ(stock.sharesCount, 20u);
  // The old 10 shares at 4.00 and the new 10 at 6.50 make 40 + 65 = 105, and 105 / 20 is 5.25. The
  // charge is the same 65, which leaves 935 of the 1000 in cash.
  EXPECT_FLOAT_EQ(stock.sharesAVG, 5.25f);
  EXPECT_EQ(player().tolvexCash, 935u);
  EXPECT_EQ(player().vials, 27u);
  EXPECT_EQ(tolvex::MM::DataManager().StorageData().buyStocksCounter, 1);
  EXPECT_EQ(plain(kResult + "Text_BuySharesScore"), "YOU BOUGHT 10 SHARES");
  EXPECT_EQ(plain(kResult + "Text_Total"), "TOTAL INVESTED");
  EXPECT_EQ(plain(kResult + "Text_TotalScore"), "$65");
  tap(kResult + "Button_BuySell");
  for (const char* popup : {"Canvas/personaltradeconfirmpopup", "Canvas/personaltradenextbuysellpopup",
                            "Canvas/personaltradebuypopup", "Canvas/personaltradebuysellpopup"})
    EXPECT_FALSE(shown(popup)) << popup;
  // The amount is a static value that outlives the pop-up, so closing has to reset it or the next
  // purchase would begin with the old one.
  EXPECT_EQ(PersonalTradeBuyPopUp::priceValue, 0u);
}

// With a server the cash and the vials change on the echo: until then the record still shows the money spent.
TEST_F(PersonalTradePopUpsTest, RepeatedTapsOrOtherEchoesBeforeTheTradesOwnCannotSpendTheSameCashTwice) {
  build(true);
  player().tolvexCash = 100;
  hold(0, 8.0f, 0.0f);
  openChooser();
  tap(kChooser + "Button_Buy");
  slide(kBuy + "Slider", 12);
  // 12 shares at 8.00 cost 96 of the 100 in cash, so a second purchase can't be paid for.
  EXPECT_EQ(PersonalTradeBuyPopUp::priceValue, 96u);
  tap(kBuy + "Button_Buy");
  const std::string trade = kStep + "Panel_ClientBuySell/Panel_ButtonBuySell/Button_BuySell";
  // The first tap queues the trade. The record still says 100 for the next two, but 96 of it is
  // held, and the 4 left over don't cover another 96.
  tap(trade);
  tap(trade);
  tap(trade);
  const std::vector<tolvex::SyncData> queued = takeQueued(false);
  EXPECT_EQ(namesOf(queued), (std::vector<std::string>{"ChangeVials", "ChangeTolvexCash", "ChangeStock"}));
  // The shares are booked at once, while the cash and vials wait for their echoes. A second
  // booking would show here as 24.
  EXPECT_EQ(player().stocks[2].sharesCount, 12u);
  EXPECT_TRUE(shown(kStep + "Panel_NotEnaughCash"));

  // Another feature's cash and vial echoes arriving first settle nothing of the trade.
  players().PlayerDataWasSync({"ChangeTolvexCash", std::vector<std::string>{"50", "1"}});
  players().PlayerDataWasSync({"ChangeVials", std::vector<std::string>{"3", "1"}});
  tap(trade);  // 150 in the record, 96 of it still on its way out
  EXPECT_TRUE(takeQueued(false).empty());
  // Now the trade's own echoes arrive, just as they were queued: 150 - 96 leaves 54.
  for (const tolvex::SyncData& data : queued) players().PlayerDataWasSync(data);
  EXPECT_EQ(player().tolvexCash, 54u);
  hold(12, 4.0f, 8.0f);
  tap(trade);  // settled: the 12 shares now cost 48 of the 54
  EXPECT_EQ(namesOf(takeQueued(false)), (std::vector<std::string>{"ChangeVials", "ChangeTolvexCash", "ChangeStock"}));
}

TEST_F(PersonalTradePopUpsTest, BuySliderCutsToWholeSharesAndIgnoresAmountsPastSixtyFourBits) {
  build(false);
  player().tolvexCash = 1000;
  hold(0, 7.5f, 0.0f);
  openChooser();
  tap(kChooser + "Button_Buy");
  // Without shares the average is 0, so the change in percent has nothing to be measured against
  // and has to read as zero.
  EXPECT_EQ(plain(kBuy + "InnerPanelParent/Text_Change"), "0.00%");
  slide(kBuy + "Slider", 500);  // the slider stops at what the cash pays for
  // 1000 / 7.5 is 133.3, cut to 133 whole shares. They cost 997.5, which is cut to 997.
  EXPECT_EQ(PersonalTradeBuyPopUp::sharesCount, 133u);
  EXPECT_EQ(PersonalTradeBuyPopUp::priceValue, 997u);
  struct Case {
    float value, price;
    bool taken;
  };
  // A 64-bit count ends near 1.845e19. 1.8e19 still fits and 1.9e19 doesn't. In the third case the
  // count of 1e19 fits but its cost of 2e19 is too large, so both have to be checked. Negative
  // zero counts as zero and is accepted.
  for (const Case& c : {Case{1.8e19f, 1.0f, true}, Case{1.9e19f, 1.0f, false}, Case{1e19f, 2.0f, false},
                        Case{-0.0f, 3.0f, true}}) {
    SCOPED_TRACE(c.value);
    const std::optional<tolvex::TradeAmount> amount = tolvex::AmountAt(c.value, c.price);
    EXPECT_EQ(amount.has_value(), c.taken);
  }
}

TEST_F(PersonalTradePopUpsTest, InvestAllWarningNeedsAnAffordablePurchaseLeavingUnderTwenty) {
  struct Case {
    uint64_t cash, cost;
    bool warns;
  };
  // The warning needs cost <= cash and less than 20 left: 119 - 100 = 19 warns, 120 - 100 = 20
  // doesn't, and 99 can't pay for 100 at all. The last row guards the way this is calculated,
  // because cost + 20 would wrap round to 0 there, while cash - cost gives 19.
  for (const Case& c : {Case{119, 100, true}, Case{120, 100, false}, Case{100, 100, true}, Case{99, 100, false},
                        Case{UINT64_MAX, UINT64_MAX - 20, false}, Case{UINT64_MAX, UINT64_MAX - 19, true}}) {
    SCOPED_TRACE(c.cash);
    EXPECT_EQ(tolvex::SimulatedMarket::WarnsInvestAll(c.cash, c.cost), c.warns);
  }
}

TEST_F(PersonalTradePopUpsTest, SellingMoreThanHeldSellsTheHoldingAndAllSoldClearsTheAverage) {
  build(false);
  player().tolvexCash = 0;
  hold(10, 5.5f, 4.0f);
  openChooser();
  tap(kChooser + "Button_Sell");
  slide(kSell + "Slider", 10);
  EXPECT_EQ(PersonalTradeSellPopUp::sellValue, 55u);
  tap(kSell + "Button_Sell");
  // The gain is measured against the average: 10 * (5.5 - 4.0) = 15. The amount to be paid out is
  // the 55 checked above.
  EXPECT_EQ(plain(kStep + "Panel_ClientBuySell/Text_TotalScore"), "+$15");
  player().stocks[2].sharesCount = 4;  // the holding shrank after the slider was set
  // The count is cut to the 4 shares still held when the sale is carried out, so 4 * 5.5 = 22 is
  // paid and the gain is 4 * 1.5 = 6.
  tap(kStep + "Panel_ClientBuySell/Panel_ButtonBuySell/Button_BuySell");
  EXPECT_EQ(player().stocks[2].sharesCount, 0u);
  // An average left behind by sold shares would be mixed into the next purchase, so it goes back
  // to zero with the last share.
  EXPECT_EQ(player().stocks[2].sharesAVG, 0.0f);
  EXPECT_EQ(player().tolvexCash, 22u);
  EXPECT_EQ(plain(kResult + "Text_BuySharesScore"), "YOU SOLD 4 SHARES");
  EXPECT_EQ(plain(kResult + "Text_Total"), "YOU MADE");
  EXPECT_EQ(plain(kResult + "Text_TotalScore"), "+$6");
}

TEST_F(PersonalTradePopUpsTest, TheResultRearmsTheNextItemOffersAndClosingFliesTheNotesAndPinsTheCash) {
  build(false, true);
  auto topBar = std::make_shared<FakeTopBar>();
  UISetAccess::Replace(tolvex::Enumerators::UIElementEnum::POPUP_MAIN, topBar);
  player().tolvexCash = 1000;
  hold(0, 7.9f, 0.0f);
  // These flags start out opposite to what is expected below, so the checks can't pass unless the
  // result pop-up really sets them.
  tolvex::homeNextItemWasShown = true;
  tolvex::PersonalTradePage::isNextItemWasShown = true;
  tolvex::TradeWheelPage::isNextItemWasShown = true;
  tolvex::NiceInvestingPopUp::isShow = false;
  tap("Canvas/personaltradepage/Panel_Stocks/Panel_Stock_2");  // the tile the notes fly to
  tap(kChooser + "Button_Buy");
  slide(kBuy + "Slider", 3);
  tap(kBuy + "Button_Buy");
  tap(kStep + "Panel_ClientBuySell/Panel_ButtonBuySell/Button_BuySell");
  // 3 shares at 7.90 cost 23.70, cut to 23. The same number returns below as the count of notes.
  EXPECT_EQ(plain(kResult + "Text_TotalScore"), "$23");
  EXPECT_FALSE(tolvex::homeNextItemWasShown);
  EXPECT_FALSE(tolvex::PersonalTradePage::isNextItemWasShown);
  EXPECT_FALSE(tolvex::TradeWheelPage::isNextItemWasShown);
  EXPECT_TRUE(tolvex::NiceInvestingPopUp::isShow);
  // With the counter at zero just before closing, the next id equals the number of notes made by
  // this trade.
  tolvex::MoneySpawner::SetNextId(0);
  tap(kResult + "Button_Close");
  EXPECT_EQ(topBar->pinned, 1);
  // The notes don't have to appear in the frame of the tap; these 30 frames give them three
  // seconds.
  for (int i = 0; i < 30; ++i) frame(0.1);
  EXPECT_EQ(tolvex::MoneySpawner::NextId(), 23) << "a note for each of the 23 spent";
}

}  // namespace
}  // namespace tradingtest
