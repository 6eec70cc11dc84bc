#pragma once

#include <vector>

#include "engine/DateTime.h"
#include "player/IFCTitleHolders.h"
#include "player/Player.h"
#include "player/RealTimeStock.h"
#include "player/StockSend.h"

namespace tolvex::server {

class PlayerStore;

// A player's real-stock figures at the given quotes, as the competition page counts them: the invested total, the
// summed change in per cent, and the score (the booked gain or loss plus the gain of the shares held).
StockSend RealStockFigures(const Player& player, const std::vector<RealTimeStock>& quotes);
// Whether the player took part in the real-stock competition: holds real shares or has booked a gain or loss.
bool TradesRealStocks(const Player& player);
// The day's title holders: the first three of the power rankings, with their booked gain or loss.
std::vector<IFCTitleHolders> TitleHolders(const PlayerStore& players);
// The close of a trading day at `close`: the day's traders are ranked by score, the first three win a gold, silver
// or bronze belt and its points, every player's power record takes its name and place, and each trader's summary
// of the day replaces the last one in the mailbox. Returns the ids of the players whose record changed; a player
// who already holds the summary of this close is left as it is.
std::vector<std::string> CloseTradingDay(PlayerStore& players, const std::vector<RealTimeStock>& quotes,
                                         engine::DateTime close);

}  // namespace tolvex::server
