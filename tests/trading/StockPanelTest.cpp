/*
 * Checks how a stock tile paints a price, its change and its colours, and how the total gain or
 * loss of a holding is worked out. Each test writes a stock record through hold, chooses that
 * stock with CachBuySellStockNum, then drives the panel or the static total and reads the widgets
 * back from the scene. The choice has to come first, since neither ShowConfirm nor ShowBuySell is
 * given a stock number. InvokeChangeStocks plays the part of a price change and shows whether a
 * tile still follows the market.
 */
#include "trading/StockPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MarketFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "trading/PersonalTradePage.h"

namespace tradingtest {
namespace {

using engine::Color;

// A popup's tile, as the trade popups bind one, beside a text for the chooser's total gain or loss.
class StockPanelTest : public MarketTest {
 protected:
  void SetUp() override {
    MarketTest::SetUp();
    loadScene("StockPanelTest",
              "objects:\n  - {prefab: ui/StockPanel, name: Panel_Stock}\n"
              "  - name: Text_Total\n    components: [Text]\n");
    startOffline();
    // With the next step of each stock a day away, the offline market cannot move a price between
    // a test's write and its exact text comparison.
    for (tolvex::Stock& stock : player().stocks) stock.nextStepTime = now() + engine::TimeSpan(1, 0, 0, 0);
  }
  // Writes into the live record and raises no event, so a tile on show keeps its old text until
  // something refreshes it. The number is used as an index without a check and must lie inside the
  // record.
  static void hold(int num, uint64_t count, float price, float avg) {
    tolvex::Stock& stock = player().stocks[static_cast<std::size_t>(num)];
    stock.sharesCount = count;
    stock.sharesPrice = price;
    stock.sharesAVG = avg;
  }
  static engine::GameObject& tile() { return *engine::GameObject::Find("Panel_Stock"); }
  static engine::Text& text(const std::string& path) { return *tile().FindChild(path)->GetComponent<engine::Text>(); }
};

TEST_F(StockPanelTest, ConfirmColoursThePriceAgainstTheGivenAverage) {
  tolvex::StockPanel panel(tile());
  market().CachBuySellStockNum(6);
  struct Case {
    uint64_t held;
    float price, avg;
    const char *priceText, *change;
    Color colour, shares;
    bool arrow;
  };
  // The change is the distance from the average without a sign: 12 and 8 against 10 both read
  // 20.00%, and only the colour tells them apart. An average of zero reads 0.00% instead of
  // dividing by zero, yet still counts as a rise. Shares are yellow when some are held and white
  // at none.
  const std::vector<Case> cases = {
      {20, 12.0f, 10.0f, "12.00", "20.00%", Color::Green(), Color::Yellow(), true},
      {20, 8.0f, 10.0f, "8.00", "20.00%", Color::Red(), Color::Yellow(), true},
      {0, 10.0f, 10.0f, "10.00", "0.00%", Color::White(), Color::White(), false},
      {20, 10.0f, 0.0f, "10.00", "0.00%", Color::Green(), Color::Yellow(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.priceText);
    hold(6, c.held, 99.0f, 1.0f);  // the record's price and average play no part
    panel.ShowConfirm(c.price, c.avg);
    EXPECT_EQ(text("Image_PriceBack/Text_Price").PlainText(), c.priceText);
    EXPECT_EQ(text("Image_ChangeBack/Text_Change").PlainText(), c.change);
    EXPECT_EQ(text("Image_PriceBack/Text_Price").GetColor(), c.colour);
    EXPECT_EQ(text("Image_ChangeBack/Text_Change").GetColor(), c.colour);
    EXPECT_EQ(tile().FindChild("Image_Border")->GetComponent<engine::Image>()->GetColor(), c.colour);
    EXPECT_EQ(text("Image_SharesBack/Text_Shares").GetColor(), c.shares);
    EXPECT_EQ(tile().FindChild("Image_ChangeBack/Image_Arrow")->ActiveSelf(), c.arrow);
  }
  // A tile that listened for changes would now read 15.00.
  hold(6, 20, 15.0f, 10.0f);
  market().InvokeChangeStocks();
  EXPECT_EQ(text("Image_PriceBack/Text_Price").PlainText(), "10.00") << "a confirm tile follows no price";
}

TEST_F(StockPanelTest, BuySellTileFollowsTheChosenStockUntilDisposed) {
  tolvex::StockPanel panel(tile());
  hold(3, 5, 20.0f, 10.0f);
  market().CachBuySellStockNum(3);
  panel.ShowBuySell();
  EXPECT_EQ(panel.Num(), 3);
  EXPECT_EQ(text("Image_PriceBack/Text_Price").PlainText(), "20.00");
  EXPECT_EQ(text("Image_ChangeBack/Text_Change").PlainText(), "100.00%");
  hold(3, 5, 21.0f, 10.0f);
  market().InvokeChangeStocks();
  EXPECT_EQ(text("Image_PriceBack/Text_Price").PlainText(), "21.00");
  // After this the tile keeps its last text, 21.00, although the record moves on to 22.
  panel.Dispose();
  hold(3, 5, 22.0f, 10.0f);
  market().InvokeChangeStocks();
  EXPECT_EQ(text("Image_PriceBack/Text_Price").PlainText(), "21.00");
}

TEST_F(StockPanelTest, TotalGainLossOfTheChosenStock) {
  engine::Text& total = *engine::GameObject::Find("Text_Total")->GetComponent<engine::Text>();
  struct Case {
    int num;
    uint64_t held;
    float price, avg;
    const char* text;
    Color colour;
  };
  // The total is shares times price less average: 100 * (12.5 - 10) gives +$250. With no shares
  // the price does not matter.
  const std::vector<Case> cases = {
      {2, 100, 12.5f, 10.0f, "+$250", Color::Green()}, {2, 100, 8.0f, 10.0f, "-$200", Color::Red()},
      {2, 100, 10.0f, 10.0f, "$0", Color::White()},    {2, 0, 8.0f, 0.0f, "$0", Color::White()},
      {42, 0, 0.0f, 0.0f, "$0", Color::White()},  // a stock the record does not have
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Number 42 lies outside the record, so hold must not index with it; only the total is asked
    // to cope with it.
    if (c.num < 11) hold(c.num, c.held, c.price, c.avg);
    market().CachBuySellStockNum(c.num);
    tolvex::PersonalTradePage::SetTotalGainLoss(total);
    EXPECT_EQ(total.PlainText(), c.text);
    EXPECT_EQ(total.GetColor(), c.colour);
  }
}

}  // namespace
}  // namespace tradingtest
