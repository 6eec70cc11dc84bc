/*
 * Pins down calendar arithmetic: dates to ticks and back, weekdays, signed spans and the errors
 * for dates that do not exist or fall out of range.
 */
#include <gtest/gtest.h>

#include "engine/DateTime.h"

using engine::DateTime;
using engine::TimeSpan;

TEST(DateTime, CalendarRoundTrip) {
  struct Row { int y, m, d; int64_t ticks; };
  // A day has 864000000000 ticks, so 1970-01-01, 719162 days after the first row, has
  // 621355968000000000.
  const Row rows[] = {
      {1, 1, 1, 0},
      {1970, 1, 1, 621355968000000000LL},
      {2000, 2, 29, 630873792000000000LL},
      {2026, 12, 26, 639338400000000000LL},
  };
  for (const auto& r : rows) {
    DateTime d(r.y, r.m, r.d);
    EXPECT_EQ(d.Ticks(), r.ticks) << r.y;
    EXPECT_EQ(d.Year(), r.y);
    EXPECT_EQ(d.Month(), r.m);
    EXPECT_EQ(d.Day(), r.d);
  }
  EXPECT_EQ(DateTime(1, 1, 1).GetDayOfWeek(), engine::DayOfWeek::Monday);
  EXPECT_EQ(DateTime(2026, 12, 26).GetDayOfWeek(), engine::DayOfWeek::Saturday);
  EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
}

TEST(DateTime, SpanComponentsTruncateTowardZero) {
  TimeSpan s = DateTime(2026, 1, 2, 3, 4, 5) - DateTime(2026, 1, 1);
  EXPECT_EQ(s.Days(), 1);
  EXPECT_EQ(s.Hours(), 3);
  EXPECT_EQ(s.Minutes(), 4);
  EXPECT_EQ(s.Seconds(), 5);
  // Minus 90 seconds splits into -1 minute and -30 seconds; rounding down would give -2 and 30.
  TimeSpan neg = -TimeSpan(0, 1, 30);
  EXPECT_EQ(neg.Minutes(), -1);
  EXPECT_EQ(neg.Seconds(), -30);
  EXPECT_DOUBLE_EQ(neg.TotalSeconds(), -90.0);
  EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
  EXPECT_EQ(DateTime(2026, 12, 26, 4, 30, 5).ToString(), "2026-12-26 04:30:05");
}
