/*
 * Plays scripts through the text front-end against the IFC page of an offline game and checks the
 * printed screens, once with the exchange closed and once with it open. After the start, the
 * script's first touch is swallowed by deliverDay, which puts quotes, title holders and a mailbox
 * message into the managers and opens the summary popup. The next tap, on that popup's
 * full-results button, leads to the IFC page. The tests then cut the screen behind one command out
 * of the output and look for fragments in it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "OfflineGame.h"
#include "core/IPlayerManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "player/IRealTimeStockManager.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "player/StockMessage.h"
#include "player/StockSend.h"

namespace {

// The offline game started in the main-menu scene at a given local time, with the day's quotes, title holders and
// one daily summary in the mailbox as the server would have sent them, played by the text front-end.
class IFCFrontEndTest : public apptest::OfflineGame {
 protected:
  // This one-argument start hides the inherited one, so the call has to name OfflineGame; without
  // the qualifier the two-argument version would not be found.
  void start(const std::string& localTime) { OfflineGame::start("MainMenu", tolvex::ParseLocalTime(localTime)); }
  // The server's day, handed over at the first touch, which it takes.
  bool deliverDay() {
    // The hook runs at every touch. Returning true takes the touch, so only the first one is used
    // up and later taps reach the buttons they name.
    if (delivered) return false;
    delivered = true;
    std::vector<tolvex::RealTimeStock> quotes(30);
    for (auto& quote : quotes) quote.price = 100;
    // Only quote 0 gets a change of its own; the open page has to print it as "2.50%".
    quotes[0].chance = 2.5f;
    std::vector<tolvex::IFCTitleHolders> holders(3);
    holders[0].name = "Ann";
    holders[0].lossGain = 1500;
    tolvex::IRealTimeStockManager& market = tolvex::MM::RealTimeStockManager();
    market.realTimeStocks(quotes);
    market.titleHolders(holders);
    tolvex::StockSend day;
    day.date = engine::DateTime(2026, 5, 1, 21, 0, 0);
    day.invested = 2'000;
    // The popup turns the sign into a word: -250 is expected as LOSS with "$250" beneath it.
    day.lossGain = -250;
    day.rank = 12;
    auto message = std::make_shared<tolvex::StockMessage>();
    message->SetMessageType(tolvex::Enumerators::GlobalMessageType::RTSTOCKS_MESSAGE);
    // The day travels in the message's description as the text Parser::Parse makes of it, so its
    // fields have to be filled in before this line.
    message->SetDescription(tolvex::Parser::Parse(day, tolvex::StockSend::MessageLevel));
    tolvex::MM::PlayerManager().Player()->globalMassagesPack.AddMessage(
        message, tolvex::Enumerators::GlobalMessageType::RTSTOCKS_MESSAGE);
    // The home page opens the summary of a day not yet seen.
    tolvex::MM::UIManager().ShowPopup(tolvex::Enumerators::UIElementEnum::POPUP_DAILY_I_F_C_SUMMARY);
    return true;
  }
  std::string play(const std::string& script) {
    return OfflineGame::play(script, [this] { return deliverDay(); });
  }
  static bool has(const std::string& screen, const std::string& part) { return screen.find(part) != std::string::npos; }

  // These strings serve both as script lines and as the command looked up in the output, so they
  // must match the echoed text exactly.
  static constexpr const char* kFullResults =
      "tap Canvas/dailyifcsummarypopup/Panel_LossGain/Panel_Result/Panel_Invested/Button_FullResults";
  static constexpr const char* kDailySummary = "tap Canvas/ifcpage/Panel_ScrollStocks/Panel_ClosedMarked/Button_Action";

  bool delivered = false;
};

TEST_F(IFCFrontEndTest, WhileTheExchangeIsClosedThePageShowsTheLastDayAndItsSummary) {
  start("2026-05-04 09:00");
  const std::string out =
      play(std::string("wait 4\ntap\n") + kFullResults + "\nwait 3\n" + kDailySummary + "\n" + kFullResults + "\n");
  const std::string home = after(out, "tap");
  EXPECT_TRUE(has(home, "=== MainMenu ")) << out;
  EXPECT_TRUE(has(home, "dailyifcsummarypopup\n")) << home;
  EXPECT_TRUE(has(home, "  Friday May 1, 2026\n")) << home;
  EXPECT_TRUE(has(home, "  LOSS\n  $250\n")) << home;

  const std::string page = after(out, "wait 3");
  EXPECT_TRUE(has(page, "=== IFC ")) << out;
  EXPECT_TRUE(has(page, "  NYSE opens in\n")) << page;
  EXPECT_TRUE(has(page, "  MARKET CLOSED\n")) << page;
  EXPECT_TRUE(has(page, "  TOTAL INVESTED\n  $2, 000\n")) << "the day's invested total";
  EXPECT_TRUE(has(page, "  #1\n")) << page;
  EXPECT_TRUE(has(page, "button \"DAILY SUMMARY\"  Canvas/ifcpage/Panel_ScrollStocks/Panel_ClosedMarked/Button_Action"))
      << page;
  EXPECT_TRUE(has(
      page, "-  button \"SHARES\" (not interactable)  Canvas/ifcpage/Panel_ScrollStocks/Panel_Stocks/Panel_Stock_0"))
      << "the overlay covers the tiles\n"
      << page;

  const std::string summary = after(out, kDailySummary);
  EXPECT_TRUE(has(summary, "dailyifcsummarypopup\n  DAILY SUMMARY\n")) << summary;
  // The full-results command is played twice and after() would stop at the first, so the last echo
  // is searched from the end. The assertion comes before substr, which throws when given npos.
  const std::size_t lastFull = out.rfind(std::string("> ") + kFullResults);
  ASSERT_NE(lastFull, std::string::npos);
  const std::string last = out.substr(lastFull);
  EXPECT_TRUE(has(last, "=== IFC ")) << "already on the page: the popup only closes\n" << last;
  EXPECT_FALSE(has(last, "dailyifcsummarypopup\n")) << last;
}

TEST_F(IFCFrontEndTest, WhileTheExchangeIsOpenTheTilesAreThere) {
  start("2026-05-04 14:00");
  const std::string out = play(std::string("wait 4\ntap\n") + kFullResults + "\nwait 3\n");
  const std::string page = after(out, "wait 3");
  EXPECT_TRUE(has(page, "=== IFC ")) << out;
  EXPECT_TRUE(has(page, "  NYSE closes in\n")) << page;
  EXPECT_TRUE(has(page, "  MARKET OPEN\n")) << page;
  EXPECT_FALSE(has(page, "  MARKET CLOSED\n")) << page;
  EXPECT_TRUE(has(page, "  [ifc_logo_mmm]\n")) << page;
  EXPECT_TRUE(has(page, "  CHANGE\n  2.50%\n")) << page;
  // A tile that cannot be pressed prints "(not interactable)" between its label and its path, so
  // this unbroken match also shows that the tile can be pressed.
  EXPECT_TRUE(has(page, "button \"SHARES\"  Canvas/ifcpage/Panel_ScrollStocks/Panel_Stocks/Panel_Stock_0")) << page;
}

}  // namespace
