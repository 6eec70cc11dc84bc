#pragma once

#include <vector>

#include "engine/DateTime.h"
#include "engine/TimeSpan.h"

namespace tolvex::server {

// The stock exchange's trading hours on the server's UTC clock: 13:30 to 20:00 while New York keeps summer time,
// an hour later in winter, on weekdays that are not holidays. The offset is the one the game adds to both times.
class ExchangeHours {
 public:
  explicit ExchangeHours(std::vector<engine::DateTime> holidays);

  // The hour the exchange's times move by on `day`: none in New York's summer time, one hour in winter.
  static engine::TimeSpan Offset(engine::DateTime day);
  bool IsTradingDay(engine::DateTime day) const;
  engine::DateTime OpenOf(engine::DateTime day) const;
  engine::DateTime CloseOf(engine::DateTime day) const;
  // Both ends included, as the game counts them.
  bool IsOpen(engine::DateTime now) const;
  // The last close at or before `now`, or the smallest date when none is within a month.
  engine::DateTime LastCloseAtOrBefore(engine::DateTime now) const;
  const std::vector<engine::DateTime>& Holidays() const { return _holidays; }

 private:
  std::vector<engine::DateTime> _holidays;
};

}  // namespace tolvex::server
