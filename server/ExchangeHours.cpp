/*
 * Works out the exchange's open and close for a date by adding the New York offset to fixed UTC
 * times, and answers from these whether it is open and when it last closed.
 */
#include "ExchangeHours.h"

#include <algorithm>

namespace tolvex::server {

namespace {

using engine::DateTime;
using engine::DayOfWeek;
using engine::TimeSpan;

// The date of the `nth` Sunday of a month.
DateTime nthSunday(int year, int month, int nth) {
  // The first may itself be the Sunday: 1 March 2026 is one, so the second Sunday is 8 March.
  DateTime day(year, month, 1);
  while (day.GetDayOfWeek() != DayOfWeek::Sunday) day = day.AddDays(1);
  return day.AddDays(7.0 * (nth - 1));
}

}  // namespace

ExchangeHours::ExchangeHours(std::vector<DateTime> holidays) : _holidays(std::move(holidays)) {
  // The time of day is cut off because IsTradingDay looks for an exact match with a bare date.
  for (auto& day : _holidays) day = day.Date();
}

TimeSpan ExchangeHours::Offset(DateTime day) {
  // Summer time runs from the second Sunday of March to the first Sunday of November.
  const DateTime date = day.Date();
  const int year = date.Year();
  // The change applies to whole days: 8 March 2026 already has summer hours, 1 November 2026
  // winter hours.
  const bool summer = date >= nthSunday(year, 3, 2) && date < nthSunday(year, 11, 1);
  return summer ? TimeSpan::Zero() : TimeSpan(1, 0, 0);
}

bool ExchangeHours::IsTradingDay(DateTime day) const {
  const DateTime date = day.Date();
  const DayOfWeek weekday = date.GetDayOfWeek();
  if (weekday == DayOfWeek::Saturday || weekday == DayOfWeek::Sunday) return false;
  return std::find(_holidays.begin(), _holidays.end(), date) == _holidays.end();
}

DateTime ExchangeHours::OpenOf(DateTime day) const {
  return day.Date().Add(TimeSpan(13, 30, 0)).Add(Offset(day));
}

DateTime ExchangeHours::CloseOf(DateTime day) const { return day.Date().Add(TimeSpan(20, 0, 0)).Add(Offset(day)); }

bool ExchangeHours::IsOpen(DateTime now) const {
  return IsTradingDay(now) && OpenOf(now) <= now && now <= CloseOf(now);
}

DateTime ExchangeHours::LastCloseAtOrBefore(DateTime now) const {
  for (int back = 0; back < 31; ++back) {
    const DateTime day = now.Date().AddDays(-back);
    // Today counts only once its close has passed: on a Monday at 15:00 the answer is Friday's
    // close, if Friday was no holiday.
    if (IsTradingDay(day) && CloseOf(day) <= now) return CloseOf(day);
  }
  return DateTime::MinValue();
}

}  // namespace tolvex::server
