#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/ITimerManager.h"
#include "core/IUIManager.h"
#include "core/StorageData.h"
#include "engine/input/UIInput.h"
#include "home/MainMenuPage.h"
#include "home/MessagesPage.h"
#include "support/LoggedAnalytics.h"
#include "player/ClaimMessage.h"
#include "player/ClientMessage.h"
#include "player/Player.h"
#include "player/TournamentMessage.h"
#include "wheel/ClientMessagePopUp.h"

namespace hometest {
namespace {

using tolvex::MessagesPage;
using tolvex::Enumerators::AnalyticEvents;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::ClientMod;
using tolvex::Enumerators::GlobalMessageStatus;
using tolvex::Enumerators::UIElementEnum;

const std::string kItems = "messagespage/ScrollRect_Messages/Panel_MessageItemContainer";
const std::string kPhone = "messagespage/Panel_VoiceMailPhoneButton";
const std::string kVoicemails = "messagespage/Panel_TradeAlertMessages/ScrollRect_ImportantMessage";

std::shared_ptr<tolvex::ClaimMessage> claim(const char* code, GlobalMessageStatus status) {
  auto message = std::make_shared<tolvex::ClaimMessage>();
  message->Code = code;
  message->SetMessageStatus(status);
  return message;
}

std::shared_ptr<tolvex::ClientMessage> bonus(const std::string& client, GlobalMessageStatus status) {
  auto message = std::make_shared<tolvex::ClientMessage>();
  message->SetDescription(client);
  message->SetMessageStatus(status);
  return message;
}

class MessagesPageTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    enterOffline("MainMenu", ApplicationState::STATE_MAIN_MENU);
    auto& mailbox = player().globalMassagesPack;
    mailbox = {};
    auto result = std::make_shared<tolvex::TournamentMessage>();
    result->SetMessageStatus(GlobalMessageStatus::WAITING);
    mailbox.packOfTournamentMessages.push_back(result);
    for (auto& client : player().clients) client.mod = ClientMod::NORMAL;
  }
  std::shared_ptr<MessagesPage> show() {
    tolvex::MM::UIManager().ShowPage(UIElementEnum::PAGE_MESSAGES);
    return tolvex::MM::UIManager().GetUIClass<MessagesPage>(UIElementEnum::PAGE_MESSAGES);
  }
  // The shown e-mail items from the top: "RESULTS OPEN", "GIFT CARD! VIEW", "new", "opened $62 Bonus!".
  static std::vector<std::string> emails() {
    std::vector<std::string> rows;
    const engine::GameObject& list = at(kItems);
    for (std::size_t i = 0; i < list.ChildCount(); ++i) {
      const engine::GameObject& item = *list.Child(i);
      if (!item.ActiveSelf()) continue;
      const auto plainAt = [&](const char* path) { return item.FindChild(path)->GetComponent<engine::Text>()->PlainText(); };
      if (item.FindChild("Panel_GoldieMessage")->ActiveSelf())
        rows.push_back(plainAt("Panel_GoldieMessage/Text_YouWon") + " " +
                       plainAt("Panel_GoldieMessage/Button_Open/Text_NaleButton"));
      else if (item.FindChild("Panel_NewMessage")->ActiveSelf())
        rows.push_back("new");
      else
        rows.push_back("opened " + plainAt("Panel_OpenedMessage/Text_Bonus"));
    }
    return rows;
  }
  static std::string newCount() { return text("messagespage/Image_Back/Panel_Mail/Text_NewMessage"); }
};

// A new record's mailbox shows only the contest result, unread.
TEST_F(MessagesPageTest, ANewRecordShowsOnlyTheContestResult) {
  show();
  EXPECT_EQ(emails(), (std::vector<std::string>{"RESULTS OPEN"}));
  EXPECT_EQ(newCount(), "1 NEW");
}

// Client e-mails from the newest down, then the result, then the gift cards with a code from the newest
// down; a sad client's e-mail and one naming no client are left out, and only unread items count.
TEST_F(MessagesPageTest, TheListReadsNewestFirstAndLeavesOutWhatItCannotShow) {
  auto& mailbox = player().globalMassagesPack;
  mailbox.packOfClaimMessages = {claim("A1", GlobalMessageStatus::WAITING), claim("", GlobalMessageStatus::WAITING),
                                 claim("B2", GlobalMessageStatus::VIEWED)};
  mailbox.packOfTournamentMessages[0]->SetMessageStatus(GlobalMessageStatus::VIEWED);
  mailbox.packOfClientMessages = {bonus("0", GlobalMessageStatus::WAITING), bonus("1", GlobalMessageStatus::WAITING),
                                  bonus("2", GlobalMessageStatus::VIEWED), bonus("9", GlobalMessageStatus::WAITING),
                                  bonus("x", GlobalMessageStatus::WAITING)};
  player().clients[1].mod = ClientMod::SAD;
  player().clients[2].maxCashBonusInDay = 125;
  const auto page = show();
  EXPECT_EQ(emails(), (std::vector<std::string>{"opened $62 Bonus!", "new", "RESULTS VIEW", "GIFT CARD! VIEW",
                                                "GIFT CARD! OPEN"}));
  EXPECT_EQ(newCount(), "2 NEW");
  EXPECT_EQ(page->MessageCount(), 2);

  // Opening the gift card marks it read and opens the contest result popup.
  const engine::GameObject& list = at(kItems);
  engine::GameObject* lastCard = list.Child(list.ChildCount() - 2);
  ASSERT_EQ(engine::UIInput::Tap(*lastCard->FindChild("Panel_GoldieMessage/Button_Open")),
            engine::UIInputResult::Delivered);
  EXPECT_EQ(mailbox.packOfClaimMessages[0]->MessageStatus(), GlobalMessageStatus::VIEWED);
  EXPECT_EQ(emails().back(), "GIFT CARD! VIEW");
  EXPECT_EQ(newCount(), "1 NEW");
  EXPECT_TRUE(shown("contestresultpopup"));
  // The popup shows that gift card's code, not whatever it showed last.
  EXPECT_TRUE(at("contestresultpopup/CodeRecievedContainer").ActiveSelf());
  EXPECT_EQ(text("contestresultpopup/CodeRecievedContainer/CodePanel1/Text_Code"), "A1");

  // The contest result opens the popup on the mailbox's result: no prize, so the no-win panel.
  engine::GameObject* result = nullptr;
  for (std::size_t i = 0; i < list.ChildCount(); ++i) {
    engine::GameObject* headline = list.Child(i)->FindChild("Panel_GoldieMessage/Text_YouWon");
    if (list.Child(i)->ActiveSelf() && headline->GetComponent<engine::Text>()->PlainText() == "RESULTS")
      result = list.Child(i);
  }
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(engine::UIInput::Tap(*result->FindChild("Panel_GoldieMessage/Button_Open")),
            engine::UIInputResult::Delivered);
  EXPECT_TRUE(at("contestresultpopup/Panel_NoWin").ActiveSelf());
  EXPECT_FALSE(at("contestresultpopup/CodeRecievedContainer").ActiveSelf());
}

// A gift card whose code came as no value at all is listed and counted like one with a code, on the page and
// on the home page's badge alike; only an empty code keeps a card out of both.
TEST_F(MessagesPageTest, TheListAndTheHomeBadgeCountTheSameGiftCards) {
  auto& mailbox = player().globalMassagesPack;
  auto noCode = claim("", GlobalMessageStatus::WAITING);
  noCode->Code = std::nullopt;
  mailbox.packOfClaimMessages = {noCode, claim("", GlobalMessageStatus::WAITING), claim("C3", GlobalMessageStatus::WAITING)};
  mailbox.packOfTournamentMessages[0]->SetMessageStatus(GlobalMessageStatus::VIEWED);
  show();
  EXPECT_EQ(emails(), (std::vector<std::string>{"RESULTS VIEW", "GIFT CARD! OPEN", "GIFT CARD! OPEN"}));
  EXPECT_EQ(newCount(), "2 NEW");
  EXPECT_EQ(tolvex::MainMenuPage::CountUnread(player(), tolvex::MM::TimerManager().ServerTime()), 2);
}

// OPEN activates the client's bonus and shows the bonus e-mail; the fifth and the tenth opened e-mail each
// send one analytics event, and the counter never passes its top.
TEST_F(MessagesPageTest, OpeningABonusEmailActivatesTheBonusAndCountsTheOpenedEmails) {
  struct Case {
    int32_t before, after;
    std::vector<AnalyticEvents> sent;
  };
  const Case cases[] = {
      {3, 4, {}},
      {4, 5, {AnalyticEvents::open_five_client_messages}},
      {9, 10, {AnalyticEvents::open_ten_client_messages}},
      {2147483646, 2147482647, {}},
  };
  const testsupport::LoggedAnalytics analytics;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    player().globalMassagesPack.packOfClientMessages = {bonus("3", GlobalMessageStatus::WAITING)};
    player().clients[3].maxCashBonusInDay = 300;
    tolvex::MM::DataManager().StorageData().openMessagesCounter = c.before;
    const std::size_t sentBefore = analytics.events().size();
    show();
    ASSERT_EQ(emails(), (std::vector<std::string>{"new", "RESULTS OPEN"}));
    const engine::GameObject& item = *at(kItems).Child(0);
    ASSERT_EQ(engine::UIInput::Tap(*item.FindChild("Panel_NewMessage/Button_Open")), engine::UIInputResult::Delivered);
    EXPECT_EQ(emails(), (std::vector<std::string>{"opened $150 Bonus!", "RESULTS OPEN"}));
    EXPECT_EQ(newCount(), "1 NEW") << "the contest result is still unread";
    EXPECT_EQ(player().globalMassagesPack.packOfClientMessages[0]->Title(), "1") << "the bonus is activated";
    EXPECT_GT(player().clients[3].bonusMessageTime, now());
    EXPECT_TRUE(shown("clientmessagepopup"));
    EXPECT_EQ(tolvex::MM::UIManager().GetUIClass<tolvex::ClientMessagePopUp>(UIElementEnum::POPUP_CLIENT_MESSAGE)->State(), 3);
    EXPECT_EQ(tolvex::MM::DataManager().StorageData().openMessagesCounter, c.after);
    EXPECT_EQ(std::vector<AnalyticEvents>(analytics.events().begin() + sentBefore, analytics.events().end()),
              c.sent);
    tolvex::MM::UIManager().HidePopup(UIElementEnum::POPUP_CLIENT_MESSAGE);
  }
}

// One voicemail per sad, available client whose red-zone period runs, heard or not; the phone button blinks
// and alternates its label each second, and with none it shows the empty label and stays still.
TEST_F(MessagesPageTest, VoicemailsOfSadClientsAndThePhoneButtonsBlink) {
  auto& clients = player().clients;
  const engine::TimeSpan minutes(0, 4, 0);
  for (auto& client : clients) client.mod = ClientMod::SAD;
  clients[0].redMessageTime = now() + minutes;
  clients[1].redMessageTime = now() - minutes;
  clients[2].redMessageTime = now() + minutes;
  clients[2].status = tolvex::Enumerators::ClientStatus::UNAVALIABLE;
  clients[3].redMessageTime = now() + minutes;
  clients[3].isReadRedMessage = true;
  clients[4].redMessageTime = now();
  const auto page = show();
  EXPECT_EQ(emails(), (std::vector<std::string>{"RESULTS OPEN"})) << "sad clients send no bonus e-mail";
  ASSERT_EQ(page->RedMessageCount(), 2);
  EXPECT_EQ(page->RedEmailClients()[0]->client, 0u);
  EXPECT_EQ(page->RedEmailClients()[1]->client, 3u);
  const std::string items = kVoicemails + "/Panel_MessageItems";
  const engine::GameObject& list = at(items);
  EXPECT_TRUE(list.Child(1)->FindChild("Panel_NewMessage/Text_NewMessage")->ActiveSelf());
  EXPECT_TRUE(list.Child(2)->FindChild("Panel_NewMessage/Panel_VievMessage")->ActiveSelf());

  std::vector<std::string> labels;
  std::vector<bool> glows;
  for (int second = 0; second < 3; ++second) {
    page->ServerTimeUpdate(now());
    labels.push_back(text(kPhone + "/Text_Opnen"));
    glows.push_back(shown(kPhone + "/Image_Glow"));
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"2 NEW", "OPEN", "2 NEW"}));
  EXPECT_EQ(glows, (std::vector<bool>{false, true, false}));

  for (auto& client : clients) client.mod = ClientMod::NORMAL;
  page->CheckRedMessages();
  EXPECT_EQ(page->RedMessageCount(), 0);
  EXPECT_TRUE(at("messagespage/Panel_TradeAlertMessages/Text_NoMessages").ActiveSelf());
  EXPECT_FALSE(at(kVoicemails).ActiveSelf());
  EXPECT_FALSE(at(kPhone + "/Text_Opnen").ActiveSelf());
  EXPECT_FALSE(at(kPhone + "/Image_Glow").ActiveSelf());
  page->ServerTimeUpdate(now());
  EXPECT_FALSE(at(kPhone + "/Image_Glow").ActiveSelf());
  EXPECT_EQ(text(kPhone + "/Text_Opnen"), "2 NEW") << "the tick leaves the hidden label alone";
}

// The phone opens the voicemail list; playing an unheard voicemail opens the client's message and marks it
// heard once.
TEST_F(MessagesPageTest, PlayingAVoicemailMarksItHeard) {
  auto& clients = player().clients;
  clients[1].mod = ClientMod::SAD;
  clients[1].redMessageTime = now() + engine::TimeSpan(0, 4, 0);
  show();
  ASSERT_EQ(engine::UIInput::Tap(at(kPhone)), engine::UIInputResult::Delivered);
  ASSERT_TRUE(shown(kVoicemails));
  engine::GameObject& item = *at(kVoicemails + "/Panel_MessageItems").Child(1);
  ASSERT_EQ(engine::UIInput::Tap(*item.FindChild("Panel_NewMessage/Button_Open")), engine::UIInputResult::Delivered);
  EXPECT_TRUE(clients[1].isReadRedMessage);
  EXPECT_TRUE(shown("clientmessagepopup"));
  EXPECT_EQ(tolvex::MM::UIManager().GetUIClass<tolvex::ClientMessagePopUp>(UIElementEnum::POPUP_CLIENT_MESSAGE)->State(), 2);
  engine::GameObject& heard = *at(kVoicemails + "/Panel_MessageItems").Child(1);
  EXPECT_TRUE(heard.FindChild("Panel_NewMessage/Panel_VievMessage")->ActiveSelf());
  ASSERT_EQ(engine::UIInput::Tap(at("messagespage/Panel_TradeAlertMessages/Button_Close")),
            engine::UIInputResult::Delivered);
  EXPECT_FALSE(shown("messagespage/Panel_TradeAlertMessages"));
}

// The home button leaves the inbox for the home page under the top bar.
TEST_F(MessagesPageTest, TheHomeButtonShowsTheHomePageUnderTheTopBar) {
  show();
  ASSERT_EQ(engine::UIInput::Tap(at("messagespage/Panel_HomeButton/Button_Home")), engine::UIInputResult::Delivered);
  EXPECT_TRUE(shown("mainmenupage"));
  EXPECT_TRUE(shown("mainpopup"));
  EXPECT_FALSE(shown("messagespage"));
}

}  // namespace
}  // namespace hometest
