/*
 * Renders a time span as rich text with size tags and optional colour and bold tags. Each public
 * function packs its choices into a CountdownForm; Countdown decides which units appear, and
 * CountdownWriter appends them one by one. The number is drawn at full size and its unit letter at
 * four fifths of it, so size 20 gives 16. A negative span gives the word PROCESSING instead.
 */
#include <cmath>

#include "core/DecimalText.h"
#include "core/Utilites.h"

namespace tolvex {

namespace {

// The unit texts of one countdown form; each closes the tag opened before it.
struct UnitTexts {
  const char* days;
  const char* hours;
  const char* minutes;
  const char* minutesInDays;  // the minutes' text when it ends the days layout
  const char* seconds;
};

// Views only: the caller's colour strings must outlive the Countdown call.
struct Colours {
  std::string_view main;
  std::string_view secondary;
};

// `hours` counts days into the hours and turns off the days layout; it also leaves
// hideSecondsFromAnHour without effect.
struct CountdownForm {
  UnitTexts units;
  std::optional<Colours> colours;
  bool isUseBold = false;
  bool hours = false;
  bool hideSecondsFromAnHour = false;
};

constexpr UnitTexts kSpacedColoured{"> d </color></size>", "> h </color></size>", "> m </color></size>",
                                    "> m </color></size>", "> s </color></size>"};
// The days text is empty because the hours layout never prints days.
constexpr UnitTexts kHoursModeColoured{"", ">h </color></size>", ">m </color></size>", ">m </color></size>",
                                       ">s </color></size>"};
constexpr UnitTexts kTightColoured{">d </color></size>", ">h </color></size>", ">m </color></size>",
                                   ">m </color></size>", ">s </color></size>"};
constexpr UnitTexts kSpacedPlain{"> d </size>", "> h </size>", "> m </size>", "> m </size>", "> s </size>"};
constexpr UnitTexts kBottomScroll{">d  </size>", ">h  </size>", ">m  </size>", ">m</size>", ">s</size>"};

// Keeps a reference to the form, so the form must outlive the writer.
class CountdownWriter {
 public:
  CountdownWriter(const CountdownForm& form, int size)
      : form_(form),
        size_(std::to_string(size)),
        reducedSize_(DecimalText::Significant(static_cast<float>(size) * 0.8f, 7)),
        bold_(form.isUseBold ? "<b>" : ""),
        boldEnd_(form.isUseBold ? "</b>" : "") {}

  // Leaves the last opening tag without its closing bracket, which is the first character of
  // unitText. The text must therefore fit the form: with colours it also has to close a colour
  // tag, without them only the size tag.
  void Piece(int64_t number, const char* unitText) {
    text_ += "<size=" + size_ + ">" + bold_;
    if (form_.colours) {
      text_ += "<color=" + std::string(form_.colours->main) + ">" + std::to_string(number) + "</color>" + boldEnd_ +
               "</size><size=" + reducedSize_ + "><color=" + std::string(form_.colours->secondary);
    } else {
      text_ += std::to_string(number) + boldEnd_ + "</size><size=" + reducedSize_;
    }
    text_ += unitText;
  }

  std::string Processing() const {
    if (form_.colours)
      return "<size=" + size_ + ">" + bold_ + "<color=" + std::string(form_.colours->main) + ">PROCESSING</color>" +
             boldEnd_ + "</size>";
    return "<size=" + size_ + ">" + bold_ + "PROCESSING" + boldEnd_ + "</size>";
  }

  const std::string& Text() const { return text_; }

 private:
  const CountdownForm& form_;
  std::string size_;
  std::string reducedSize_;
  std::string bold_;
  std::string boldEnd_;
  std::string text_;
};

std::string Countdown(engine::TimeSpan time, int size, const CountdownForm& form) {
  CountdownWriter writer(form, size);
  if (time.TotalSeconds() < 0) return writer.Processing();

  const UnitTexts& units = form.units;
  // From 24 hours on, three units appear even when zero, and seconds are dropped: exactly one day
  // gives 1 d, 0 h, 0 m.
  if (!form.hours && time.TotalHours() >= 24) {
    writer.Piece(time.Days(), units.days);
    writer.Piece(time.Hours(), units.hours);
    writer.Piece(time.Minutes(), units.minutesInDays);
    return writer.Text();
  }

  // A span of 1 day and 1 hour counts as 25 hours in hours mode. Otherwise the span is below a day
  // here, so Hours() is the whole count.
  const int64_t shownHours = form.hours ? static_cast<int64_t>(std::trunc(time.TotalHours())) : time.Hours();
  const bool hasHours = shownHours >= 1;
  if (hasHours) writer.Piece(shownHours, units.hours);
  // Zero minutes are kept behind hours, so an hour and five seconds shows 1 h, 0 m, 5 s, while
  // five seconds alone shows just 5 s.
  if (time.Minutes() >= 1 || hasHours) writer.Piece(time.Minutes(), units.minutes);
  const bool secondsHidden = form.hideSecondsFromAnHour && !form.hours && time.TotalMinutes() >= 60;
  if (!secondsHidden) writer.Piece(time.Seconds(), units.seconds);
  return writer.Text();
}

}  // namespace

// Passing true for `seconds` hides the seconds from one hour on, provided `hours` is false.
std::string Utilites::GetTimersFormat(engine::TimeSpan time, int size, std::string_view mainColorCode,
                                      std::string_view secondaryColorCode, bool isUseBold, bool hours, bool seconds) {
  return Countdown(time, size,
                   {hours ? kHoursModeColoured : kSpacedColoured, Colours{mainColorCode, secondaryColorCode},
                    isUseBold, hours, seconds});
}

std::string Utilites::GetTimersFormatWithoutSpaces(engine::TimeSpan time, int size, std::string_view mainColorCode,
                                                   std::string_view secondaryColorCode, bool isUseBold, bool hours) {
  return Countdown(time, size, {kTightColoured, Colours{mainColorCode, secondaryColorCode}, isUseBold, hours, false});
}

std::string Utilites::GetTimersFormat(engine::TimeSpan time, int size, bool isUseBold, bool hours) {
  return Countdown(time, size, {kSpacedPlain, std::nullopt, isUseBold, hours, false});
}

std::string Utilites::GetTimersFormatBottomScroll(engine::TimeSpan time, int size, bool isUseBold, bool hours) {
  return Countdown(time, size, {kBottomScroll, std::nullopt, isUseBold, hours, false});
}

}  // namespace tolvex
