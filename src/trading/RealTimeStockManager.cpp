#include "trading/RealTimeStockManager.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "content/ContentTables.h"
#include "core/ErrorReport.h"
#include "core/IPlayerManager.h"
#include "core/ITimerManager.h"
#include "core/MM.h"
#include "player/Player.h"

namespace tolvex {

namespace {

constexpr engine::TimeSpan kDay{1, 0, 0, 0};
// Holidays and weekends in a row move the hours on by this many days at most: a holiday list that leaves no trading
// day is bad data, not a reason to hang.
constexpr int kMostDaysMoved = 366;

}  // namespace

std::vector<engine::DateTime> RealTimeStockManager::BuiltInHolidays() {
  return {engine::DateTime(2020, 1, 7),  engine::DateTime(2020, 1, 20), engine::DateTime(2020, 2, 17),
          engine::DateTime(2020, 4, 10), engine::DateTime(2020, 5, 25), engine::DateTime(2020, 7, 3),
          engine::DateTime(2020, 9, 7),  engine::DateTime(2020, 11, 26), engine::DateTime(2020, 12, 25)};
}

RealTimeStockManager::RealTimeStockManager() : _holidays(BuiltInHolidays()) {}

void RealTimeStockManager::Init() {
  IPlayerManager& players = MM::PlayerManager();
  _subscriptions.Add(players.SetPlayerEvent(), SetPlayerHandler(this, &RealTimeStockManager::OnChangePlayerDataEvent));
  _subscriptions.Add(players.SyncPlayerDataEvent(), ChangedMethod(this, &RealTimeStockManager::OnSyncPlayerDataEvent));
  _started = true;
  GetTradingData();
}

// The data block installs its player before it hands over the offset and the holidays; working the hours out again
// here makes them follow the block's own values rather than the previous block's.
void RealTimeStockManager::Uts(engine::TimeSpan value) {
  _uts = value;
  if (_started) GetTradingData();
}

void RealTimeStockManager::Holidays(std::vector<engine::DateTime> value) {
  _holidays = std::move(value);
  if (_started) GetTradingData();
}

void RealTimeStockManager::OnChangePlayerDataEvent(const std::shared_ptr<Player>&) { GetTradingData(); }

void RealTimeStockManager::OnSyncPlayerDataEvent(const std::string& action) {
  if (action == "ChangeStocksRT" || action == "ChangeRTStocks") _changeStocks.Raise();
}

void RealTimeStockManager::GetTradingData() {
  try {
    const engine::DateTime now = MM::TimerManager().ServerTime();
    engine::DateTime day = now.Date();
    engine::DateTime open = day + _marketOpen + _uts;
    engine::DateTime close = day + _marketClose + _uts;
    if (now > close) {
      day = day + kDay;
      open = day + _marketOpen + _uts;
      close = day + _marketClose + _uts;
    }
    // The trading day is the one the close falls on (offset included); holidays and weekends in any order and any
    // number in a row move it on.
    for (int moved = 0; moved < kMostDaysMoved; ++moved) {
      const engine::DateTime closeDate = close.Date();
      const bool holiday = std::any_of(_holidays.begin(), _holidays.end(),
                                       [&](const engine::DateTime& h) { return h.Date() == closeDate; });
      int days = 0;
      if (holiday)
        days = 1;
      else if (close.GetDayOfWeek() == engine::DayOfWeek::Saturday)
        days = 2;
      else if (close.GetDayOfWeek() == engine::DayOfWeek::Sunday)
        days = 1;
      if (days == 0) break;
      const engine::TimeSpan shift(days, 0, 0, 0);
      open = open + shift;
      close = close + shift;
    }
    _marketOpenTime = open;
    _marketCloseTime = close;
  } catch (const std::exception& e) {
    ReportError(std::string("Real-stock market: the trading hours could not be worked out: ") + e.what());
  }
}

bool RealTimeStockManager::CheckOpenMarket() const {
  const engine::DateTime now = MM::TimerManager().ServerTime();
  return _marketOpenTime <= now && now <= _marketCloseTime;
}

int32_t RealTimeStockManager::CheckItems() const {
  const ItemTable& table = ContentTables::Shared().itemTable;
  int64_t sum = 0;
  for (const std::optional<Item>& item : MM::PlayerManager().GetHomeItems())
    if (item) sum += table.OwnedValue(item->itemType, item->itemLvl);
  return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace tolvex
