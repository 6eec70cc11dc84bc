#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "competitions/IFCPage.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/IRealTimeStockManager.h"
#include "player/Parser.h"
#include "player/StockMessage.h"
#include "player/StockSend.h"
#include "trading/MarketFixture.h"
#include "trading/RealTimeStockManager.h"

namespace competitionstest {

// The competition scene with a server: the game clock on a Monday, kStart, whose trading hours run from 13:30 to
// 20:00, thirty quotes at 100 and three title holders, unless a test changes them before it enters the state.
class IFCTest : public tradingtest::MarketTest {
 protected:
  static inline const engine::DateTime kOpen{2026, 5, 4, 14, 0, 0};

  void SetUp() override {
    MarketTest::SetUp();
    startWithServer();
    quotes.assign(30, tolvex::RealTimeStock());
    for (auto& quote : quotes) quote.price = 100;
    holders.resize(3);
    holders[0].name = "Ann";
    holders[0].lossGain = 1500;
    holders[1].name = "Bo";
    holders[1].lossGain = -2;
    holders[2].name = "Cy";
    holders[2].lossGain = 0.5f;
  }

  // The clock at `clock`, with the trading hours worked out there.
  static void clockAt(engine::DateTime clock) {
    tolvex::MM::TimerManager().ServerTime(clock);
    dynamic_cast<tolvex::RealTimeStockManager&>(tolvex::MM::RealTimeStockManager()).GetTradingData();
  }
  // Hands the quotes and title holders to the market and enters the competition state, with a server or, when
  // `withServer` is false, offline.
  void enterIFC(bool withServer = true) {
    tolvex::IRealTimeStockManager& market = tolvex::MM::RealTimeStockManager();
    market.realTimeStocks(quotes);
    market.titleHolders(holders);
    // The app entry object carries the picture lookups; in a scene it does not know it starts nothing.
    loadScene("IFCTest",
              std::string("objects:\n  - name: Main\n"
                          "    components: [{type: Main, scene: SCENE_ADMIN, isUseServer: ") +
                  (withServer ? "true" : "false") +
                  ", useDebug: true}]\n"
                  "    children: [{prefab: SpriteContainer}]\n"
                  "  - name: EventSystem\n    components: [EventSystem]\n  - prefab: canvas/IFC\n");
    tolvex::MM::StateManager().ChangeApplicationState(tolvex::Enumerators::ApplicationState::STATE_IFC);
  }
  // New quotes, as the server's change action brings them.
  void changeQuotes() {
    tolvex::MM::RealTimeStockManager().realTimeStocks(quotes);
    tolvex::MM::RealTimeStockManager().ChangeStocks().Raise();
  }
  // A day's summary appended to the mailbox, as the server delivers it.
  static std::shared_ptr<tolvex::StockMessage> addSummary(
      const tolvex::StockSend& summary,
      tolvex::Enumerators::GlobalMessageStatus status = tolvex::Enumerators::GlobalMessageStatus::WAITING) {
    auto message = std::make_shared<tolvex::StockMessage>();
    message->SetMessageType(tolvex::Enumerators::GlobalMessageType::RTSTOCKS_MESSAGE);
    message->SetMessageStatus(status);
    message->SetDescription(tolvex::Parser::Parse(summary, tolvex::StockSend::MessageLevel));
    player().globalMassagesPack.AddMessage(message, tolvex::Enumerators::GlobalMessageType::RTSTOCKS_MESSAGE);
    return message;
  }

  // The player holds `count` shares of stock `num` bought at `price`.
  static void hold(int num, float price, uint64_t count) {
    player().stocksRT[static_cast<std::size_t>(num)].price = price;
    player().stocksRT[static_cast<std::size_t>(num)].count = count;
  }
  // Frames of a tenth of a second, for the timers on frame time.
  void frames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.1) frame(0.1);
  }
  static engine::GameObject* at(const std::string& path) { return engine::GameObject::Find("Canvas")->FindChild(path); }
  static engine::Text& text(const std::string& path) { return *at(path)->GetComponent<engine::Text>(); }
  static std::string plain(const std::string& path) { return text(path).PlainText(); }
  static engine::Color colorOf(const std::string& path) { return text(path).GetColor(); }
  static engine::Image& image(const std::string& path) { return *at(path)->GetComponent<engine::Image>(); }
  static bool shown(const std::string& path) { return at(path)->ActiveInHierarchy(); }
  static std::shared_ptr<tolvex::IFCPage> page() {
    return ui().GetUIClass<tolvex::IFCPage>(tolvex::Enumerators::UIElementEnum::PAGE_I_F_C);
  }
  static std::string tile(int num) {
    return "ifcpage/Panel_ScrollStocks/Panel_Stocks/Panel_Stock_" + std::to_string(num);
  }

  std::vector<tolvex::RealTimeStock> quotes;
  std::vector<tolvex::IFCTitleHolders> holders;
};

}  // namespace competitionstest
