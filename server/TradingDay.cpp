/*
 * Turns real-stock holdings into figures and books the close of a trading day in the player store.
 * CloseTradingDay gathers the traders, sorts them by score, awards belts, renumbers the power
 * rankings and only then writes the summaries, because they carry the title holders that the new
 * order gives. Records are edited in place, their ids gather in one set, and MarkChanged is called
 * for them after the last edit.
 */
#include "TradingDay.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "PlayerStore.h"
#include "Standings.h"
#include "content/ContentTables.h"
#include "player/Parser.h"

namespace tolvex::server {

StockSend RealStockFigures(const Player& player, const std::vector<RealTimeStock>& quotes) {
  StockSend figures;
  double invested = 0, gain = 0, change = 0;
  for (std::size_t i = 0; i < player.stocksRT.size(); ++i) {
    const RealTimeStock& held = player.stocksRT[i];
    if (held.count == 0) continue;
    // Quotes pair with holdings by index. A holding without a quote, or with a zero price on
    // either side, adds no gain or change but its own price still counts as invested. For 4 shares
    // held at 80 and quoted at 100, d is 20: change grows by 20, gain by 80 and invested by 320.
    const double p = held.price, m = i < quotes.size() ? quotes[i].price : 0.0;
    const double d = (p != 0 && m != 0 && p != m) ? m - p : 0.0;
    if (d != 0) change += d * 100.0 / m;
    gain += d * static_cast<double>(held.count);
    invested += p * static_cast<double>(held.count);
  }
  // Casting a negative double to an unsigned type is undefined, so the total is floored at zero
  // first.
  figures.invested = static_cast<uint64_t>(std::max(0.0, invested));
  figures.change = static_cast<float>(change);
  figures.lossGain = static_cast<float>(player.lossGain + gain);
  return figures;
}

bool TradesRealStocks(const Player& player) {
  return player.lossGain != 0 ||
         std::any_of(player.stocksRT.begin(), player.stocksRT.end(), [](const RealTimeStock& s) { return s.count > 0; });
}

std::vector<IFCTitleHolders> TitleHolders(const PlayerStore& players) {
  std::vector<IFCTitleHolders> holders;
  for (const std::string& id : StandingsOrder(NetMsg::MsgType::C_GetPowerRanked_S, players)) {
    if (holders.size() == 3) break;
    const Player& record = players.All().at(id).record;
    IFCTitleHolders holder;
    holder.name = record.name;
    holder.lossGain = record.lossGain;
    holders.push_back(std::move(holder));
  }
  return holders;
}

namespace {

// CloseTradingDay leaves out a trader for whom this is true, so a repeated close gives that trader
// no second belt. A description that does not parse counts as no summary.
bool holdsSummaryOf(const Player& player, engine::DateTime close) {
  const auto& summaries = player.globalMassagesPack.packOfStockMessages;
  if (summaries.empty() || !summaries.front() || !summaries.front()->Description()) return false;
  try {
    return Parser::DeParse<StockSend>(*summaries.front()->Description(), StockSend::MessageLevel).date == close;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::vector<std::string> CloseTradingDay(PlayerStore& players, const std::vector<RealTimeStock>& quotes,
                                         engine::DateTime close) {
  struct Trader {
    std::string id;
    StockSend figures;
  };
  std::vector<Trader> traders;
  for (auto& [id, stored] : players.All())
    if (TradesRealStocks(stored.record) && !holdsSummaryOf(stored.record, close))
      traders.push_back({id, RealStockFigures(stored.record, quotes)});
  std::stable_sort(traders.begin(), traders.end(),
                   [](const Trader& a, const Trader& b) { return a.figures.lossGain > b.figures.lossGain; });

  const auto& points = ContentTables::Shared().playerDefaults.beltPTS;
  std::set<std::string> changed;
  // The list is sorted, so the first score below 1 ends the awards for all after it: scores of 50,
  // 0.5 and 0 give only the gold belt.
  for (std::size_t place = 0; place < traders.size() && place < points.size(); ++place) {
    // Only a gain wins a belt.
    if (traders[place].figures.lossGain < 1) break;
    IFCPowerRank& power = players.Find(traders[place].id)->record.iFCPowerRank;
    (place == 0 ? power.gBelt : place == 1 ? power.sBelt : power.bBelt) += 1;
    power.score += static_cast<uint64_t>(points[place]);
    changed.insert(traders[place].id);
  }
  uint64_t placeInPower = 0;
  // The order is read after the points are booked. It covers the stored players, traders or not,
  // and counts places from 0, while the rank in a summary counts from 1.
  for (const std::string& id : StandingsOrder(NetMsg::MsgType::C_GetPowerRanked_S, players)) {
    Player& record = players.Find(id)->record;
    if (record.iFCPowerRank.rank != placeInPower || record.iFCPowerRank.name != record.name) changed.insert(id);
    record.iFCPowerRank.rank = placeInPower++;
    record.iFCPowerRank.name = record.name;
  }

  const std::vector<IFCTitleHolders> holders = TitleHolders(players);
  for (std::size_t place = 0; place < traders.size(); ++place) {
    StockSend summary = traders[place].figures;
    summary.date = close;
    summary.iFCTitleHolders = holders;
    summary.rank = place + 1;
    auto message = std::make_shared<StockMessage>();
    message->SetMessageType(Enumerators::GlobalMessageType::RTSTOCKS_MESSAGE);
    message->SetMessageStatus(Enumerators::GlobalMessageStatus::WAITING);
    message->SetTitle("IFC - DAILY - RESULTS");
    message->SetDescription(Parser::Parse(summary, StockSend::MessageLevel));
    message->SetMessageTime(close);
    // Whatever the list held is dropped, which leaves the new summary at the front, where
    // holdsSummaryOf looks for it.
    players.Find(traders[place].id)->record.globalMassagesPack.packOfStockMessages.assign(1, std::move(message));
    changed.insert(traders[place].id);
  }
  for (const std::string& id : changed) players.MarkChanged(id);
  return {changed.begin(), changed.end()};
}

}  // namespace tolvex::server
