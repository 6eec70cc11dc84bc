#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ContestCalendar.h"
#include "ExchangeHours.h"
#include "QuoteFeed.h"
#include "ServerSettings.h"
#include "player/IFCTitleHolders.h"

namespace tolvex::server {

class PlayerStore;

// What runs on the server's clock beside the players' own actions: the contest, the simulated quotes and the
// exchange's trading days. The game server ticks it and tells the connected players what happened.
class ServerCalendar {
 public:
  struct Happened {
    // The contest ended: every player holds its result and the next contest runs.
    bool contestEnded = false;
    bool quotesMoved = false;
    // A trading day closed: its traders hold the day's summary.
    bool dayClosed = false;
  };

  ServerCalendar(const ServerSettings& settings, const std::filesystem::path& dataDirectory, engine::DateTime now);

  // Plays what is due by `now` onto the players. A contest's results are written durably before the next contest
  // counts; when they cannot be, the contest stays ended and the next tick tries again.
  Happened Tick(engine::DateTime now, PlayerStore& players);

  const Tournament& Contest() const { return _contest.Current(); }
  std::vector<RealTimeStock> Quotes() const { return _quotes.Quotes(); }
  const ExchangeHours& Hours() const { return _hours; }

 private:
  ExchangeHours _hours;
  ContestCalendar _contest;
  QuoteFeed _quotes;
  engine::DateTime _lastClose;
};

}  // namespace tolvex::server
