/*
 * Converts between a tick count and calendar fields, and prints and names them. The constructor
 * checks its fields and reaches ticks_ through daysFromCivil; Year, Month, Day and ToString go
 * back through civil. The two conversions are inverses built on the same offsets, so neither can
 * be changed without the other.
 */
#include "engine/DateTime.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// Days from 0001-01-01 to year-month-day in the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last, so January and February belong to
  // the year before. 0001-01-01 becomes y 0, doy 306 and doe 306, and 306 - 719468 + 719162 gives
  // day 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719162 days lie between 0001-01-01 and 1970-01-01; the formula counts from 1970.
  return era * 146097 + static_cast<int64_t>(doe) - 719468 + 719162;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // Rounding to whole milliseconds comes first, so 0.0004 seconds gives no ticks at all.
  const double ticks = std::round(seconds * 1000.0) * static_cast<double>(TicksPerMillisecond);
  // The limit lies just under the largest int64_t, which keeps the cast below defined; NaN fails
  // isfinite and throws as well.
  if (!std::isfinite(ticks) || ticks >= 9.2e18 || ticks <= -9.2e18) throw std::overflow_error("TimeSpan overflowed");
  return TimeSpan(static_cast<int64_t>(ticks));
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) throw std::out_of_range("month out of range");
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  // The month is tested before DaysInMonth receives it. 2023-02-29 is refused because DaysInMonth
  // gives 28 for that year.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
    throw std::out_of_range("date or time out of range");
  ticks_ = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * TimeSpan::TicksPerDay +
           hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

void DateTime::civil(int& year, int& month, int& day) const {
  // Day 0 gives z 306, then era 0, yoe 0, doy 306 and mp 10, which come out as day 1, month 1 and,
  // with the year added back for January, year 1.
  const int64_t z = ticks_ / TimeSpan::TicksPerDay - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

int DateTime::Year() const {
  int y, m, d;
  civil(y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  civil(y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  civil(y, m, d);
  return d;
}

int DateTime::DayOfYear() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - daysFromCivil(Year(), 1, 1)) + 1;
}

DayOfWeek DateTime::GetDayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const {
  const int64_t t = span.Ticks();
  // The span is compared with the room left before anything is added, so a result past MaxTicks or
  // below tick 0 throws.
  if ((t > 0 && ticks_ > MaxTicks - t) || (t < 0 && ticks_ < -t))
    throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
  return DateTime(ticks_ + t);
}

std::string DateTime::ToString() const {
  int y, m, d;
  civil(y, m, d);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
  return buf;
}

const char* DateTime::DayName(DayOfWeek day) {
  // The enum value is the index, so this order must match DayOfWeek, with Sunday at 0.
  static const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  return names[static_cast<int>(day)];
}

const char* DateTime::MonthName(int month) {
  static const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
  if (month < 1 || month > 12) throw std::out_of_range("month out of range");
  return names[month - 1];
}

}  // namespace engine
