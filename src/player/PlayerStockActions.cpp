#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

#include "player/IFCTitleHolders.h"
#include "content/ContentTables.h"
#include "core/MM.h"
#include "player/ActionParameters.h"
#include "player/Player.h"
#include "core/IDataManager.h"
#include "core/INetworkManager.h"
#include "core/ITimerManager.h"
#include "player/IRealTimeStockManager.h"

namespace tolvex {

namespace {

const MarketTables& market() { return ContentTables::Shared().marketTables; }

// The movement's length in whole minutes. Each step moves the price by the distance over the movement's seconds,
// so a length of 0 would divide by zero, and the markets never draw less than a few minutes.
int32_t requireMinutes(int32_t minutes, std::string_view action) {
  if (minutes <= 0)
    throw std::invalid_argument(std::string(action) + ": a movement of " + std::to_string(minutes) +
                                " minutes has no steps");
  return minutes;
}

// The price `percent` percent up (or down) from `price`, held within the price limits.
float targetPrice(float price, int32_t percent, bool up) {
  const float change = price * static_cast<float>(percent) / 100.0f;
  float target = up ? price + change : price - change;
  const auto lowest = static_cast<float>(market().minStockPrice);
  const auto highest = static_cast<float>(market().maxStockPrice);
  if (target <= lowest)
    target = lowest;
  else if (target >= highest)
    target = highest;
  return target;
}

// The signed change of one one-second step that reaches `target` after `minutes`.
float stepValue(float price, float target, int32_t minutes, bool up) {
  const float step = std::fabs(target - price) / static_cast<float>(60LL * minutes);
  return up ? step : -step;
}

}  // namespace

void Player::SetIsCanTradeState(const ActionTexts& param) {
  const ActionParameters p("SetIsCanTradeState", param);
  const bool canTrade = p.Read<bool>(0);
  if (!canTrade && p.Has(1)) {
    auto halted = p.ReadPresent<std::vector<Stock>>(1, TwinLevel);
    // A stock's number is its company, and the news and the trade pages index the list by it.
    if (halted.size() != static_cast<std::size_t>(StockCount))
      throw std::invalid_argument("SetIsCanTradeState: " + std::to_string(halted.size()) + " stocks instead of " +
                                  std::to_string(StockCount));
    stocks = std::move(halted);
  }
  isCanTrade = canTrade;
}

void Player::StockStep(const ActionTexts& param) {
  const ActionParameters p("StockStep", param);
  const engine::DateTime now = MM::TimerManager().ServerTime();
  const std::size_t index = p.IndexIn(p.Read<int32_t>(1), stocks.size(), "stocks");
  if (!(now > stocks[index].nextChangeTime)) return;

  Stock stock = p.ReadPresent<Stock>(0);
  p.RequireFinite(stock.sharesPrice, "the stock's price");
  const int32_t minutes = requireMinutes(p.Read<int32_t>(2), "StockStep");
  const int32_t percent = p.Read<int32_t>(3);
  const bool up = p.Read<int32_t>(4) == 1;

  const float price = stock.sharesPrice;
  const float target = targetPrice(price, percent, up);
  stock.nextChangeTime = now + engine::TimeSpan(0, minutes, 0);
  stock.stepPriceValue = stepValue(price, target, minutes, up);
  stock.isChangePricemovementAtBorder = std::uniform_int_distribution<int32_t>(0, 3)(MM::DataManager().Random()) != 0;
  stocks[index] = stock;
}

void Player::AddNew(const ActionTexts& param) {
  const ActionParameters p("AddNew", param);
  const engine::DateTime now = MM::TimerManager().ServerTime();
  if (news.empty()) throw std::out_of_range("AddNew: there is no pending news item");
  const New last = news.back();
  if (!(now > last.appearTime)) return;

  const int32_t minutes = requireMinutes(p.Read<int32_t>(0), "AddNew");
  const int32_t percent = p.Read<int32_t>(1);
  const int32_t nextStock = p.Read<int32_t>(2);
  const bool nextIsGood = p.Read<int32_t>(3) == 1;
  const int32_t nextHeadline = p.Read<int32_t>(4);
  Stock& stock = stocks[p.IndexIn(last.stockID, stocks.size(), "stocks")];
  // The queued item names its stock and headline for later: one outside its list would stop the news for good.
  p.IndexIn(nextStock, stocks.size(), "stocks");
  p.IndexIn(nextHeadline, (nextIsGood ? market().goodNewsHeadLine : market().badNewsHeadLine).size(), "headlines");

  const float price = stock.sharesPrice;
  const float target = targetPrice(price, percent, last.isGood);
  // The news lengthens a running movement by its minutes, and starts from the stock's next step one that has run
  // out. The step spreads the distance over the steps actually left, so the price ends at the target instead of
  // running past it for the rest of the old movement.
  const engine::DateTime from = std::max(stock.nextChangeTime, stock.nextStepTime);
  const engine::DateTime nextChange = from + engine::TimeSpan(0, minutes, 0);
  const double stepsLeft = (nextChange - stock.nextStepTime).TotalSeconds() /
                           market().stockStep.TotalSeconds();
  New queued;
  queued.stockID = nextStock;
  queued.isGood = nextIsGood;
  queued.textID = nextHeadline;
  queued.appearTime = last.appearTime + engine::TimeSpan(0, 60, 0);

  stock.nextChangeTime = nextChange;
  const auto step = static_cast<float>(std::fabs(static_cast<double>(target - price)) / stepsLeft);
  stock.stepPriceValue = last.isGood ? step : -step;
  // The list keeps twelve; the oldest makes room first, so that a full list never grows past its storage.
  constexpr std::size_t kept = 12;
  news.reserve(kept);
  if (news.size() >= kept) news.erase(news.begin());
  news.push_back(queued);
}

void Player::ChangeStock(const ActionTexts& param) {
  const ActionParameters p("ChangeStock", param);
  // The trade popups can write an average of a sale of everything as "NaN".
  std::string text = p.Text(0);
  for (std::size_t at = text.find("NaN"); at != std::string::npos; at = text.find("NaN", at + 1))
    text.replace(at, 3, "0");
  const std::optional<Stock> received = Parser::DeParse<std::optional<Stock>>(text);
  if (!received) throw std::invalid_argument("ChangeStock: parameter 0 is null");
  p.RequireFinite(received->sharesAVG, "the average price");
  Stock& stock = stocks[p.IndexIn(p.Read<int32_t>(1), stocks.size(), "stocks")];
  stock.sharesAVG = received->sharesAVG;
  stock.sharesCount = received->sharesCount;
  MM::NetworkManager().Request_GetMyStocksRank(false, std::vector<std::string>{uniqID.value_or("")});
}

void Player::ChangeNew(const ActionTexts& param) {
  const ActionParameters p("ChangeNew", param);
  const std::size_t index = p.IndexIn(p.Read<int32_t>(0), news.size(), "news");
  if (!p.Has(1)) {
    news[index].appearTime = MM::TimerManager().ServerTime();
    return;
  }
  // Named by its due time as well, the item is the pending one only while it has not broken: the list shifts when
  // it breaks, and the index would then name the next pending item, which nobody paid for.
  const auto due = p.Read<engine::DateTime>(1);
  if (news.back().appearTime != due) return;
  news.back().appearTime = MM::TimerManager().ServerTime();
}

void Player::ChangeRTStocks(const ActionTexts& param) {
  const ActionParameters p("ChangeRTStocks", param);
  RealTimeStock& holding = stocksRT[p.IndexIn(p.Read<int32_t>(0), stocksRT.size(), "real stocks")];
  const float cash = p.Read<float>(1);
  const uint64_t count = p.Read<uint64_t>(2);
  const bool isBuy = p.Read<bool>(3);
  p.RequireFinite(cash, "the cash");

  if (!isBuy) {
    lossGain += cash - holding.price * static_cast<float>(count);
    holding.count = CheckOnMinMax(holding.count, false, count);
    netWorthCash = cash + netWorthCash;
    return;
  }
  // The purchase price is the cash over the shares: a buy of no shares has none.
  if (count == 0) throw std::invalid_argument("ChangeRTStocks: a buy of 0 shares has no price");
  const float newPrice = cash / static_cast<float>(count);
  // The shares already held are revalued at the new purchase price and the difference is booked.
  if (holding.count != 0 && holding.price != newPrice) {
    const auto held = static_cast<float>(holding.count);
    lossGain = newPrice * held - holding.price * held + lossGain;
  }
  holding.price = newPrice;
  holding.count = CheckOnMinMax(holding.count, true, count);
  netWorthCash = netWorthCash - cash;
}

void Player::ChangeStocksRT(const ActionTexts& param) {
  const ActionParameters p("ChangeStocksRT", param);
  auto quotes = p.ReadPresent<std::vector<RealTimeStock>>(0);
  auto holders = p.ReadPresent<std::vector<IFCTitleHolders>>(1);
  IRealTimeStockManager& market = MM::RealTimeStockManager();
  market.realTimeStocks(std::move(quotes));
  market.titleHolders(std::move(holders));
}

void Player::EndedStocksRT(const ActionTexts&) { MM::NetworkManager().Request_GetVersion(true, std::nullopt); }

}  // namespace tolvex
