#include "ServerCalendar.h"

#include <exception>

#include "PlayerStore.h"
#include "TradingDay.h"
#include "content/ContentTables.h"
#include "engine/Log.h"

namespace tolvex::server {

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
    bool changed = false;
    for (const ContestResult& result : RankContest(players, _contest.Current()))
      changed = ApplyContestResult(players.Find(result.id)->record, result, end) || changed;
    try {
      if (changed) {
        players.MarkChanged();
        players.Save();
      }
      _contest.StartNext(now);
      happened.contestEnded = true;
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Server: the contest could not end: ") + e.what());
    }
  }
  happened.quotesMoved = _quotes.Advance(now);
  const engine::DateTime close = _hours.LastCloseAtOrBefore(now);
  if (close > _lastClose) {
    _lastClose = close;
    happened.dayClosed = !CloseTradingDay(players, _quotes.Quotes(), close).empty();
  }
  return happened;
}

}  // namespace tolvex::server
