/*
 * Drives the home page's strip of client cards and the account chooser through their real scenes.
 * A test builds the game first, since that provides the player, then writes the clients' states
 * into the record, opens the page and lets a second pass so that the cards redraw from it. Taps go
 * through UIInput, and with a server build the resulting actions are read back with sent and
 * paramsOf. No echo arrives by itself, which lets the tests look at the time between a tap and its
 * confirmation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WheelUiFixture.h"
#include "content/ContentTables.h"
#include "core/IDataManager.h"
#include "core/StorageData.h"
#include "engine/SettingsStore.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "player/ClientMessage.h"
#include "player/RealTimeStock.h"
#include "wheel/ClientPanel.h"
#include "wheel/SelectAccountPopUp.h"
#include "wheel/TradeWheelManager.h"

namespace wheeltest {
namespace {

using engine::TimeSpan;
using engine::UIInput;
using engine::UIInputResult;
using tolvex::Client;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::ClientMod;
using tolvex::Enumerators::ClientStatus;

// Cards are found by their position under this node, so a reordered or added child would shift
// every lookup.
constexpr const char* kContent = "Canvas/mainmenupage/Panel_BtmInfo/ScrollRect_BtmInfo/Content";

// The home page with its strip: cards -2 and -1, then one per client.
class ClientStripTest : public WheelUiTest {
 protected:
  void build(bool useServer) {
    if (useServer)
      startWithServer();
    else
      startOffline();
  }
  void home() { enter("MainMenu", ApplicationState::STATE_MAIN_MENU); }
  // The object at `path` under the card of client `num` (-2 and -1 for the two fixed cards).
  static engine::GameObject* card(int num, const std::string& path = "") {
    // The shift by two makes card -2 the first child and puts client 0 at child 2.
    engine::GameObject* cardRoot = at(kContent)->Child(static_cast<std::size_t>(num + 2));
    return path.empty() ? cardRoot : cardRoot->FindChild(path);
  }
  static std::string cardText(int num) { return card(num, "Panel_Client/Text_Message")->GetComponent<engine::Text>()->PlainText(); }
  static std::string actionLabel(int num) {
    return card(num, "Panel_Client/Panel_Opened/Button_Action/Image_Colored/Image_Dots/Text_NameBtn")
        ->GetComponent<engine::Text>()
        ->GetText();
  }
  // Reads the animator's current state, which is how a daily link tells happy, normal and sad
  // clients apart.
  static std::string dailyState(int num) {
    return card(num, "Panel_Client/Panel_Daily/Daily_Button")->GetComponent<engine::Animator>()->CurrentState();
  }
  static engine::Color lineColour(int num, const char* line) {
    return card(num, std::string("Panel_Client/Panel_Daily/") + line)->GetComponent<engine::Image>()->GetColor();
  }
  static bool lineShown(int num, const char* line) {
    return card(num, std::string("Panel_Client/Panel_Daily/") + line)->ActiveSelf();
  }
  static engine::GameObject* dollar(int num) { return card(num, "Panel_Client/Panel_Opened/Image_Dolar"); }
  // Changes the clients from the front and leaves those beyond the list as they were. The list
  // must not be longer than the player's clients.
  static void setClients(const std::vector<std::pair<ClientStatus, ClientMod>>& states) {
    for (std::size_t i = 0; i < states.size(); ++i) {
      player().clients[i].status = states[i].first;
      player().clients[i].mod = states[i].second;
    }
  }
};

TEST_F(ClientStripTest, TheDailyChainMarksHappyClientsAndPaysAtItsEnd) {
  build(true);
  const auto open = ClientStatus::OPENED;
  const auto closed = ClientStatus::CLOSED;
  // With the last two clients closed, the chain ends at client 2, the last open one.
  setClients({{open, ClientMod::HAPPY}, {open, ClientMod::HAPPY}, {open, ClientMod::HAPPY},
              {closed, ClientMod::NORMAL}, {closed, ClientMod::NORMAL}});
  home();
  second();
  // A happy client inside the chain shows a mark, and the one at its end shows the finished state.
  EXPECT_EQ(dailyState(0), "DailyBonusMark");
  EXPECT_EQ(dailyState(1), "DailyBonusMark");
  EXPECT_EQ(dailyState(2), "DailyBonusYes");
  EXPECT_EQ(card(1, "Panel_Client/Panel_Daily/Daily_Button/Text_Cost")->GetComponent<engine::Text>()->GetText(), "")
      << "only the end of the chain shows the reward";
  EXPECT_EQ(card(2, "Panel_Client/Panel_Daily/Daily_Button/Text_Cost")->GetComponent<engine::Text>()->GetText(), "30");
  // Line1 leads to the card before and Line2 to the card after, so the first link lacks Line1 and
  // the last lacks Line2.
  EXPECT_FALSE(lineShown(0, "Line1"));
  EXPECT_EQ(lineColour(1, "Line1"), engine::Color::Green());
  EXPECT_EQ(lineColour(1, "Line2"), engine::Color::Green());
  EXPECT_EQ(lineColour(2, "Line1"), engine::Color::Green());
  EXPECT_FALSE(lineShown(2, "Line2"));
  EXPECT_FALSE(card(3, "Panel_Client/Panel_Daily")->ActiveSelf()) << "a locked client has no link";

  // The chain was complete at the first refresh: the day is noted and the bonus asked for once.
  EXPECT_TRUE(engine::SettingsStore::Instance().HasKey("DailyDate"));
  EXPECT_TRUE(players().IsCheckDaily());
  // The chain stays complete during these ticks, so a bonus asked for on every refresh would be
  // counted more than once below.
  seconds(2);
  // Called for what it leaves in lastSent, where the loop below can read the parameters as well as
  // the names.
  sent();
  int dailies = 0;
  for (const auto& data : lastSent)
    if (data.actionToInvoke == "ChangeDaily" && data.actionParams == std::vector<std::string>{"1"}) ++dailies;
  EXPECT_EQ(dailies, 1);
  EXPECT_TRUE(shown("Canvas/dailychallengewonpopup"));
}

TEST_F(ClientStripTest, ANormalClientBreaksTheChainAndATakenBonusHidesIt) {
  build(true);
  const auto open = ClientStatus::OPENED;
  // All five are open, so the sad client stands at the end of the chain, and the normal one breaks
  // it at the second place.
  setClients({{open, ClientMod::HAPPY}, {open, ClientMod::NORMAL}, {open, ClientMod::HAPPY},
              {open, ClientMod::HAPPY}, {open, ClientMod::SAD}});
  home();
  second();
  const std::vector<std::string> states = {dailyState(0), dailyState(1), dailyState(2), dailyState(3), dailyState(4)};
  EXPECT_THAT(states, ::testing::ElementsAre("DailyBonusMark", "DailyBonusTap", "DailyBonusMark", "DailyBonusMark",
                                             "DailyBonusNo"));
  // A line turns green only when the clients at both ends are happy: 0 and 1 are not, 2 and 3 are.
  EXPECT_EQ(lineColour(0, "Line2"), engine::Color::White());
  EXPECT_EQ(lineColour(2, "Line2"), engine::Color::Green());
  // The reward grows with the chain: 50 for five open clients, against 30 for three in the test
  // above.
  EXPECT_EQ(card(4, "Panel_Client/Panel_Daily/Daily_Button/Text_Cost")->GetComponent<engine::Text>()->GetText(), "50");
  // A broken chain must leave no trace of the day, or the bonus could not be won later on the same
  // day.
  EXPECT_FALSE(players().IsCheckDaily());
  EXPECT_FALSE(engine::SettingsStore::Instance().HasKey("DailyDate"));

  // Only the flag changes here, so the links vanish because the bonus is taken and not because of
  // any client's mood.
  player().isDailyBonusGot = true;
  second();
  for (int num = 0; num < 5; ++num) EXPECT_FALSE(card(num, "Panel_Client/Panel_Daily")->ActiveSelf()) << num;
}

TEST_F(ClientStripTest, CardsShowValueMessagesAndTheRedZoneAndTheirActionButtonsRoute) {
  build(true);
  const auto open = ClientStatus::OPENED;
  setClients({{open, ClientMod::NORMAL}, {open, ClientMod::SAD}, {ClientStatus::UNAVALIABLE, ClientMod::NORMAL},
              {ClientStatus::CLOSED, ClientMod::NORMAL}, {ClientStatus::CLOSED, ClientMod::NORMAL}});
  player().clients[0].clientCash = 5'000;
  player().clients[1].redMessageTime = now() + TimeSpan(0, 3, 0);
  player().clients[1].isReadRedMessage = false;
  player().clients[2].reopenTime = now() + TimeSpan(1, 0, 0);
  // A waiting offer would replace the account value on the first card, which is read below.
  player().globalMassagesPack.packOfClientMessages.clear();
  home();
  second();
  EXPECT_EQ(cardText(0), "ACCOUNT VAL\n$5, 000");
  EXPECT_EQ(actionLabel(0), "TRADE");
  // The expected yellow goes through the panel's own Quantized to match what the card holds, while
  // plain red compares equal as it is.
  EXPECT_EQ(card(0, "Image_Border")->GetComponent<engine::Image>()->GetColor(),
            tolvex::ClientPanel::Quantized(engine::Color::Yellow()));
  EXPECT_EQ(cardText(1), "NEW MSG!");
  EXPECT_EQ(actionLabel(1), "GO!");
  EXPECT_EQ(card(1, "Image_Border")->GetComponent<engine::Image>()->GetColor(), engine::Color::Red());
  EXPECT_EQ(actionLabel(2), "OPEN NOW");
  EXPECT_THAT(cardText(2), ::testing::StartsWith("ACCOUNT OPENING IN\n"));
  // A locked client shows what it takes to open the account and has no action button.
  EXPECT_EQ(cardText(3), "REQ. NET WORTH\n$12, 000");
  EXPECT_FALSE(card(3, "Panel_Client/Panel_Opened/Button_Action")->ActiveSelf());

  // The red-zone voicemail once read counts down to the closing.
  player().clients[1].isReadRedMessage = true;
  second();
  EXPECT_THAT(cardText(1), ::testing::StartsWith("CLOSING ACCOUNT IN\n"));

  // The closed account's button opens the message popup on the closed-account view.
  ASSERT_EQ(UIInput::Tap(*card(2, "Panel_Client/Panel_Opened/Button_Action")), UIInputResult::Delivered);
  EXPECT_TRUE(shown("Canvas/clientmessagepopup/Panel_AccountClosed"));
  EXPECT_EQ(plain("Canvas/clientmessagepopup/Panel_AccountClosed/Button_InstantReopen/Text_FcScore"), "24");
  EXPECT_EQ(plain("Canvas/clientmessagepopup/Image_Client/Image_Client/Text_Name"), player().clients[2].name);
  ASSERT_EQ(UIInput::Tap("Canvas/clientmessagepopup/Panel_AccountClosed/Button_Close"), UIInputResult::Delivered);
  EXPECT_FALSE(shown("Canvas/clientmessagepopup"));

  // A waiting bonus e-mail replaces the account value; its GO! opens the inbox in the home state.
  auto mail = std::make_shared<tolvex::ClientMessage>();
  // The description holds the client's index as text, which ties this offer to the first card.
  mail->SetDescription(std::string("0"));
  mail->SetMessageStatus(tolvex::Enumerators::GlobalMessageStatus::WAITING);
  player().globalMassagesPack.packOfClientMessages.push_back(mail);
  second();
  EXPECT_EQ(cardText(0), "NEW MSG!");
  EXPECT_EQ(actionLabel(0), "GO!");
  ASSERT_EQ(UIInput::Tap(*card(0, "Panel_Client/Panel_Opened/Button_Action")), UIInputResult::Delivered);
  EXPECT_TRUE(shown("Canvas/messagespage"));

}

// A collection whose confirmation never comes frees the dollar icons after a while, and a new record frees them
// at once.
TEST_F(ClientStripTest, ALostCollectionEchoDoesNotStopLaterCollections) {
  build(true);
  setClients({{ClientStatus::OPENED, ClientMod::NORMAL}});
  player().clients[0].cashToCollect = 50.0f;
  home();
  second();
  ASSERT_TRUE(dollar(0)->ActiveSelf());
  // The icon goes out on the tap itself, before any echo, so the same cash cannot be collected
  // twice while the request is under way.
  ASSERT_EQ(UIInput::Tap(*dollar(0)), UIInputResult::Delivered);
  EXPECT_FALSE(dollar(0)->ActiveSelf());
  EXPECT_THAT(sent(), ::testing::ElementsAre("GetTolvexCash"));
  EXPECT_EQ(paramsOf("GetTolvexCash"), std::vector<std::string>{player().clients[0].name});
  EXPECT_EQ(tolvex::MM::DataManager().StorageData().collectFlyingCashCounter, 1);

  // No echo: the icon stays off while the collection waits, and comes back once it has waited too long.
  seconds(5);
  EXPECT_FALSE(dollar(0)->ActiveSelf());
  // Together with the five seconds already passed, this takes the wait beyond the timeout whatever
  // its length.
  seconds(static_cast<int>(tolvex::TradeWheelManager::CollectionTimeoutSeconds));
  EXPECT_TRUE(dollar(0)->ActiveSelf());
  // A collection that timed out must leave the manager's list too, not merely bring its icon back.
  EXPECT_TRUE(tolvex::MM::TradeWheelManager().Transforms().empty());

  ASSERT_EQ(UIInput::Tap(*dollar(0)), UIInputResult::Delivered);
  second();
  EXPECT_FALSE(dollar(0)->ActiveSelf());
  // A copy of the current record, so what matters to the strip is that the record was replaced and
  // not that its contents differ.
  auto block = std::make_shared<tolvex::Player>(player());
  players().SetPlayer(block);
  // Written after SetPlayer so that it lands in the record now in use.
  player().clients[0].cashToCollect = 50.0f;
  // A single second is far too short for the timeout, so the icon can only be back because of the
  // new record.
  second();
  EXPECT_TRUE(dollar(0)->ActiveSelf()) << "a new record drops the collections it replaced";
}

TEST_F(ClientStripTest, TheRealStockCardShowsNoGainBelowOneAndLeavesTheRecordAlone) {
  build(false);
  player().stocksRT.assign(2, tolvex::RealTimeStock{});
  player().stocksRT[0].price = 10.0f;
  player().stocksRT[0].count = 3;
  player().stocksRT[0].chance = 4.5f;
  player().stocksRT[1].count = 2;
  player().stocksRT[1].chance = 1.5f;
  // Less than a whole dollar, so the card keeps the neutral white and shows $0, though the heading
  // still reads GAIN.
  player().lossGain = 0.5f;
  home();
  second();
  EXPECT_EQ(plain(std::string(kContent) + "/Panel_Client/Panel_IFC/Panel_WinLoss/Text_WinLoss"), "GAIN");
  EXPECT_EQ(at(std::string(kContent) + "/Panel_Client/Panel_IFC/Panel_WinLoss/Text_WinLoss")
                ->GetComponent<engine::Text>()
                ->GetColor(),
            engine::Color::White());
  EXPECT_EQ(plain(std::string(kContent) + "/Panel_Client/Panel_IFC/Panel_WinLoss/Text_MyStocksScore"), "$0");
  // These values were set by hand above, so a refresh that stored its own results in the record
  // would show up here.
  EXPECT_EQ(player().stocksRT[0].chance, 4.5f) << "a refresh writes nothing into the record";
  EXPECT_EQ(player().stocksRT[1].chance, 1.5f);

  std::vector<tolvex::RealTimeStock> market(2);
  market[0].price = 12.0f;
  // Three shares at 12 against a price of 10 give 3 * 2 = 6. The second stock has the same default
  // price on both sides and adds nothing, although two shares are held.
  EXPECT_FLOAT_EQ(tolvex::ClientPanel::GetLossGain(player().stocksRT, market), 6.0f);
}

// ---- The chooser -------------------------------------------------------------------------------------------

struct ChooserCase {
  const char* name;
  std::vector<std::tuple<const char*, int, ClientStatus>> clients;
  std::vector<std::string> listed;  // "name level", a trailing "*" for a locked entry
  const char* next;
};

// The asterisk lets one string comparison cover name, level, lock and order together.
std::string entryName(const Client& c) {
  return c.name + " " + std::to_string(c.lvl) + (c.status == ClientStatus::CLOSED ? "*" : "");
}

// Needs no scene, because GetClients works out the list from the clients and the content table
// alone. Open clients come by level, so Bob at level 1 follows the others at level 0. Locked
// entries are the closed clients and the next level of each open one, in table order. At level 2
// there is no further entry, so the last case lists only the five clients.
TEST(SelectAccountOrderTest, OpenClientsFirstThenLockedOnesInTableOrder) {
  const auto& table = tolvex::ContentTables::Shared().clientTable;
  const auto O = ClientStatus::OPENED;
  const auto C = ClientStatus::CLOSED;
  const ChooserCase cases[] = {
      {"two open at level 0",
       {{"Bob", 0, O}, {"Margaret", 0, O}, {"Dave", 0, C}, {"Dr. Barry", 0, C}, {"Lyle", 0, C}},
       {"Bob 0", "Margaret 0", "Dave 0*", "Dr. Barry 0*", "Lyle 0*", "Bob 1*", "Margaret 1*"},
       "Dave 0*"},
      {"all open, Bob at level 1",
       {{"Bob", 1, O}, {"Margaret", 0, O}, {"Dave", 0, O}, {"Dr. Barry", 0, O}, {"Lyle", 0, O}},
       {"Margaret 0", "Dave 0", "Dr. Barry 0", "Lyle 0", "Bob 1", "Margaret 1*", "Dave 1*", "Dr. Barry 1*",
        "Lyle 1*", "Bob 2*"},
       "Margaret 1*"},
      {"all at the top level",
       {{"Bob", 2, O}, {"Margaret", 2, O}, {"Dave", 2, O}, {"Dr. Barry", 2, O}, {"Lyle", 2, O}},
       {"Bob 2", "Margaret 2", "Dave 2", "Dr. Barry 2", "Lyle 2"},
       ""},
  };
  for (const ChooserCase& c : cases) {
    std::vector<Client> clients;
    for (const auto& [name, lvl, status] : c.clients) {
      Client client(name, lvl, 0, 1'000, 100, 100);
      // Set apart from the construction because the order depends on whether a client is open or
      // closed.
      client.status = status;
      clients.push_back(client);
    }
    const std::vector<Client> listed = tolvex::SelectAccountPopUp::GetClients(clients, table);
    std::vector<std::string> names;
    for (const Client& entry : listed) names.push_back(entryName(entry));
    EXPECT_EQ(names, c.listed) << c.name;
    std::string next;
    // The list is already in order, so its first closed entry is the next one to unlock.
    for (const Client& entry : listed)
      if (entry.status == ClientStatus::CLOSED) {
        next = entryName(entry);
        break;
      }
    EXPECT_EQ(next, c.next) << c.name;
  }
}

TEST_F(ClientStripTest, TheChoosersTradeButtonAcceptsAWaitingOfferOnce) {
  build(true);
  auto mail = std::make_shared<tolvex::ClientMessage>();
  mail->SetDescription(std::string("0"));
  mail->SetMessageStatus(tolvex::Enumerators::GlobalMessageStatus::WAITING);
  player().globalMassagesPack.packOfClientMessages = {mail};
  home();
  tolvex::MM::UIManager().ShowPopup(tolvex::Enumerators::UIElementEnum::POPUP_SELECT_ACCOUNT);
  const engine::GameObject* row = at("Canvas/selectaccountpopup/ScrollRectPanel/AccountItemContainer");
  // Child 0 is the template that rows are made from, so real entries start at child 1.
  ASSERT_EQ(row->ChildCount(), 1 + player().clients.size() + 1) << "the template, the clients, Bob's next level";
  engine::GameObject* bob = row->Child(1);
  EXPECT_EQ(bob->FindChild("Image_Client/Text_Name")->GetComponent<engine::Text>()->GetText(), "Bob");
  // The label counts from one while the record counts from zero, so level 0 reads LV 1.
  EXPECT_EQ(bob->FindChild("Image_Client/Text_Level")->GetComponent<engine::Text>()->GetText(), "LV 1");
  engine::GameObject* trade = bob->FindChild("Panel_ClientReady/Button_TradeClient");
  ASSERT_EQ(UIInput::Tap(*trade), UIInputResult::Delivered);
  // The order matters: the offer is marked as read before its bonus is activated, and both come
  // from a single tap.
  EXPECT_THAT(sent(), ::testing::ElementsAre("ChangePlayerMessagesSetRead", "ActivateBonus"));
  EXPECT_EQ(paramsOf("ActivateBonus"), std::vector<std::string>{"0"});
  // No echo has been given back, so the button stays locked and a second tap cannot send the pair
  // again.
  EXPECT_EQ(UIInput::Tap(*trade), UIInputResult::NotInteractable) << "nothing twice before the confirmation";
  // The client is chosen at once and does not wait for the confirmation.
  ASSERT_NE(tolvex::MM::TradeWheelManager().Client(), nullptr);
  EXPECT_EQ(tolvex::MM::TradeWheelManager().Client()->name, "Bob");
}

TEST_F(ClientStripTest, TheChooserCountsDownAClosedAccountAndItsArrowsFollowTheRow) {
  build(true);
  player().clients[0].status = ClientStatus::UNAVALIABLE;
  // Two seconds ahead, so the countdown has text when the popup opens and the later time given
  // below lies past it.
  player().clients[0].reopenTime = now() + TimeSpan(0, 0, 2);
  home();
  tolvex::MM::UIManager().ShowPopup(tolvex::Enumerators::UIElementEnum::POPUP_SELECT_ACCOUNT);
  const std::string popup = "Canvas/selectaccountpopup";
  engine::GameObject* row = at(popup + "/ScrollRectPanel/AccountItemContainer");
  engine::GameObject* bob = nullptr;
  // Starts behind the template and compares the level as well as the name, because the same client
  // can be listed again with the next level.
  for (std::size_t i = 1; i < row->ChildCount(); ++i)
    if (row->Child(i)->FindChild("Image_Client/Text_Name")->GetComponent<engine::Text>()->GetText() == "Bob" &&
        row->Child(i)->FindChild("Image_Client/Text_Level")->GetComponent<engine::Text>()->GetText() == "LV 1")
      bob = row->Child(i);
  ASSERT_NE(bob, nullptr);
  EXPECT_FALSE(bob->FindChild("Panel_ClientReady")->ActiveSelf());
  EXPECT_TRUE(bob->FindChild("Panel_ClientNotReady")->ActiveSelf());
  // A closed account stays in the row but in grey, with the waiting panel in place of the trade
  // button.
  EXPECT_EQ(bob->FindChild("Image_Client")->GetComponent<engine::Image>()->Material(),
            engine::ImageMaterial::Greyscale);
  EXPECT_FALSE(bob->FindChild("Panel_ClientNotReady/Text_Time")->GetComponent<engine::Text>()->GetText().empty());
  const auto chooser = std::dynamic_pointer_cast<tolvex::SelectAccountPopUp>(
      tolvex::MM::UIManager().GetElement(tolvex::Enumerators::UIElementEnum::POPUP_SELECT_ACCOUNT));
  // The time is handed straight to the chooser and the game clock stays put, so only the countdown
  // reacts and the account is not reopened by a tick.
  chooser->ServerTimeUpdate(now() + TimeSpan(0, 0, 3));
  EXPECT_EQ(bob->FindChild("Panel_ClientNotReady/Text_Time")->GetComponent<engine::Text>()->GetText(), "")
      << "nothing once the reopen time has passed";

  // Shown at the start: only the right arrow; at the far end only the left one; between them both.
  EXPECT_TRUE(shown(popup + "/Image_Arrow2"));
  EXPECT_FALSE(shown(popup + "/Image_Arrow1"));
  const float cards = static_cast<float>(chooser->clientsCard().size());
  // The row scrolls by moving left, hence the negative offset. One unit more than the width of all
  // the cards is certain to count as the far end.
  row->transform().localPosition.x = -(tolvex::SelectAccountPopUp::CardWidth * cards + 1.0f);
  // The arrows follow the row's position only when a frame runs, so each new offset needs one
  // before the checks.
  frame();
  EXPECT_TRUE(shown(popup + "/Image_Arrow1"));
  EXPECT_FALSE(shown(popup + "/Image_Arrow2"));
  row->transform().localPosition.x = -300.0f;
  frame();
  EXPECT_TRUE(shown(popup + "/Image_Arrow1"));
  EXPECT_TRUE(shown(popup + "/Image_Arrow2"));
  // Back at the start the left arrow has to go out again, which shows that the arrows follow the
  // position in both directions.
  row->transform().localPosition.x = 0.0f;
  frame();
  EXPECT_FALSE(shown(popup + "/Image_Arrow1"));
  EXPECT_TRUE(shown(popup + "/Image_Arrow2"));
}

}  // namespace
}  // namespace wheeltest
