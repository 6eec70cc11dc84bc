/*
 * Checks how a news item is generated from a player's stocks and earlier news, with scripted draws
 * in place of chance so that each outcome is fixed. The draws are taken in the order stock, kind,
 * headline, and the stock's price can override the drawn kind.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "player/Player.h"
#include "player/RecordTesting.h"
#include "player/New.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using tolvex::New;
using tolvex::Player;
using tolvex::testing::ScriptedDraw;

const DateTime kNow(2026, 5, 4, 18, 30, 0);

Player playerWithPrices(std::initializer_list<float> prices) {
  Player p;
  for (float price : prices) {
    tolvex::Stock s;
    s.sharesPrice = price;
    p.stocks.push_back(s);
  }
  return p;
}

TEST(New, FirstItemKindFollowsTheDrawExceptNearTheLimits) {
  const struct {
    float price;
    int32_t kindDrawn;
    bool good;
  } cases[] = {
      {100.0f, 1, true}, {100.0f, 0, false}, {15.0f, 0, true},  // at the lower threshold: always good
      {15.5f, 0, false}, {260.0f, 1, false},                    // at the upper threshold: always bad
      {259.5f, 1, true},
  };
  for (const auto& c : cases) {
    const Player p = playerWithPrices({200.0f, c.price});
    // Stock 1, the kind, then a headline of that kind: 30 good ones, 33 bad ones.
    const ScriptedDraw script({1, c.kindDrawn, c.good ? 29 : 32});
    // The kind is drawn even when the price decides: at 15 a drawn 0 still gives good news, and
    // all three scripted numbers are used up.
    const New item = New::GenerateNewNews(p, true, kNow, script.Draw());
    EXPECT_EQ(script.Left(), 0u);
    EXPECT_EQ(item.stockID, 1);
    EXPECT_EQ(item.isGood, c.good) << c.price << " drawn " << c.kindDrawn;
    EXPECT_EQ(item.textID, c.good ? 29 : 32);
    EXPECT_EQ(item.appearTime, kNow + TimeSpan(1, 0, 0));
  }
}

TEST(New, LaterItemIsDueAfterTheLastOneAndEveryItemNeedsAStock) {
  Player p = playerWithPrices({100.0f});
  New last;
  last.appearTime = kNow.AddMinutes(40);
  p.news.push_back(last);
  const ScriptedDraw script({0, 1, 0});
  // The last item is due at 19:10 and the new one an hour later, at 20:10, which is 100 minutes
  // past kNow.
  EXPECT_EQ(New::GenerateNewNews(p, false, kNow, script.Draw()).appearTime, kNow.AddMinutes(100));

  EXPECT_THROW(New::GenerateNewNews(Player(), true, kNow, ScriptedDraw({}).Draw()), std::out_of_range);
  // A stock is not enough for a later item: with no earlier news there is no time to count from.
  EXPECT_THROW(New::GenerateNewNews(playerWithPrices({100.0f}), false, kNow, ScriptedDraw({}).Draw()),
               std::out_of_range);
}

}  // namespace
