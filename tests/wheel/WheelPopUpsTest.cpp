/*
 * Drives the wheel game's popups the way a player does: each scene test starts the game with or
 * without the server, enters a scene, prepares the player's record, opens a popup and taps its
 * controls by canvas path. Results are read back from the visible texts, from the player's data
 * and, with the server, from the actions waiting to be sent. The start has to come before entering
 * the scene, and a popup's view or client is set before its contents are checked. The player
 * record, the storage data and the popup objects are shared, so later steps of a test build on
 * what earlier ones left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "WheelUiFixture.h"
#include "core/IAnalyticManager.h"
#include "core/IDataManager.h"
#include "core/ITradeWheelManager.h"
#include "core/GameSettings.h"
#include "core/IUIManager.h"
#include "core/StorageData.h"
#include "core/Utilites.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/UILineRenderer.h"
#include "support/LoggedAnalytics.h"
#include "platform/SdkScript.h"
#include "player/ActionParam.h"
#include "wheel/CantSpinNowPopUp.h"
#include "wheel/ClientInfoPopUp.h"
#include "wheel/ClientMessagePopUp.h"
#include "wheel/InstantReopenPopUp.h"
#include "wheel/NewClientOpenedPopUp.h"
#include "wheel/NiceInvestingPopUp.h"
#include "content/ContentTables.h"
#include "content/Item.h"

namespace wheeltest {
namespace {

using engine::TimeSpan;
using engine::UIInput;
using engine::UIInputResult;
using tolvex::Client;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::ClientStatus;
using Key = tolvex::Enumerators::UIElementEnum;

// The cast yields null when the element under the key is missing or of another type, so T has to
// match the class registered for that key.
template <class T>
std::shared_ptr<T> element(Key key) {
  return std::dynamic_pointer_cast<T>(tolvex::MM::UIManager().GetElement(key));
}

// A failed ASSERT returns from this helper only and the test goes on, which is why the path is
// streamed: it tells which tap was not delivered.
void tap(const std::string& path) { ASSERT_EQ(UIInput::Tap(path), UIInputResult::Delivered) << path; }

TEST(ReopenPriceTest, SecondsTimesTheRateRoundedAndAtLeastOne) {
  // The rows fit a rate of 0.0067 per second: an hour is 3600 x 0.0067 = 24.12, so 24, and two
  // days are 1157.76, so 1158. Thirty seconds give 0.2, which would round to 0 and is lifted to
  // the minimum of 1. The pair 3:44 and 3:43 stands on either side of the rounding step at 1.5.
  const struct {
    TimeSpan wait;
    int32_t price;
  } rows[] = {
      {TimeSpan(0, 0, 0), 1},      {TimeSpan(0, 0, 30), 1},    {TimeSpan(0, 1, 40), 1},  // 0.67 rounds up to 1
      {TimeSpan(0, 5, 0), 2},      {TimeSpan(1, 0, 0), 24},    {TimeSpan(0, -5, 0), 2},  // overdue: made positive
      {TimeSpan(0, 3, 44), 2},     {TimeSpan(0, 3, 43), 1},                              // 1.5008 and 1.4941
      {TimeSpan(2, 0, 0, 0), 1158},
  };
  for (const auto& row : rows)
    EXPECT_EQ(tolvex::ClientMessagePopUp::ReopenPrice(row.wait), row.price) << row.wait.TotalSeconds();
}

class WheelPopUpsTest : public WheelUiTest {
 protected:
  static constexpr const char* kMessage = "Canvas/clientmessagepopup";
  static constexpr const char* kReopen = "Canvas/instantreopenpopup";
  static constexpr const char* kVials = "Canvas/vialrefillpopup";

  // Returns a copy of the record. Changes to the player's client must be made before the call to
  // be seen in it, and editing the result leaves the player's data alone.
  Client bob() const { return player().clients[0]; }
};

TEST_F(WheelPopUpsTest, VialsAreRefilledWithOneFCEachOnlyWhenThePlayerCanPay) {
  startOffline();
  enter("MainMenu", ApplicationState::STATE_MAIN_MENU);
  // Six vials are taken away, leaving 4 of 10. The refill price is the number missing, 10 - 4 = 6
  // FC.
  players().ChangePlayerData("ChangeVials", {6, false});
  // One FC short of the price of 6, so the first confirmation has to be refused.
  player().fc = 5;
  ASSERT_EQ(player().vials, 4u);
  tolvex::MM::UIManager().ShowPopup(Key::POPUP_VIAL_REFILL);
  ASSERT_TRUE(shown(kVials));
  EXPECT_EQ(plain(std::string(kVials) + "/Panel_Center/Panel_Vial/Image_Vial/Text_VialsCount"), "4/10");
  EXPECT_EQ(plain(std::string(kVials) + "/Panel_Center/Button_InstantRefill/Text_FCPrice"), "6");
  // Kept as text and compared after a second, so the test depends on the timer changing and not on
  // its exact value.
  const std::string timer = plain(std::string(kVials) + "/Panel_Center/Text_VialRefillTimer");
  EXPECT_FALSE(timer.empty());
  second();
  EXPECT_NE(plain(std::string(kVials) + "/Panel_Center/Text_VialRefillTimer"), timer) << "counts down each second";

  tap(std::string(kVials) + "/Panel_Center/Button_InstantRefill");
  EXPECT_FALSE(shown(kVials));
  ASSERT_TRUE(shown(kReopen));
  EXPECT_EQ(plain(std::string(kReopen) + "/Panel_Center/Button_Refill/Text_FCConfirm"), "6");
  EXPECT_EQ(plain(std::string(kReopen) + "/Panel_Center/Text (1)"), "Refill all vials now?");

  // Short of FC: the store, nothing paid, nothing granted.
  tap(std::string(kReopen) + "/Panel_Center/Button_Refill");
  EXPECT_TRUE(shown("Canvas/storepopup"));
  // The confirmation stays open beneath the store, which lets the same button be tapped again
  // below once the player has enough FC.
  EXPECT_TRUE(shown(kReopen));
  EXPECT_EQ(player().fc, 5u);
  EXPECT_EQ(player().vials, 4u);

  // Enough for the price with one to spare: 7 - 6 = 1 FC is left, which shows that the price was
  // taken once.
  player().fc = 7;
  tap(std::string(kReopen) + "/Panel_Center/Button_Refill");
  EXPECT_EQ(player().fc, 1u);
  EXPECT_EQ(player().vials, 10u);
  EXPECT_FALSE(shown(kReopen));
  const std::vector<tolvex::Enumerators::AnalyticEvents> events = testsupport::LoggedAnalytics().events();
  EXPECT_THAT(events, ::testing::Contains(tolvex::Enumerators::AnalyticEvents::spend_fc_to_refill_vials));

  // Full vials leave the refill popup closed; vials past the maximum cost nothing and buy nothing.
  tolvex::MM::UIManager().ShowPopup(Key::POPUP_VIAL_REFILL);
  EXPECT_FALSE(shown(kVials));
  player().vials = 18;
  const auto reopen = element<tolvex::InstantReopenPopUp>(Key::POPUP_INSTANT_REOPEN);
  // The same popup also confirms account reopening, so it is told that it is for vials before it
  // is shown.
  reopen->ShowForVials();
  tolvex::MM::UIManager().ShowPopup(Key::POPUP_INSTANT_REOPEN);
  // With 18 vials the missing count would be 10 - 18 = -8; the price stops at 0, and confirming
  // neither pays FC out nor cuts the vials back to 10.
  EXPECT_EQ(plain(std::string(kReopen) + "/Panel_Center/Button_Refill/Text_FCConfirm"), "0");
  tap(std::string(kReopen) + "/Panel_Center/Button_Refill");
  EXPECT_EQ(player().fc, 1u);
  EXPECT_EQ(player().vials, 18u);
}

TEST_F(WheelPopUpsTest, AClosedAccountReopensForItsShownPriceAndThePopupThenCloses) {
  startWithServer();
  enter("MainMenu", ApplicationState::STATE_MAIN_MENU);
  player().clients[0].status = ClientStatus::UNAVALIABLE;
  // One hour ahead gives a price of 24 by the rate checked in ReopenPriceTest.
  player().clients[0].reopenTime = now() + TimeSpan(1, 0, 0);
  player().fc = 30;
  const auto message = element<tolvex::ClientMessagePopUp>(Key::POPUP_CLIENT_MESSAGE);
  // State picks the view that ShowPanel then fills; 1 is the closed-account view, 3 the offer and
  // 0 the fired view used in the tests below.
  message->State(1);
  message->ShowPanel(bob());
  ASSERT_TRUE(shown(std::string(kMessage) + "/Panel_AccountClosed"));
  EXPECT_FALSE(shown(std::string(kMessage) + "/Panel_Graph"));
  EXPECT_EQ(plain(std::string(kMessage) + "/Panel_AccountClosed/Button_InstantReopen/Text_FcScore"), "24");
  seconds(60);
  // After a minute 3540 seconds remain, and 3540 x 0.0067 = 23.7 still rounds to 24.
  EXPECT_EQ(plain(std::string(kMessage) + "/Panel_AccountClosed/Button_InstantReopen/Text_FcScore"), "24");

  tap(std::string(kMessage) + "/Panel_AccountClosed/Button_InstantReopen");
  ASSERT_TRUE(shown(kReopen));
  EXPECT_EQ(plain(std::string(kReopen) + "/Panel_Center/Text (1)"), "Open this account now?");
  // Read from the confirmation just before the tap, so the payment is compared with what the
  // player was shown and not with a price worked out again.
  const std::string price = plain(std::string(kReopen) + "/Panel_Center/Button_Refill/Text_FCConfirm");
  tap(std::string(kReopen) + "/Panel_Center/Button_Refill");
  EXPECT_THAT(sent(), ::testing::ElementsAre("ChangeFC", "ResetClient"));
  // The second parameter is the direction: "0" takes the FC away, while the gift in the new client
  // test sends "1" to add it.
  EXPECT_EQ(paramsOf("ChangeFC"), (std::vector<std::string>{price, "0"}));
  // The client is named inside a list that is itself turned into text, so the expected value is
  // built with the same ActionParam conversion.
  EXPECT_EQ(paramsOf("ResetClient").at(0), tolvex::ActionParam(std::vector<std::string>{"Bob"}).Text());

  // The confirmed reset reopens the account, and the closed-account view goes with it.
  for (const auto& data : lastSent) players().PlayerDataWasSync(data);
  // Sending alone is not enough: the sent entries are handed back as synchronised data first, and
  // the status is read after that.
  EXPECT_EQ(player().clients[0].status, ClientStatus::OPENED);
  EXPECT_FALSE(shown(kMessage));
}

// Offline a watched video pays at once: the closed account's reopening comes an hour nearer.
TEST_F(WheelPopUpsTest, AWatchedVideoBringsTheReopeningAnHourNearer) {
  tolvex::GameSettings::Current().rewardedAdUnitId = "00000000000000b2";
  engine::SdkScript::Current().rewarded = engine::SdkScript::AdOutcome::Available;
  startOffline();
  enter("MainMenu", ApplicationState::STATE_MAIN_MENU);
  seconds(2);  // the ad SDK starts and loads a video
  // Taken after the two seconds of loading, so it is relative to the present game time. With two
  // hours to go, taking one off still leaves the reopening ahead when it is checked.
  const engine::DateTime reopen = now() + TimeSpan(2, 0, 0);
  player().clients[0].status = ClientStatus::UNAVALIABLE;
  player().clients[0].reopenTime = reopen;
  const auto message = element<tolvex::ClientMessagePopUp>(Key::POPUP_CLIENT_MESSAGE);
  message->State(1);
  message->ShowPanel(bob());
  tap(std::string(kMessage) + "/Panel_AccountClosed/Button_WatchVideo");
  second();
  EXPECT_EQ(player().clients[0].reopenTime, reopen - TimeSpan(1, 0, 0));
  EXPECT_FALSE(shown("Canvas/novideoavaliablepopup"));
}

TEST_F(WheelPopUpsTest, TheOfferViewDrawsTheGraphAndClosesWhenItsTimeIsUp) {
  startWithServer();
  enter("MainMenu", ApplicationState::STATE_MAIN_MENU);
  Client offer = bob();
  offer.bonusLvl = 0;
  offer.maxCashBonusInDay = 500;
  offer.transactions = {5'000, 6'000};
  offer.bonusMessageTime = now() + TimeSpan(0, 0, 3);
  // ShowPopup takes no client, so the offer view gets it from the wheel service; it has to be set
  // before the popup is shown.
  tolvex::MM::TradeWheelManager().Client(&offer);
  const auto message = element<tolvex::ClientMessagePopUp>(Key::POPUP_CLIENT_MESSAGE);
  message->State(3);
  tolvex::MM::UIManager().ShowPopup(Key::POPUP_CLIENT_MESSAGE);
  ASSERT_TRUE(shown(std::string(kMessage) + "/Message_Container"));
  EXPECT_THAT(plain(std::string(kMessage) + "/Message_Container/Text_Mgs"),
              ::testing::AllOf(::testing::StartsWith("GET MY ACCOUNT UP \nTO $15, 000\nIN "),
                               ::testing::EndsWith("\nAND I'LL GIVE YOU A...")));
  EXPECT_EQ(plain(std::string(kMessage) + "/Message_Container/Text_Bonus"), "$250 BONUS!");
  const std::string graph = std::string(kMessage) + "/Panel_Graph/Graph";
  const auto& points = at(graph)->GetComponent<engine::UILineRenderer>()->Points();
  ASSERT_EQ(points.size(), 2u);
  // Two transactions make two points, and the last one lies at the right end of the graph, x = 1.
  EXPECT_FLOAT_EQ(points[1].x, 1.0f);
  EXPECT_FLOAT_EQ(points[1].y, 0.16f);
  EXPECT_TRUE(shown(graph + "/EndBubble/EndBubble"));
  // The end bubble follows the last point's height: 285 x 0.16 = 45.6 in its local position.
  EXPECT_FLOAT_EQ(at(graph + "/EndBubble/EndBubble")->transform().localPosition.y, 285.0f * 0.16f);
  EXPECT_EQ(plain(graph + "/StartBubble/StartBubble/StartValueIndicatorParent/StartValueIndicator/Text_StartValue"),
            "START\n $5, 000");
  seconds(3);
  // At three seconds the offer has just reached its time and the popup is still up; the next
  // second closes it.
  EXPECT_TRUE(shown(kMessage));
  second();
  EXPECT_FALSE(shown(kMessage)) << "the offer has run out";

  // A client with a bonus stage aims ten times higher; an empty history draws one point and no end bubble.
  offer.bonusLvl = 1;
  offer.transactions.clear();
  // The previous time has passed, so a new one is needed for the popup to stay open. The edited
  // offer is then handed to the service again.
  offer.bonusMessageTime = now() + TimeSpan(0, 10, 0);
  tolvex::MM::TradeWheelManager().Client(&offer);
  tolvex::MM::UIManager().ShowPopup(Key::POPUP_CLIENT_MESSAGE);
  EXPECT_THAT(plain(std::string(kMessage) + "/Message_Container/Text_Mgs"), ::testing::HasSubstr("TO $50, 000\n"));
  EXPECT_EQ(at(graph)->GetComponent<engine::UILineRenderer>()->Points().size(), 1u);
  EXPECT_FALSE(shown(graph + "/EndBubble/EndBubble"));

  // The fired view's OK on a client whose account is open closes the popup.
  message->State(0);
  tolvex::MM::UIManager().ShowPopup(Key::POPUP_CLIENT_MESSAGE);
  ASSERT_TRUE(shown(std::string(kMessage) + "/Panel_Fired"));
  tap(std::string(kMessage) + "/Panel_Fired/Button_Ok");
  EXPECT_FALSE(shown(kMessage));
}

TEST_F(WheelPopUpsTest, TheInformationPopupComparesWithTheNextLevel) {
  startWithServer();
  enter("MainMenu", ApplicationState::STATE_MAIN_MENU);
  const std::string info = "Canvas/clientinfopopup/Panel_Info";
  Client shown0("Bob", 0, 0, 5'000, 125, 500);
  // The third text of each group is the next level's value less the present one. For the starting
  // cash the present value is clientCash, not the 5,000 of the level: 10,000 - 12,000 = -2,000.
  // The others give 400 - 125 = 275 and 2,000 - 500 = 1,500.
  shown0.clientCash = 12'000;
  element<tolvex::ClientInfoPopUp>(Key::POPUP_CLIENT_INFO)->ShowInfo(shown0);
  EXPECT_EQ(plain("Canvas/clientinfopopup/Text_Name"), "Bob LV 1");
  // Read in groups of three, present value, next level's value and difference, for the three
  // panels, followed by the next client's name and amount. The expected list keeps this order.
  const std::vector<std::string> texts = {
      plain(info + "/Panel_Starting/Text_Money1"), plain(info + "/Panel_Starting/PanelNext/Text_Money2"),
      plain(info + "/Panel_Starting/PanelNext/Text_Money3"), plain(info + "/Panel_Max/Text_Money1"),
      plain(info + "/Panel_Max/PanelNext/Text_Money2"), plain(info + "/Panel_Max/PanelNext/Text_Money3"),
      plain(info + "/Panel_Bonus/Text_Money1"), plain(info + "/Panel_Bonus/PanelNext/Text_Money2"),
      plain(info + "/Panel_Bonus/PanelNext/Text_Money3"), plain(info + "/Image_NextClient/Text_Name"),
      plain(info + "/Image_NextClient/Text_Amount")};
  EXPECT_THAT(texts, ::testing::ElementsAre("$5, 000", "$10, 000", "$-2, 000", "$125", "$400", "$275", "$500",
                                            "$2, 000", "$1, 500", "Bob - LV2", "$167, 000"));

  tap(info + "/Panel_Max/Button_InfoMax");
  // The message popup holds a header for each topic; the button on the maximum panel must bring up
  // Header1 and leave Header0 hidden.
  EXPECT_FALSE(shown("Canvas/clientinfomessagepopup/Panel_Container/Container_Header0"));
  EXPECT_TRUE(shown("Canvas/clientinfomessagepopup/Panel_Container/Container_Header1"));
  tap("Canvas/clientinfomessagepopup/Panel_Container/Button_OK");
  EXPECT_FALSE(shown("Canvas/clientinfomessagepopup"));

  // Level numbers count from zero, so 2 is shown as the third level. It has no level after it, and
  // everything that compares with a next one must be hidden.
  Client top("Bob", 2, 1'620'000, 25'000, 1'500, 6'250);
  element<tolvex::ClientInfoPopUp>(Key::POPUP_CLIENT_INFO)->ShowInfo(top);
  for (const char* panel : {"/Panel_Starting", "/Panel_Max", "/Panel_Bonus"})
    EXPECT_FALSE(shown(info + panel + "/PanelNext")) << panel;
  EXPECT_FALSE(shown(info + "/Image_NextClient"));
}

TEST_F(WheelPopUpsTest, TheNewClientPopupBringsMargaretsFirstMailAndAnyTapClosesIt) {
  startWithServer();
  enter("MainMenu", ApplicationState::STATE_MAIN_MENU);
  const auto popup = element<tolvex::NewClientOpenedPopUp>(Key::POPUP_NEW_CLIENT_OPENED);
  popup->SetClient("Margaret", 1, nullptr);
  EXPECT_EQ(plain("Canvas/newclientopenedpopup/Image_BackFade/Image_Client/Text_Level"), "LV 1");
  // Called for its effect on lastSent, which the checks below read; the returned names are not
  // needed here.
  sent();
  ASSERT_EQ(lastSent.size(), 1u);
  EXPECT_EQ(lastSent[0].actionToInvoke, "AddBonusMessage");
  // The 1 is Margaret's place in the client list, sent as a list turned into text.
  EXPECT_EQ(*lastSent[0].actionParams, std::vector<std::string>{tolvex::ActionParam(std::vector<int32_t>{1}).Text()});
  UIInput::TapEmpty();
  frame();
  frame();
  EXPECT_FALSE(shown("Canvas/newclientopenedpopup"));
  // Opened by a tap's handler (a purchase applied at once), it is not closed by the press of that same tap.
  UIInput::TapEmpty();
  // Runs before any frame has passed since the tap, so the popup opens while that press is still
  // being handled. The two frames after it would show a wrong closing.
  popup->SetClient("Dave", 2, nullptr);
  frame();
  frame();
  EXPECT_TRUE(shown("Canvas/newclientopenedpopup"));
  UIInput::TapEmpty();
  frame();
  frame();
  EXPECT_FALSE(shown("Canvas/newclientopenedpopup"));
  // The mail belongs to Margaret at level 1 alone: neither Margaret at level 2 nor Dave at level 1
  // adds a message. Collecting again replaces lastSent, so the earlier message does not count.
  popup->SetClient("Margaret", 2, nullptr);
  popup->SetClient("Dave", 1, nullptr);
  sent();
  EXPECT_TRUE(lastSent.empty());

  // The free FC gift pays 10 FC and closes.
  tolvex::MM::UIManager().ShowPopup(Key::POPUP_FREE_F_C);
  tap("Canvas/freefcpopup/Panel_Center/Button_Collect");
  EXPECT_THAT(sent(), ::testing::ElementsAre("ChangeFC"));
  EXPECT_EQ(paramsOf("ChangeFC"), (std::vector<std::string>{"10", "1"}));
  EXPECT_FALSE(shown("Canvas/freefcpopup"));
}

TEST_F(WheelPopUpsTest, TheContestNoticeAndTheStakingWarningOnTheWheel) {
  startWithServer();
  enter("TradeWheel", ApplicationState::STATE_TRADE_WHEEL);
  const auto notice = element<tolvex::CantSpinNowPopUp>(Key::POPUP_CANT_SPIN_NOW);
  ASSERT_NE(notice, nullptr);
  // The flag chooses the reason: true for spins used up, false for contest money lost.
  notice->SetInfo(true);
  EXPECT_EQ(plain("Canvas/cantspinnowpopup/Text_Warning"), "You used all your contest spins for today!");
  notice->SetInfo(false);
  EXPECT_EQ(plain("Canvas/cantspinnowpopup/Text_Warning"), "YOU LOST ALL YOUR\nCONTEST MONEY");
  tap("Canvas/cantspinnowpopup/Button_OK");
  EXPECT_FALSE(shown("Canvas/cantspinnowpopup"));

  tolvex::MM::UIManager().ShowPopup(Key::POPUP_INVESTING_ALL);
  ASSERT_EQ(UIInput::Tap("Canvas/investingallpopup/Toggle_DontShowAgain"), UIInputResult::Delivered);
  const tolvex::StorageData& storage = tolvex::MM::DataManager().StorageData();
  // The toggle stores its choice for the page being played. On the wheel it sets the wheel's flag,
  // and personal trading keeps its own warning.
  EXPECT_TRUE(storage.isSkipInvestAllTradeWheel);
  EXPECT_FALSE(storage.isSkipInvestAllPersonalTrade);
}

TEST_F(WheelPopUpsTest, TheNextItemOfferShowsItsItemAndItsOkLeadsHome) {
  startWithServer();
  enter("MainMenu", ApplicationState::STATE_MAIN_MENU);
  const std::string next = "Canvas/niceinvestingpopup/Panel_Container/Panel_NextContainer/";
  auto& table = tolvex::ContentTables::Shared().itemTable;
  const auto offer = element<tolvex::NiceInvestingPopUp>(Key::POPUP_NICE_INVESTING);
  const tolvex::Item* girlfriend = table.ItemOf(tolvex::Enumerators::ItemType::GIRLFRIEND, 0);
  ASSERT_NE(girlfriend, nullptr);
  offer->SetInfo(*girlfriend);
  tolvex::MM::UIManager().ShowPopup(Key::POPUP_NICE_INVESTING);
  EXPECT_EQ(plain(next + "Text_Next"), "NEXT\nGIRLFRIEND");
  // The item's n is used as the index of its entry in smallItem, where the brand is kept.
  EXPECT_EQ(plain(next + "Text_Brand"), table.smallItem[static_cast<std::size_t>(girlfriend->n)].brand);
  EXPECT_FALSE(shown(next + "Image_Item"));
  EXPECT_TRUE(shown(next + "Image_Item1/Image_Item")) << "a girlfriend shows in the second slot only";
  const tolvex::Item* shoes = table.ItemOf(tolvex::Enumerators::ItemType::SHOES, 1);
  // The popup is already open, so this also checks that SetInfo redraws it in place and swaps the
  // two image slots.
  offer->SetInfo(*shoes);
  EXPECT_TRUE(shown(next + "Image_Item"));
  EXPECT_FALSE(shown(next + "Image_Item1"));
  EXPECT_EQ(plain(next + "Text_Price"), "$ " + tolvex::Utilites::FormatLargeNumbers(shoes->price, false, 1, 0));

  // Set to true first, so that the false read after the tap can only come from the OK button.
  tolvex::NiceInvestingPopUp::isShow = true;
  tap("Canvas/niceinvestingpopup/Button_Ok");
  EXPECT_FALSE(tolvex::NiceInvestingPopUp::isShow);
  EXPECT_FALSE(shown("Canvas/niceinvestingpopup")) << "on the home screen OK only closes";
  EXPECT_EQ(tolvex::MM::StateManager().AppState(), ApplicationState::STATE_MAIN_MENU);

  enter("PersonalTrade", ApplicationState::STATE_PERSONAL_TRADE);
  tolvex::NiceInvestingPopUp::isShow = true;
  tolvex::MM::UIManager().ShowPopup(Key::POPUP_NICE_INVESTING);
  tap("Canvas/niceinvestingpopup/Button_Ok");
  EXPECT_EQ(tolvex::MM::StateManager().AppState(), ApplicationState::STATE_MAIN_MENU) << "the item is bought at home";
  // The flag is static and outlives this test, so it is left true and not as the OK tap leaves it.
  tolvex::NiceInvestingPopUp::isShow = true;
}

// The tenth collection sends its analytics event once; the counter keeps counting and stops short of overflowing.
TEST_F(WheelPopUpsTest, TheCollectionCounterSendsItsEventAtTheTenthTap) {
  startWithServer();
  enter("MainMenu", ApplicationState::STATE_MAIN_MENU);
  tolvex::StorageData& storage = tolvex::MM::DataManager().StorageData();
  // The log is read at each count, so one object serves for the checks before and after the tenth
  // tap.
  const testsupport::LoggedAnalytics events;
  const auto tenTimes = tolvex::Enumerators::AnalyticEvents::tap_collect_tolvex_cash_icon_ten_times;
  const std::string icon = "Canvas/mainmenupage/Panel_BtmInfo/ScrollRect_BtmInfo/Content";
  // One full collection: clears the wheel's Transforms, gives the client cash to collect, lets a
  // second pass so the main menu can show the dollar icon, then taps it. The cash is set anew on
  // each call so that there is something to collect.
  const auto collect = [&] {
    tolvex::MM::TradeWheelManager().Transforms().clear();
    player().clients[0].cashToCollect = 5.0f;
    second();
    engine::GameObject* dollar = at(icon)->Child(2)->FindChild("Panel_Client/Panel_Opened/Image_Dolar");
    ASSERT_EQ(UIInput::Tap(*dollar), UIInputResult::Delivered);
  };
  // Starting from 8, the three taps bring the counter to 9, 10 and 11. The event must be absent at
  // 9, come at 10 and not be repeated at 11.
  storage.collectFlyingCashCounter = 8;
  collect();
  EXPECT_EQ(std::count(events.begin(), events.end(), tenTimes), 0);
  collect();
  collect();
  EXPECT_EQ(storage.collectFlyingCashCounter, 11);
  EXPECT_EQ(std::count(events.begin(), events.end(), tenTimes), 1);
  // One below the largest signed 32-bit value. The tap would reach 2,147,483,647, but the counter
  // ends 1,000 below that, so further taps have room to count.
  storage.collectFlyingCashCounter = 2'147'483'646;
  collect();
  EXPECT_EQ(storage.collectFlyingCashCounter, 2'147'482'647);
}

}  // namespace
}  // namespace wheeltest
