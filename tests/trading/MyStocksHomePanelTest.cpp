/*
 * Checks the home-page tile for the player's holdings by driving it through the market service
 * instead of calling the tile. Each step rewrites stock 0 in the player record, has the market
 * recalculate and announce the change, and then reads the texts, colours and arrow back from the
 * scene. The end of a tile's life comes last: one tile is disposed and another is simply
 * destroyed, and neither may react to a later change.
 */
#include "trading/MyStocksHomePanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MarketFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tradingtest {
namespace {

using engine::Color;

class MyStocksHomePanelTest : public MarketTest {
 protected:
  void SetUp() override {
    MarketTest::SetUp();
    loadScene("MyStocksTest", "objects:\n  - prefab: ui/MyStocksHomePanel\n");
    startOffline();
    for (tolvex::Stock& stock : player().stocks) stock.nextStepTime = now() + engine::TimeSpan(1, 0, 0, 0);
  }
  // Only stock 0 is held: 100 shares at `price`, bought at `avg`; the market tells the tile.
  void hold(uint64_t count, float price, float avg) {
    for (tolvex::Stock& stock : player().stocks) stock.sharesCount = 0;
    // Clears the whole record, so nothing of the previous case carries over into the next.
    player().stocks[0] = {};
    player().stocks[0].sharesCount = count;
    player().stocks[0].sharesPrice = price;
    player().stocks[0].sharesAVG = avg;
    // The recalculation comes before the announcement, so listeners are told once the figures are
    // up to date.
    market().CalcStocks();
    market().InvokeChangeStocks();
  }
  static engine::GameObject& part(const std::string& path) { return *engine::GameObject::Find("Panel_MyStoks")->FindChild(path); }
  static std::string text(const std::string& path) { return part(path).GetComponent<engine::Text>()->PlainText(); }
  // The parts that share the tile's one colour; the test compares them with a vector of six, so a
  // part added here needs that count raised too.
  static std::vector<Color> colours() {
    return {part("Image_Border").GetComponent<engine::Image>()->GetColor(),
            part("Text_Label").GetComponent<engine::Text>()->GetColor(),
            part("Text_MyStoksScore").GetComponent<engine::Text>()->GetColor(),
            part("Text_MyStoksPersent").GetComponent<engine::Text>()->GetColor(),
            part("Image_ArrowGreen").GetComponent<engine::Image>()->GetColor(),
            part("Button_Trade/Image_Colored").GetComponent<engine::Image>()->GetColor()};
  }
};

TEST_F(MyStocksHomePanelTest, ValueAndPercentInTheColourOfTheGainAndTheArrowAlwaysShown) {
  hold(0, 10.0f, 0.0f);
  auto tile = std::make_unique<tolvex::MyStocksHomePanel>(*engine::GameObject::Find("Panel_MyStoks"));
  struct Case {
    uint64_t count;
    float price, avg;
    const char *value, *percent;
    Color colour;
    float arrowTurn;
  };
  // In the second case 100 shares at 12.5 make $1,250, and (12.5 - 10) / 10 gives 25.00%. A loss
  // prints its percentage without a sign, so only the red and the turned arrow tell it from a
  // gain. A zero average gives 0.00% but still counts as a gain.
  const std::vector<Case> cases = {
      {0, 10.0f, 0.0f, "$0", "0.00%", Color::Yellow(), 0},
      {100, 12.5f, 10.0f, "$1,250", "25.00%", Color::Green(), 0},
      {100, 8.0f, 10.0f, "$800", "20.00%", Color::Red(), 180},
      {100, 10.0f, 10.0f, "$1,000", "0.00%", Color::Yellow(), 0},
      {100, 5.0f, 0.0f, "$500", "0.00%", Color::Green(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " " + c.percent);
    hold(c.count, c.price, c.avg);
    EXPECT_EQ(text("Text_MyStoksScore"), c.value);
    EXPECT_EQ(text("Text_MyStoksPersent"), c.percent);
    EXPECT_EQ(colours(), std::vector<Color>(6, c.colour));
    EXPECT_TRUE(part("Image_ArrowGreen").ActiveSelf());
    EXPECT_EQ(part("Image_ArrowGreen").transform().localEulerAngles.x, c.arrowTurn);
  }
  tile->Dispose();
  hold(100, 20.0f, 10.0f);
  EXPECT_EQ(text("Text_MyStoksScore"), "$500") << "a disposed tile no longer follows the market";
  // A new tile shows the current holding as soon as it is built, here 100 shares at 20. That is
  // why the last check expects $2,000, neither the old $500 nor the $3,000 of the next change.
  tile = std::make_unique<tolvex::MyStocksHomePanel>(*engine::GameObject::Find("Panel_MyStoks"));
  tile.reset();
  hold(100, 30.0f, 10.0f);  // a tile dropped without Dispose is not reached either
  EXPECT_EQ(text("Text_MyStoksScore"), "$2,000");
}

}  // namespace
}  // namespace tradingtest
