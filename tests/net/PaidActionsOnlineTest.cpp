#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "competitions/ContestResultPopUp.h"
#include "competitions/NextVanityItemPopUp.h"
#include "content/ContentTables.h"
#include "core/GameSettings.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "engine/input/UIInput.h"
#include "net/DroppableLink.h"
#include "net/OnlineUiFixture.h"
#include "player/ActionParam.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "player/PlayerTwins.h"
#include "player/Tournament.h"
#include "player/TournamentMessage.h"
#include "wheel/InstantReopenPopUp.h"

namespace {

using tolvex::MM;
using tolvex::Player;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::ClientStatus;
using tolvex::Enumerators::ItemType;
using Key = tolvex::Enumerators::UIElementEnum;

// The server dates its blocks by the wall clock; an account closed until then stays closed through the test.
const engine::DateTime FarAhead(2100, 1, 1, 0, 0, 0);

engine::DateTime wallNow() {
  const auto since = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  return engine::DateTime(engine::DateTime(1970, 1, 1).Ticks() + since.count() * 10);
}

// What a paid action can move, as one line, so that both ends and the expected outcome compare at once.
std::string ledger(const Player& p, bool withAccount = true) {
  std::ostringstream line;
  line << "fc " << p.fc << " vials " << p.vials << " cash " << p.tolvexCash << " car " << p.CarLevel;
  // The account the reopen row pays for; the others open and close by their own rules.
  if (withAccount) line << " " << p.clients[1].name << ":" << static_cast<int>(p.clients[1].status);
  const auto& results = p.globalMassagesPack.packOfTournamentMessages;
  if (!results.empty()) line << " claimed " << results.front()->IsRewardClaimed;
  return line.str();
}

// One paid action of the main menu: the player it needs, how its popup opens, its paying button, and the record
// once it has been paid once.
struct PaidRow {
  const char* name;
  const char* scene;
  tolvex::Enumerators::ApplicationState state;
  std::function<void(Player&)> prepare;
  std::function<void()> open;
  std::string button;
  std::function<void(Player&)> paidOnce;
};

template <class T>
std::shared_ptr<T> popup(Key key) {
  return MM::UIManager().GetUIClass<T>(key);
}

const std::vector<PaidRow>& rows() {
  static const std::vector<PaidRow> table = {
      {"contest prize", "MainMenu", ApplicationState::STATE_MAIN_MENU,
       [](Player& p) {
         auto& result = *p.globalMassagesPack.packOfTournamentMessages.front();
         result.Rank = "2";
         result.AndroidPrize = tolvex::TournamentPrize(tolvex::Enumerators::TournamentPrizeType::FC, 15);
       },
       [] {
         const auto& results = MM::PlayerManager().Player()->globalMassagesPack.packOfTournamentMessages;
         popup<tolvex::ContestResultPopUp>(Key::POPUP_CONTEST_RESULT)->SetInfo(results.front(), false);
       },
       "Canvas/contestresultpopup/WinContainer/Button_Claim",
       [](Player& p) {
         p.fc += 15;
         p.globalMassagesPack.packOfTournamentMessages.front()->IsRewardClaimed = true;
       }},
      {"vial refill", "MainMenu", ApplicationState::STATE_MAIN_MENU, [](Player& p) { p.vials = 3; },
       [] {
         popup<tolvex::InstantReopenPopUp>(Key::POPUP_INSTANT_REOPEN)->ShowForVials();
         MM::UIManager().ShowPopup(Key::POPUP_INSTANT_REOPEN);
       },
       "Canvas/instantreopenpopup/Panel_Center/Button_Refill",
       [](Player& p) {
         p.fc -= 7;
         p.vials = 10;
       }},
      {"client reopen", "MainMenu", ApplicationState::STATE_MAIN_MENU,
       [](Player& p) {
         p.clients[1].status = ClientStatus::UNAVALIABLE;
         p.clients[1].reopenTime = FarAhead;
       },
       [] {
         popup<tolvex::InstantReopenPopUp>(Key::POPUP_INSTANT_REOPEN)
             ->ShowForClient(2, MM::PlayerManager().Player()->clients[1].name);
       },
       "Canvas/instantreopenpopup/Panel_Center/Button_Refill",
       [](Player& p) {
         p.fc -= 2;
         p.clients[1].status = ClientStatus::OPENED;
       }},
      {"vanity purchase", "MainMenu", ApplicationState::STATE_MAIN_MENU,
       [](Player& p) {
         p.tolvexCash = static_cast<uint64_t>(tolvex::ContentTables::Shared().itemTable.ItemOf(ItemType::CAR, 1)->price);
       },
       [] {
         popup<tolvex::NextVanityItemPopUp>(Key::POPUP_NEXT_VANITY_ITEM)->SetItemType(ItemType::CAR);
         MM::UIManager().ShowPopup(Key::POPUP_NEXT_VANITY_ITEM);
       },
       "Canvas/nextvanityitempopup/Panel_Container/Button_Buy",
       [](Player& p) {
         p.tolvexCash = 0;
         p.CarLevel += 1;
         // The net worth the car adds opens the second account.
         p.clients[1].status = ClientStatus::OPENED;
       }},
      {"news break", "PersonalTrade", ApplicationState::STATE_PERSONAL_TRADE,
       [](Player& p) {
         for (tolvex::Stock& stock : p.stocks) stock.nextStepTime = FarAhead;
         p.news.assign(2, p.news.back());
         p.news[0].appearTime = wallNow() - engine::TimeSpan(2, 0, 0);
         p.news[1].appearTime = wallNow() + engine::TimeSpan(1, 0, 0);
       },
       [] {
         (void)engine::UIInput::Tap(
             "Canvas/personaltradepage/Panel_News/Panel_News/ScrollRect_News/Panel_NewsParent/Panel_News_1/Button_News");
       },
       "Canvas/breaknewsnowpopup/Panel_Center/Button_InstantRefill", [](Player& p) { p.fc -= 5; }},
  };
  return table;
}

// The main menu over the real link: each paid action is tapped twice, again after its popup closed and opened,
// after a new player data block and after a reconnect, all before its echo; then the link settles, and both ends
// hold the record paid exactly once.
class PaidActionsOnlineTest : public nettest::OnlineUiTest {
 protected:
  void SetUp() override { OnlineUiTest::SetUp(); }
  // Both ends pumped without a frame: no timer runs, so nothing queued since goes out.
  void settle() {
    server->PumpUntilIdle([] { net().Update(); });
  }
  std::string connect(const PaidRow& row, bool droppable = false) {
    startGame(row.scene);
    if (droppable) {
      link = std::make_shared<nettest::DroppableLink>();
      net().UseLink(link);
    }
    MM::StateManager().ChangeApplicationState(row.state);
    auto& stored = server->Server().Players().Create("ann", wallNow());
    stored.record.fc = 50;
    row.prepare(stored.record);
    tolvex::WriteTwins(stored.record);
    const std::string id = *stored.record.uniqID;
    // The game's own copy, as a block delivers it; the version answer's block then installs the server's.
    MM::PlayerManager().SetPlayer(
        std::make_shared<Player>(tolvex::Parser::DeParse<Player>(tolvex::Parser::Parse(stored.record))));
    MM::DataManager().StorageData().uniqID = id;
    // A version the server's check accepts, so that its answer installs the server's block.
    tolvex::GameSettings::Current().clientVersion = "1.0.0";
    net().RunNetworking();
    frames(0.1);
    EXPECT_TRUE(net().IsConnected());
    return id;
  }
  Player& stored(const std::string& id) { return server->Server().Players().Find(id)->record; }
  // One more tap once the link is back, then the link settles: nothing is left queued or kept for its echo.
  void tapAndSettle(const PaidRow& row) {
    ASSERT_TRUE(net().IsConnected());
    row.open();
    (void)engine::UIInput::Tap(row.button);
    frames(2.0);
    ASSERT_TRUE(net().UnconfirmedBatches().empty());
    ASSERT_TRUE(net().DataToSync().empty());
  }
  std::shared_ptr<nettest::DroppableLink> link;
};

TEST_F(PaidActionsOnlineTest, EachPaidActionIsChargedAndPaidOnce) {
  for (const PaidRow& row : rows()) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    const std::string id = connect(row);
    Player expected = stored(id);
    row.paidOnce(expected);

    row.open();
    ASSERT_EQ(engine::UIInput::Tap(row.button), engine::UIInputResult::Delivered);
    (void)engine::UIInput::Tap(row.button);
    row.open();
    (void)engine::UIInput::Tap(row.button);
    // A block the server builds before the batch is sent, so before it holds the payment.
    net().Request_GetVersion(false, std::nullopt);
    settle();
    row.open();
    (void)engine::UIInput::Tap(row.button);
    // A reconnect: its block comes back before the batch goes out again.
    net().StopClient();
    settle();
    net().RestartClient();
    settle();
    ASSERT_NO_FATAL_FAILURE(tapAndSettle(row));

    EXPECT_EQ(ledger(stored(id)), ledger(expected)) << "the server";
    EXPECT_EQ(ledger(*MM::PlayerManager().Player()), ledger(expected)) << "the game";
  }
}

// Each paid action once more, its batch sent and taken by the server, and the link lost before its echo: the game
// keeps the batch and sends it again after the reconnect, and the taps before, while and after the link is down
// pay nothing more.
TEST_F(PaidActionsOnlineTest, EachPaidActionLostBeforeItsEchoIsChargedAndPaidOnce) {
  for (const PaidRow& row : rows()) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    const std::string id = connect(row, true);
    Player expected = stored(id);
    row.paidOnce(expected);

    row.open();
    ASSERT_EQ(engine::UIInput::Tap(row.button), engine::UIInputResult::Delivered);
    // Frames without the server polled, until the sync loop has sent the batch.
    for (int i = 0; i < 12 && !net().DataToSync().empty(); ++i) frame();
    ASSERT_TRUE(net().DataToSync().empty()) << "the batch went out";
    ASSERT_FALSE(net().UnconfirmedBatches().empty());
    row.open();
    (void)engine::UIInput::Tap(row.button);
    // The server takes the batch and echoes it; the link is lost before the game reads the echo.
    for (int i = 0; i < 30; ++i) server->Poll();
    link->Drop();
    net().Update();
    ASSERT_FALSE(net().IsConnected());
    row.open();
    (void)engine::UIInput::Tap(row.button);
    // The reconnect: the kept batch goes out again.
    frames(1.5);
    ASSERT_NO_FATAL_FAILURE(tapAndSettle(row));

    EXPECT_EQ(ledger(stored(id)), ledger(*MM::PlayerManager().Player())) << "both ends";
    // The reconnect's block confirms the payment in place of its lost echo, and the account the car's net worth
    // unlocks opens on a later cash echo, not at once: the account is left out of the vanity row's expectation.
    const bool account = std::string(row.name) != "vanity purchase";
    EXPECT_EQ(ledger(stored(id), account), ledger(expected, account)) << "the server";
    EXPECT_EQ(ledger(*MM::PlayerManager().Player(), account), ledger(expected, account)) << "the game";
  }
}

// The reopen rule opens the account while the paid offer stands open, its reopening applied or still on its way:
// the tap then costs nothing and the popup closes.
TEST_F(PaidActionsOnlineTest, AnAccountTheRuleReopensCostsNothingAtTheTap) {
  for (const bool echoed : {true, false}) {
    SCOPED_TRACE(echoed ? "applied" : "on its way");
    TearDown();
    SetUp();
    const PaidRow& reopen = rows()[2];
    const std::string id = connect(reopen);
    reopen.open();
    ASSERT_TRUE(root("instantreopenpopup")->ActiveSelf());
    const uint64_t fc = MM::PlayerManager().Player()->fc;
    // The rule's own free reopening, as it sends it.
    MM::PlayerManager().ChangePlayerData("ResetClient",
                                         {std::vector<std::string>{MM::PlayerManager().Player()->clients[1].name}});
    if (echoed) {
      frames(1.5);
      ASSERT_EQ(MM::PlayerManager().Player()->clients[1].status, ClientStatus::OPENED);
    }
    ASSERT_TRUE(root("instantreopenpopup")->ActiveSelf()) << "the offer still stands";
    ASSERT_EQ(engine::UIInput::Tap(reopen.button), engine::UIInputResult::Delivered);
    EXPECT_FALSE(root("instantreopenpopup")->ActiveSelf());
    frames(1.5);
    EXPECT_EQ(MM::PlayerManager().Player()->fc, fc);
    EXPECT_EQ(stored(id).fc, fc);
    EXPECT_EQ(MM::PlayerManager().Player()->clients[1].status, ClientStatus::OPENED);
    EXPECT_EQ(ledger(stored(id)), ledger(*MM::PlayerManager().Player()));
  }
}

}  // namespace
