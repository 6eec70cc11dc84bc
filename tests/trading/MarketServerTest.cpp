#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/IStateManager.h"
#include "engine/input/UIInput.h"
#include "player/New.h"
#include "player/Parser.h"
#include "player/Stock.h"
#include "support/ServerGameFixture.h"
#include "trading/NewsPanel.h"
#include "trading/StockMarketManager.h"

namespace tradingtest {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using engine::UIInput;
using engine::UIInputResult;
using tolvex::MM;
using tolvex::Enumerators::ApplicationState;

// The simulated market against the development server: proposals, news breaks, paid breaks and the halt go to
// the server, which applies them to its copy and echoes them, and the client moves on only with the echoes.
class MarketServerTest : public testsupport::ServerGameTest {
 protected:
  static inline const DateTime kStart{2026, 5, 4, 10, 0, 0};

  void SetUp() override {
    ServerGameTest::SetUp();
    MM::PlayerManager().SyncPlayerDataEvent().Add(
        engine::Delegate<const std::string&>::Bind(this, "applied", [this](const std::string& name) {
          applied.push_back(name);
        }));
  }
  int appliedCount(const std::string& name) const {
    return static_cast<int>(std::count(applied.begin(), applied.end(), name));
  }
  static tolvex::StockMarketManager& market() {
    return dynamic_cast<tolvex::StockMarketManager&>(MM::StockMarketManager());
  }
  // Both ends hold the same news, item by item.
  void expectSameNews() {
    const auto& mine = player().news;
    const auto& theirs = stored().news;
    ASSERT_EQ(mine.size(), theirs.size());
    for (std::size_t i = 0; i < mine.size(); ++i) {
      EXPECT_EQ(mine[i].appearTime, theirs[i].appearTime) << i;
      EXPECT_EQ(mine[i].stockID, theirs[i].stockID) << i;
      EXPECT_EQ(mine[i].isGood, theirs[i].isGood) << i;
      EXPECT_EQ(mine[i].textID, theirs[i].textID) << i;
    }
  }

  std::vector<std::string> applied;
};

TEST_F(MarketServerTest, ADayOfTheMarketAgainstTheServer) {
  connectAs(kStart, [](tolvex::Player& p) {
    for (tolvex::Stock& stock : p.stocks) {
      stock.sharesCount = 1000;
      stock.sharesAVG = stock.sharesPrice;
    }
  });
  MM::DataManager().Random().seed(20260504);
  float lowest = 1e9f;
  float highest = -1e9f;
  // A day and the two seconds after it, in which the last item of the day breaks.
  for (int s = 0; s < 24 * 3600 + 2; ++s) {
    second();
    for (const tolvex::Stock& stock : player().stocks) {
      lowest = std::min(lowest, stock.sharesPrice);
      highest = std::max(highest, stock.sharesPrice);
    }
  }
  EXPECT_THAT(net().UnconfirmedBatches(), ::testing::IsEmpty()) << "every batch echoed";
  EXPECT_GE(lowest, 5.0f - 1.0f);
  EXPECT_LE(highest, 270.0f + 1.0f);
  EXPECT_LT(lowest, 60.0f) << "the prices do move";
  EXPECT_GT(highest, 150.0f);

  EXPECT_EQ(appliedCount("AddNew"), 24) << "one break an hour, each applied from its echo";
  EXPECT_GT(appliedCount("StockStep"), 11 * 24 * 3);
  EXPECT_EQ(player().news.size(), 12u);
  EXPECT_EQ(player().news.back().appearTime, kStart + TimeSpan(25, 0, 0));
  expectSameNews();
  // The server holds each movement the client runs.
  for (std::size_t i = 0; i < player().stocks.size(); ++i) {
    EXPECT_EQ(stored().stocks[i].nextChangeTime, player().stocks[i].nextChangeTime) << i;
    EXPECT_FALSE(player().stocks[i].IsProcessing) << i;
  }
  EXPECT_FALSE(market().IsNewsProcessing());
}

// The home page, on which the halted-trading notice shows.
class HaltServerTest : public MarketServerTest {
 protected:
  void loadGameScene() override { loadCanvas("MainMenu"); }
};

TEST_F(HaltServerTest, TheHaltAndItsCrownAreEchoedOnce) {
  connectAs(kStart, [](tolvex::Player& p) {
    for (tolvex::Stock& stock : p.stocks) {
      stock.sharesCount = 0;
      stock.nextStepTime = kStart + TimeSpan(1, 0, 0, 0);
    }
    p.tolvexCash = 99'999'999'999ULL;
    p.stocks[0].sharesCount = 1;
    p.stocks[0].sharesPrice = 5.0f;
    p.news.back().appearTime = kStart + TimeSpan(1, 0, 0, 0);
  });
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
  seconds(10);
  EXPECT_EQ(appliedCount("SetIsCanTradeState"), 1);
  EXPECT_EQ(appliedCount("AddCrown"), 1);
  for (const tolvex::Player* p : {&player(), &stored()}) {
    EXPECT_EQ(p->crown, 1u);
    EXPECT_EQ(p->tolvexCash, 0u);
    EXPECT_TRUE(p->isCanTrade);
  }
  EXPECT_FALSE(market().IsHaltedWasSend());
  EXPECT_TRUE(root("haltedtradingpopup")->ActiveSelf());
}

// The personal-trade scene with the pending news item in a row beside its canvas.
class PaidBreakServerTest : public MarketServerTest {
 protected:
  void loadGameScene() override {
    loadScene("NewsTest",
              "objects:\n  - name: Main\n  - name: EventSystem\n    components: [EventSystem]\n"
              "  - prefab: canvas/PersonalTrade\n  - name: NewsList\n    children:\n"
              "      - {prefab: ui/NewsPanel, name: Panel_News_0}\n");
  }
  void TearDown() override {
    if (row) row->Dispose();
    MarketServerTest::TearDown();
  }
  void startBreak() {
    connectAs(kStart, [](tolvex::Player& p) {
      p.fc = 12;
      for (tolvex::Stock& stock : p.stocks) stock.nextStepTime = kStart + TimeSpan(1, 0, 0, 0);
      p.news.assign(1, p.news.back());
      p.news[0].appearTime = kStart + TimeSpan(1, 5, 0);
    });
    MM::StateManager().ChangeApplicationState(ApplicationState::STATE_PERSONAL_TRADE);
    row = std::make_shared<tolvex::NewsPanel>(*engine::GameObject::Find("NewsList"), 0);
    row->SetData(&player().news[0], 0, true);
  }
  // Frames of a quarter second, each followed by the link settling.
  void frames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.25) {
      frame(0.25);
      settle();
    }
  }

  std::shared_ptr<tolvex::NewsPanel> row;
};

TEST_F(PaidBreakServerTest, APaidBreakIsChargedOnceOnBothEndsAndClosesOnItsEcho) {
  startBreak();
  ASSERT_EQ(UIInput::Tap("NewsList/Panel_News_0/Button_News"), UIInputResult::Delivered);
  const std::string instant = "Canvas/breaknewsnowpopup/Panel_Center/Button_InstantRefill";
  ASSERT_EQ(UIInput::Tap(instant), UIInputResult::Delivered);
  EXPECT_EQ(UIInput::Tap(instant), UIInputResult::NotInteractable);
  frames(0.5);
  EXPECT_EQ(handled("C_ChangePlayerData_S"), 1);
  EXPECT_EQ(appliedCount("ChangeNew"), 1);
  EXPECT_FALSE(root("breaknewsnowpopup")->ActiveSelf()) << "closed by the echo";
  for (const tolvex::Player* p : {&player(), &stored()}) {
    EXPECT_EQ(p->fc, 7u);
    EXPECT_EQ(p->news[0].appearTime, now());
  }

  // The news loop breaks it on the next second, and both ends queue the same next item.
  seconds(2);
  EXPECT_EQ(appliedCount("AddNew"), 1);
  ASSERT_EQ(player().news.size(), 2u);
  expectSameNews();
}

TEST_F(PaidBreakServerTest, APaidBreakThatArrivesAfterItsItemBrokeChangesNothing) {
  startBreak();
  const DateTime due = player().news[0].appearTime;
  // The item broke meanwhile: the break names an item neither end still has pending.
  MM::PlayerManager().ChangePlayerData("ChangeNew", std::vector<std::string>{
      tolvex::Parser::Parse(0), tolvex::Parser::Parse(due - TimeSpan(1, 0, 0))});
  frames(0.5);
  EXPECT_EQ(appliedCount("ChangeNew"), 1) << "echoed";
  EXPECT_EQ(player().news[0].appearTime, due);
  EXPECT_EQ(stored().news[0].appearTime, due);

  // The one-parameter form names the item by its index alone.
  MM::PlayerManager().ChangePlayerData("ChangeNew", std::vector<std::string>{tolvex::Parser::Parse(0)});
  frames(0.5);
  EXPECT_EQ(player().news[0].appearTime, now());
  EXPECT_EQ(stored().news[0].appearTime, now());
}

}  // namespace
}  // namespace tradingtest
