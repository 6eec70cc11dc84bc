/*
 * Checks how a stock tile presents a holding or a bare quote, and how a tap on it starts a trade.
 * The tests write quotes and the player's holdings, enter the page, then read texts, colours and
 * images back from the scene by path. A tile, its quote and its holding share one index, so
 * tile(4), quotes[4] and stocksRT[4] belong together. A tap stores that index and the panel in the
 * stock manager, and popup tiles built on copies of a tile take their stock from there. Later
 * quotes are announced through changeQuotes() or by raising ChangeStocks.
 */
#include <gtest/gtest.h>

#include <string>

#include "IFCFixture.h"
#include "competitions/IFCStockPanel.h"
#include "engine/input/UIInput.h"

namespace competitionstest {
namespace {

using engine::Color;
using tolvex::IFCStockPanel;

class IFCStockPanelTest : public IFCTest {};

TEST_F(IFCStockPanelTest, TilesShowGainLossOrChangeInTheirColours) {
  // bought and count go into the player's holding, quote and chance into the market's quote. A
  // count of 0 switches the tile from GAIN or LOSS in dollars to CHANGE in per cent.
  struct Row {
    const char* what;
    float bought;
    uint64_t count;
    float quote;
    float chance;
    const char *word, *change;
    Color color;
    bool arrow, down;
  };
  // A held tile shows count times the price difference without its sign: 5 shares from 20 to 0
  // read LOSS $100, 100 shares from 10 to 12.5 read GAIN $250. The hair above is 100 times 0.005,
  // about half a dollar, which still counts as no move: $0, white, no arrow. With none held, the
  // quote's chance decides both text and colour, so -0.5 reads 0.50% in red.
  const Row rows[] = {
      {"held at the quote", 50, 4, 50, 3, "GAIN", "$0", Color::White(), false, false},
      {"held with the quote gone to 0", 20, 5, 0, 0, "LOSS", "$100", Color::Red(), true, true},
      {"held in profit", 10, 100, 12.5f, -1, "GAIN", "$250", Color::Green(), true, false},
      {"held a hair above", 10, 100, 10.005f, 1, "GAIN", "$0", Color::White(), false, false},
      {"none held, falling", 0, 0, 30, -0.5f, "CHANGE", "0.50%", Color::Red(), true, true},
      {"none held, rising", 0, 0, 1234.5f, 1.25f, "CHANGE", "1.25%", Color::Green(), true, false},
  };
  // Quotes and holdings must be in place before enterIFC(), because the tiles are read straight
  // after it with no quote change in between.
  for (int i = 0; i < 6; ++i) {
    quotes[i].price = rows[i].quote;
    quotes[i].chance = rows[i].chance;
    player().stocksRT[i].price = rows[i].bought;
    player().stocksRT[i].count = rows[i].count;
  }
  enterIFC();
  for (int i = 0; i < 6; ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.what);
    const std::string t = tile(i);
    EXPECT_EQ(plain(t + "/Image_ChangeBack/Text_ChangeLabel"), row.word);
    EXPECT_EQ(plain(t + "/Image_ChangeBack/Text_Change"), row.change);
    EXPECT_EQ(colorOf(t + "/Image_ChangeBack/Text_Change"), row.color);
    // A holding colours the price and the border as well as the change. With none held the price
    // stays white and the colour is left to the change and its arrow.
    if (row.count != 0) {
      EXPECT_EQ(colorOf(t + "/Image_PriceBack/Text_Price"), row.color);
      EXPECT_EQ(image(t + "/Image_Border").GetColor(), row.color);
      EXPECT_EQ(at(t + "/Image_ChangeBack/Image_Arrow")->ActiveSelf(), row.arrow);
      EXPECT_EQ(colorOf(t + "/Image_SharesLabelBack/Text_SharesLabel"), IFCStockPanel::yellowColor);
      EXPECT_EQ(colorOf(t + "/Image_SharesBack/Text_Shares"), Color::Yellow());
    } else {
      EXPECT_EQ(colorOf(t + "/Image_PriceBack/Text_Price"), Color::White());
      EXPECT_EQ(image(t + "/Image_ChangeBack/Image_Arrow").GetColor(), row.color);
    }
    // The arrow's turn matters just where it is expected to show; 180 degrees about x flips the
    // same image to point down.
    if (row.arrow) {
      EXPECT_EQ(at(t + "/Image_ChangeBack/Image_Arrow")->transform().localEulerAngles.x, row.down ? 180 : 0);
    }
  }
  EXPECT_EQ(plain(tile(5) + "/Image_PriceBack/Text_Price"), "1,234.50");
  EXPECT_EQ(plain(tile(1) + "/Image_SharesBack/Text_Shares"), "5");

  // A popup's tile that shows only the change: a held stock in profit reads as the quote's per cent.
  engine::GameObject* chooserTile = engine::GameObject::Instantiate(*at(tile(2)), at("ifcpage"));
  IFCStockPanel onlyChance(*chooserTile, true);
  // ShowBuySell() takes no stock number, so the cached one has to be set first. Stock 2 is the row
  // held in profit.
  tolvex::MM::RealTimeStockManager().CachBuySellStockNum(2);
  onlyChance.ShowBuySell();
  EXPECT_EQ(chooserTile->FindChild("Image_ChangeBack/Text_ChangeLabel")->GetComponent<engine::Text>()->PlainText(),
            "CHANGE");
  EXPECT_EQ(chooserTile->FindChild("Image_ChangeBack/Text_Change")->GetComponent<engine::Text>()->PlainText(), "1.00%");
  // The per cent comes from the quote's chance of -1 with its sign dropped, yet the colour is
  // green: it follows the holding, bought at 10 and now at 12.5, and not the day's fall.
  EXPECT_EQ(chooserTile->FindChild("Image_ChangeBack/Text_Change")->GetComponent<engine::Text>()->GetColor(),
            Color::Green());
  onlyChance.Dispose();
}

TEST_F(IFCStockPanelTest, SmallMovesAddUpBeforeTheBorderBlinks) {
  enterIFC();
  const std::string border = tile(7) + "/Image_Border";
  // Over 1.1 s the border goes out once at most, after 0.1 to 0.6 s, for 0.4 s.
  const auto blinked = [&] {
    // Remembers a dark border seen in any of the 11 frames. The border must be lit again at the
    // end, so that the next call does not mistake the tail of one blink for a new one.
    bool wentOut = false;
    for (int f = 0; f < 11; ++f) {
      frame(0.1);
      wentOut = wentOut || !shown(border);
    }
    EXPECT_TRUE(shown(border));
    return wentOut;
  };
  // The steps add up to 0.004, 0.008 and 0.012 over the starting price, and the third one blinks.
  // Comparing with the previous quote instead of the last blinked price would see 0.004 each time
  // and never react.
  for (int step = 1; step <= 3; ++step) {
    quotes[7].price += 0.004f;
    changeQuotes();
    EXPECT_EQ(blinked(), step == 3) << "step " << step;
    EXPECT_EQ(colorOf(tile(7) + "/Image_PriceBack/Text_Price"), step == 3 ? Color::Green() : Color::White())
        << "step " << step;
  }
  // Measured from the last blink: a fall of 0.02 blinks again and shows red.
  quotes[7].price -= 0.02f;
  changeQuotes();
  EXPECT_TRUE(blinked());
  EXPECT_EQ(colorOf(tile(7) + "/Image_PriceBack/Text_Price"), Color::Red());
}

TEST_F(IFCStockPanelTest, ATapCachesTheTileAndOpensTheChooserWhilePlayIsAllowed) {
  clockAt(kOpen);
  enterIFC();
  tolvex::IRealTimeStockManager& market = tolvex::MM::RealTimeStockManager();
  ASSERT_EQ(engine::UIInput::Tap(*at(tile(4))), engine::UIInputResult::Delivered);
  EXPECT_EQ(market.CachBuySellStockNum(), 4);
  // Stops the test here on null, since the next two checks dereference the panel.
  ASSERT_NE(market.CachStockPanel(), nullptr);
  EXPECT_EQ(market.CachStockPanel()->Num(), 4);
  EXPECT_EQ(market.CachStockPanel()->tileObject.Get(), at(tile(4)));

  // The logo goes to another image as the tapped tile shows it; enlarged for the trade popups.
  engine::Image& copy = image(tile(9) + "/Image_Mask/Image_CompanyLogo");
  // No source is passed: the logo comes from the tile tapped last, number 4, and replaces the one
  // on tile 9. The second argument asks for the enlarged form, whose scale and offset are checked
  // below.
  IFCStockPanel::SetImage(copy, true);
  EXPECT_EQ(copy.ShownSprite(), "ifc_logo_cat");
  EXPECT_FLOAT_EQ(copy.gameObject().transform().localScale.x, 2.1f);
  EXPECT_FLOAT_EQ(copy.gameObject().transform().localPosition.y, 5.0f);

  tolvex::MM::NetworkManager().IsCanPlay(false);
  ASSERT_EQ(engine::UIInput::Tap(*at(tile(6))), engine::UIInputResult::Delivered);
  // Tile 6 receives the tap, but the cached number stays at 4 from the earlier one, so the refused
  // tap leaves the previous choice untouched.
  EXPECT_EQ(market.CachBuySellStockNum(), 4) << "without play only the sound";
}

// The result popup's tile after a trade: the tapped tile's logo, the held count, the trade price and the quote's
// change, coloured by the trade price against the average held before it (a first purchase compares the price with
// itself); it follows no later quote.
TEST_F(IFCStockPanelTest, TheConfirmTileShowsTheTradeAgainstTheAverageBefore) {
  clockAt(kOpen);
  quotes[4].chance = -1.25f;
  player().stocksRT[4].price = 10;
  player().stocksRT[4].count = 100;
  enterIFC();
  // The tap caches stock 4, which ShowConfirm() relies on, as it is given just the price and the
  // average.
  ASSERT_EQ(engine::UIInput::Tap(*at(tile(4))), engine::UIInputResult::Delivered);
  // The copy is made from tile 9 and not from the tapped tile, so a logo equal to tile 4's must
  // have been put there by ShowConfirm().
  engine::GameObject* confirmTile = engine::GameObject::Instantiate(*at(tile(9)), at("ifcpage"));
  IFCStockPanel confirm(*confirmTile, false);
  const auto textOf = [&](const char* path) { return confirmTile->FindChild(path)->GetComponent<engine::Text>(); };
  engine::GameObject* arrow = confirmTile->FindChild("Image_ChangeBack/Image_Arrow");
  struct Row {
    const char* what;
    float price, avg;
    const char* priceText;
    Color color;
    bool arrowShown, down;
  };
  // Price against average gives the colour: 12.5 over 10 is green, 8 under 10 is red. An average
  // of 0 means nothing was held before, so 1234.5 is not taken as a gain over 0 and stays white
  // without an arrow.
  const Row rows[] = {
      {"sold above the average", 12.5f, 10, "12.50", Color::Green(), true, false},
      {"bought below the average", 8, 10, "8.00", Color::Red(), true, true},
      {"a first purchase", 1234.5f, 0, "1,234.50", Color::White(), false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    confirm.ShowConfirm(row.price, row.avg);
    EXPECT_EQ(confirmTile->FindChild("Image_Mask/Image_CompanyLogo")->GetComponent<engine::Image>()->ShownSprite(),
              image(tile(4) + "/Image_Mask/Image_CompanyLogo").ShownSprite());
    EXPECT_EQ(textOf("Image_SharesBack/Text_Shares")->PlainText(), "100");
    EXPECT_EQ(textOf("Image_SharesBack/Text_Shares")->GetColor(), Color::Yellow());
    EXPECT_EQ(textOf("Image_PriceBack/Text_Price")->PlainText(), row.priceText);
    // The same text in all rows: the per cent is the quote's -1.25 without its sign, while its
    // colour comes from the trade.
    EXPECT_EQ(textOf("Image_ChangeBack/Text_Change")->PlainText(), "1.25%");
    EXPECT_EQ(textOf("Image_PriceBack/Text_Price")->GetColor(), row.color);
    EXPECT_EQ(textOf("Image_ChangeBack/Text_Change")->GetColor(), row.color);
    EXPECT_EQ(confirmTile->FindChild("Image_Border")->GetComponent<engine::Image>()->GetColor(), row.color);
    EXPECT_EQ(arrow->ActiveSelf(), row.arrowShown);
    if (row.arrowShown) {
      EXPECT_EQ(arrow->transform().localEulerAngles.x, row.down ? 180 : 0);
    }
  }
  // Everything sold: the count turns white; a later quote leaves the tile as the trade left it.
  player().stocksRT[4].count = 0;
  confirm.ShowConfirm(12.5f, 10);
  EXPECT_EQ(textOf("Image_SharesBack/Text_Shares")->PlainText(), "0");
  EXPECT_EQ(textOf("Image_SharesBack/Text_Shares")->GetColor(), Color::White());
  quotes[4].price = 99;
  quotes[4].chance = 7;
  changeQuotes();
  EXPECT_EQ(textOf("Image_PriceBack/Text_Price")->PlainText(), "12.50");
  EXPECT_EQ(textOf("Image_ChangeBack/Text_Change")->PlainText(), "1.25%");
}

TEST_F(IFCStockPanelTest, TilesWithoutQuotesStayInert) {
  // Emptied before the page opens, so the tiles find no quote at their index from the start.
  quotes.clear();
  enterIFC();
  EXPECT_EQ(plain(tile(0) + "/Image_PriceBack/Text_Price"), "0.00") << "the scene's look";
  // An announced change with an empty quote list must pass through the tiles without an
  // out-of-range read.
  tolvex::MM::RealTimeStockManager().ChangeStocks().Raise();
  engine::UIInput::Tap(*at(tile(0)));
  EXPECT_EQ(tolvex::MM::RealTimeStockManager().CachStockPanel(), nullptr);
}

// Quotes for fewer stocks than the player holds: the tiles past them show nothing, and say so once.
TEST_F(IFCStockPanelTest, TilesPastTheQuotesShowNothingSaySoOnceAndOfferNoTrade) {
  clockAt(kOpen);
  // Ten quotes cover indices 0 to 9, which makes tile 9 the last with a quote and tile 10 the
  // first without.
  quotes.assign(10, tolvex::RealTimeStock());
  quotes[9].price = 7;
  enterIFC();
  EXPECT_EQ(plain(tile(9) + "/Image_PriceBack/Text_Price"), "7.00");
  EXPECT_EQ(plain(tile(10) + "/Image_PriceBack/Text_Price"), "0.00");
  // Gives tile 10 a second occasion to report its missing quote; the count of 1 below shows that
  // it does not repeat itself.
  tolvex::MM::RealTimeStockManager().ChangeStocks().Raise();
  std::size_t reports = 0;
  for (const auto& line : log.Lines()) reports += line.find("IFC stock tile 10:") != std::string::npos;
  EXPECT_EQ(reports, 1u);
  ASSERT_EQ(engine::UIInput::Tap(*at(tile(10))), engine::UIInputResult::Delivered);
  EXPECT_EQ(tolvex::MM::RealTimeStockManager().CachStockPanel(), nullptr) << "nothing to trade";
}

}  // namespace
}  // namespace competitionstest
