/*
 * Pins down the member order of the trading records and the way a new stock is drawn. The order is
 * checked through the member names and, for a stock, through its exact text. New stocks are
 * generated from scripted draws, so price, duration, percentage and direction are known and the
 * resulting step can be calculated by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "player/Parser.h"
#include "player/RecordTesting.h"
#include "player/New.h"
#include "player/RealTimeStock.h"
#include "player/Stock.h"
#include "player/StockItem.h"
#include "player/StockSend.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using tolvex::Parser;
using tolvex::Stock;
using tolvex::testing::MemberNames;
using tolvex::testing::ScriptedDraw;

const DateTime kNow(2026, 5, 4, 18, 30, 0);

TEST(TradingRecords, MembersInTextOrder) {
  EXPECT_EQ(MemberNames<Stock>(), (std::vector<std::string>{"sharesCount", "sharesPrice", "sharesAVG", "nextChangeTime",
                                                            "nextStepTime", "stepPriceValue", "IsProcessing"}));
  EXPECT_EQ(MemberNames<tolvex::New>(), (std::vector<std::string>{"stockID", "isGood", "textID", "appearTime"}));
  EXPECT_EQ(MemberNames<tolvex::RealTimeStock>(), (std::vector<std::string>{"price", "chance", "count"}));
  EXPECT_EQ(MemberNames<tolvex::StockSend>(), (std::vector<std::string>{"invested", "lossGain", "change", "date",
                                                                        "iFCTitleHolders", "lossStockItems", "rank"}));
  EXPECT_EQ(MemberNames<tolvex::StockItem>(), (std::vector<std::string>{"lvlItem", "itemType"}));

  // The border flag never travels: it keeps the reader's default.
  Stock stock;
  stock.sharesCount = 4;
  stock.sharesPrice = 5.3f;
  stock.stepPriceValue = -0.5f;
  stock.IsProcessing = true;
  stock.isChangePricemovementAtBorder = true;
  const std::string text = Parser::Parse(stock);
  // In order: count, price, average, two unset times written as 0, the step, and the processing
  // flag as 1. The border flag was set too but has no place in the text.
  EXPECT_EQ(text, "4☀5.3☀0☀0☀0☀-0.5☀1");
  EXPECT_FALSE(Parser::DeParse<Stock>(text).isChangePricemovementAtBorder);
}

TEST(Stock, NewStockDrawsPriceMovementAndDirection) {
  // The target is the price moved by the percentage in the drawn direction, then held between 5
  // and 270.
  const struct {
    int32_t price, minutes, percent, up;
    float target;
  } cases[] = {
      {100, 10, 10, 1, 110.0f}, {100, 10, 10, 0, 90.0f}, {250, 20, 15, 1, 270.0f},  // 287.5 held at the upper limit
      {5, 5, 3, 0, 5.0f},     // 4.85 held at the lower limit: the stock stands still
      {37, 7, 3, 1, 38.11f},  // 37 * 3 = 111 in whole numbers, then / 100
  };
  for (const auto& c : cases) {
    const ScriptedDraw script({c.price, c.minutes, c.percent, c.up});
    const Stock s = Stock::GenerateNewStockData(kNow, script.Draw());
    // A stock takes exactly these four draws; a fifth would have thrown.
    EXPECT_EQ(script.Left(), 0u);
    EXPECT_EQ(s.sharesPrice, static_cast<float>(c.price));
    EXPECT_EQ(s.nextChangeTime, kNow + TimeSpan(0, c.minutes, 0));
    EXPECT_EQ(s.nextStepTime, kNow + TimeSpan(0, 0, 1));
    // The distance is spread over one step a second: from 100 to 110 in 10 minutes is 10 / 600 a
    // step.
    const float step = (c.target - static_cast<float>(c.price)) / static_cast<float>(c.minutes * 60);
    // For the stock held at 5 the expected step is negative zero, which compares equal to zero.
    EXPECT_FLOAT_EQ(s.stepPriceValue, c.up ? std::abs(step) : -std::abs(step)) << c.price << " " << c.up;
    EXPECT_EQ(s.sharesCount, 0u);
    EXPECT_EQ(s.sharesAVG, 0.0f);
    EXPECT_FALSE(s.IsProcessing || s.isChangePricemovementAtBorder);
  }
}

}  // namespace
