/*
 * Overwrites a player's text members with the text of its value members, one way only, so whatever
 * a text held before is lost.
 */
#include "player/PlayerTwins.h"

#include "player/Parser.h"
#include "player/Player.h"

namespace tolvex {

// A new twin needs its own line here, or its text goes stale.
void WriteTwins(Player& p) {
  constexpr int level = Player::TwinLevel;
  p.FC = Parser::Parse(p.fc);
  p.TolvexCash = Parser::Parse(p.tolvexCash);
  p.NetWorthCash = Parser::Parse(p.netWorthCash);
  p.LossGain = Parser::Parse(p.lossGain);
  p.Vials = Parser::Parse(p.vials);
  p.Crown = Parser::Parse(p.crown);
  p.TrillionairesCrown = Parser::Parse(p.trillionairesCrown);
  p.MyStockScore = Parser::Parse(p.myStockScore);
  p.ContestCash = Parser::Parse(p.contestCash);
  p.ContestSpins = Parser::Parse(p.contestSpins);
  // From here on members are written at TwinLevel, the nesting level at which SetIsCanTradeState
  // reads its stocks.
  p.GlobalMassagesPack = Parser::Parse(p.globalMassagesPack, level);
  p.Clients = Parser::Parse(p.clients, level);
  p.News = Parser::Parse(p.news, level);
  p.Stocks = Parser::Parse(p.stocks, level);
  p.StocksRT = Parser::Parse(p.stocksRT, level);
  p.IFCPowerRank = Parser::Parse(p.iFCPowerRank, level);
  p.WheelBonuses = Parser::Parse(p.wheelBonuses, level);
  p.BonusWheel = Parser::Parse(p.bonusWheel, level);
}

}  // namespace tolvex
