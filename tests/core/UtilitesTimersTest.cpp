/*
 * Checks the countdown texts that Utilites builds from a TimeSpan: numbers and unit letters
 * wrapped in size, colour and bold tags. VisibleTexts strips the tags and compares what is left
 * for several forms of call, while the markup tests compare whole strings, tags included.
 * ReducedSizes covers the smaller size given to the unit letters. A negative span must give a
 * single PROCESSING text in place of a countdown.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/Utilites.h"

using engine::TimeSpan;
using tolvex::Utilites;

namespace {

// What a player reads: the countdown with its markup tags removed.
std::string Visible(const std::string& markup) { return std::regex_replace(markup, std::regex("<[^>]*>"), ""); }

// Goes through ticks so that a row can hold part of a second, as with 59.9, which must read 59 s
// and not 60.
TimeSpan Seconds(double s) { return TimeSpan(static_cast<int64_t>(s * TimeSpan::TicksPerSecond)); }

TEST(UtilitesTimers, VisibleTexts) {
  // Each value stands for one function with one set of flags, picked in the switch below. The two
  // Hours forms fold days into hours, so 48 hours read 48h and not 2 days.
  enum class Form { Coloured, ColouredHideSeconds, ColouredHours, Tight, Plain, BottomScroll, BottomScrollHours };
  struct Row {
    TimeSpan span;
    Form form;
    const char* visible;
  };
  // Units above the largest non-zero one are left out, but those below it stay even at zero: five
  // minutes read "5 m 0 s". From 24 hours on, a day part appears and the seconds go, so 23:59:59
  // still ends in seconds and 24:00:00 reads "1 d 0 h 0 m". Hiding seconds takes effect once there
  // is an hour; 59:59 still shows them. A single tick below zero is enough for PROCESSING.
  const Row rows[] = {
      {TimeSpan(0), Form::Coloured, "0 s "},
      {Seconds(59.9), Form::Coloured, "59 s "},
      {TimeSpan(0, 5, 0), Form::Coloured, "5 m 0 s "},
      {TimeSpan(1, 0, 0), Form::Coloured, "1 h 0 m 0 s "},
      {TimeSpan(1, 0, 0), Form::ColouredHideSeconds, "1 h 0 m "},
      {TimeSpan(0, 59, 59), Form::ColouredHideSeconds, "59 m 59 s "},
      {TimeSpan(23, 59, 59), Form::Coloured, "23 h 59 m 59 s "},
      {TimeSpan(24, 0, 0), Form::Coloured, "1 d 0 h 0 m "},
      {TimeSpan(2, 3, 4, 5), Form::Coloured, "2 d 3 h 4 m "},
      {TimeSpan(2, 3, 4, 5), Form::ColouredHideSeconds, "2 d 3 h 4 m "},
      {TimeSpan(1, 5, 3), Form::Tight, "1h 5m 3s "},
      {TimeSpan(1, 0, 0, 0), Form::Tight, "1d 0h 0m "},
      {TimeSpan(0, 5, 0), Form::BottomScroll, "5m  0s"},
      {TimeSpan(1, 2, 3, 0), Form::BottomScroll, "1d  2h  3m"},
      {TimeSpan(1, 0, 7), Form::BottomScroll, "1h  0m  7s"},
      {TimeSpan(48, 0, 0), Form::ColouredHours, "48h 0m 0s "},
      {TimeSpan(48, 0, 0), Form::BottomScrollHours, "48h  0m  0s"},
      {TimeSpan(0, 0, 30), Form::ColouredHours, "30s "},
      {TimeSpan(1, 2, 3), Form::Plain, "1 h 2 m 3 s "},
      {TimeSpan(3, 0, 0, 0), Form::Plain, "3 d 0 h 0 m "},
      {TimeSpan(-1), Form::Coloured, "PROCESSING"},
      {TimeSpan(-1), Form::Plain, "PROCESSING"},
      {-TimeSpan(30, 0, 0), Form::BottomScroll, "PROCESSING"},
      {TimeSpan(-5), Form::Tight, "PROCESSING"},
  };
  for (const Row& r : rows) {
    std::string text;
    // The flags after the two colours are bold, hours without days, and hidden seconds, in that
    // order. Swapping two of them still compiles, so check the position when adding a form.
    switch (r.form) {
      case Form::Coloured: text = Utilites::GetTimersFormat(r.span, 40, "red", "red"); break;
      case Form::ColouredHideSeconds: text = Utilites::GetTimersFormat(r.span, 40, "red", "red", false, false, true); break;
      case Form::ColouredHours: text = Utilites::GetTimersFormat(r.span, 40, "red", "red", false, true); break;
      case Form::Tight: text = Utilites::GetTimersFormatWithoutSpaces(r.span, 40, "red", "red"); break;
      case Form::Plain: text = Utilites::GetTimersFormat(r.span, 40); break;
      case Form::BottomScroll: text = Utilites::GetTimersFormatBottomScroll(r.span, 40); break;
      case Form::BottomScrollHours: text = Utilites::GetTimersFormatBottomScroll(r.span, 40, false, true); break;
    }
    EXPECT_EQ(Visible(text), r.visible) << r.span.Ticks() << " form " << static_cast<int>(r.form);
  }
}

TEST(UtilitesTimers, ColouredMarkup) {
  EXPECT_EQ(Utilites::GetTimersFormat(TimeSpan(1, 5, 3), 45, "red", "red"),
            "<size=45><color=red>1</color></size><size=36><color=red> h </color></size>"
            "<size=45><color=red>5</color></size><size=36><color=red> m </color></size>"
            "<size=45><color=red>3</color></size><size=36><color=red> s </color></size>");
  // Bold wraps the number only. The first colour goes to the number and the second to the unit,
  // which is drawn at four fifths of the size: 32 gives 25.6.
  EXPECT_EQ(Utilites::GetTimersFormat(TimeSpan(0, 0, 9), 32, "#70D4A7FF", "yellow", true),
            "<size=32><b><color=#70D4A7FF>9</color></b></size><size=25.6><color=yellow> s </color></size>");
  // Asking for hours without days also removes the space before each unit letter, compared with
  // the first case.
  EXPECT_EQ(Utilites::GetTimersFormat(TimeSpan(5, 0, 0), 20, "red", "red", false, true),
            "<size=20><color=red>5</color></size><size=16><color=red>h </color></size>"
            "<size=20><color=red>0</color></size><size=16><color=red>m </color></size>"
            "<size=20><color=red>0</color></size><size=16><color=red>s </color></size>");
  EXPECT_EQ(Utilites::GetTimersFormatWithoutSpaces(TimeSpan(0, 0, 2), 33, "red", "blue", true),
            "<size=33><b><color=red>2</color></b></size><size=26.4><color=blue>s </color></size>");
  // PROCESSING is styled like a number: full size, first colour, and bold when asked for. The
  // second colour is not used.
  EXPECT_EQ(Utilites::GetTimersFormat(TimeSpan(-1), 36, "red", "blue", true),
            "<size=36><b><color=red>PROCESSING</color></b></size>");
  EXPECT_EQ(Utilites::GetTimersFormatWithoutSpaces(TimeSpan(-1), 36, "red", "blue"),
            "<size=36><color=red>PROCESSING</color></size>");
}

TEST(UtilitesTimers, PlainMarkup) {
  // The plain form is bold unless told otherwise; the bottom-scroll form is not.
  EXPECT_EQ(Utilites::GetTimersFormat(TimeSpan(0, 1, 2), 39),
            "<size=39><b>1</b></size><size=31.2> m </size><size=39><b>2</b></size><size=31.2> s </size>");
  // The two spaces after d and h sit inside the unit's size tag, and the last unit has none after
  // it.
  EXPECT_EQ(Utilites::GetTimersFormatBottomScroll(TimeSpan(1, 0, 3, 0), 46),
            "<size=46>1</size><size=36.8>d  </size><size=46>0</size><size=36.8>h  </size>"
            "<size=46>3</size><size=36.8>m</size>");
  EXPECT_EQ(Utilites::GetTimersFormat(TimeSpan(-1), 14), "<size=14><b>PROCESSING</b></size>");
  EXPECT_EQ(Utilites::GetTimersFormatBottomScroll(TimeSpan(-1), 14), "<size=14>PROCESSING</size>");
}

TEST(UtilitesTimers, ReducedSizes) {
  // Reduced sizes are written in their shortest form, so 20 gives 16 and not 16.0. Zero and
  // negative sizes are scaled like the rest and not clamped: -5 gives -4.
  const std::pair<int, const char*> sizes[] = {{14, "11.2"}, {20, "16"},   {32, "25.6"}, {33, "26.4"}, {36, "28.8"},
                                               {39, "31.2"}, {40, "32"},   {45, "36"},   {46, "36.8"}, {0, "0"},
                                               {1, "0.8"},   {-5, "-4"}};
  for (const auto& [size, reduced] : sizes) {
    // The third argument switches off the plain form's default bold, which is why the expected
    // string has no bold tags.
    const std::string text = Utilites::GetTimersFormat(TimeSpan(0), size, false);
    EXPECT_EQ(text, "<size=" + std::to_string(size) + ">0</size><size=" + reduced + "> s </size>") << size;
  }
}

}  // namespace
