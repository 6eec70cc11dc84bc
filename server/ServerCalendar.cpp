/*
 * Checks on each tick whether the contest has ended, whether the quotes move and whether a trading
 * day has closed, in that order. An ended contest is ranked, its results are put on the players
 * and saved, and only then does the next one start. The closing comes last, so that it works on
 * quotes already advanced to `now`.
 */
#include "ServerCalendar.h"

#include <exception>

#include "PlayerStore.h"
#include "TradingDay.h"
#include "content/ContentTables.h"
#include "engine/Log.h"

namespace tolvex::server {

// _hours is declared first and so built first: _quotes and _lastClose are made from it.
ServerCalendar::ServerCalendar(const ServerSettings& settings, const std::filesystem::path& dataDirectory,
                               engine::DateTime now)
    : _hours(settings.holidays),
      _contest(settings, dataDirectory / "contest.txt", now),
      _quotes(ContentTables::Shared().marketTables.tradeKey.size(), settings.quoteSeed, settings.quoteStepSeconds,
              _hours, dataDirectory / "quotes.txt"),
      _lastClose(_hours.LastCloseAtOrBefore(now)) {}

ServerCalendar::Happened ServerCalendar::Tick(engine::DateTime now, PlayerStore& players) {
  Happened happened;
  if (_contest.HasEnded(now)) {
    const engine::DateTime end = _contest.End();
    for (const ContestResult& result : RankContest(players, _contest.Current()))
      if (ApplyContestResult(players.Find(result.id)->record, result, end)) players.MarkChanged(result.id);
    try {
      // Durable before the next contest counts, so that a restart finds either both or the results to pay again.
      players.Save();
      _contest.StartNext(now);
      happened.contestEnded = true;
    } catch (const std::exception& e) {
      // Only logged, so that the quotes and the trading day still run in this tick.
      engine::Log::Error(std::string("Server: the contest could not end: ") + e.what());
    }
  }
  happened.quotesMoved = _quotes.Advance(now);
  const engine::DateTime close = _hours.LastCloseAtOrBefore(now);
  if (close > _lastClose) {
    // Moved on before the closing, so that the next tick does not play this close again, even when
    // no player got a summary.
    _lastClose = close;
    happened.dayClosed = !CloseTradingDay(players, _quotes.Quotes(), close).empty();
  }
  return happened;
}

}  // namespace tolvex::server
