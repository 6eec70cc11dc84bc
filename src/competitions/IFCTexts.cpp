#include "competitions/IFCTexts.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/Utilites.h"

namespace tolvex {

namespace {

// Stands after every "<" of a name, so that no text of it reads as a tag; it takes no room.
constexpr std::string_view kWordJoiner = "\u2060";

}  // namespace

std::string IFCTexts::Number(double value) {
  if (!std::isfinite(value)) value = 0;
  const double rounded = std::round(std::fabs(value) * 100.0);
  const bool negative = value < 0 && rounded != 0;
  // Past 2^63 hundredths the figure is written without groups, which no price or percentage reaches.
  if (rounded >= 9.2e18) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
  }
  const auto hundredths = static_cast<uint64_t>(rounded);
  std::string whole = std::to_string(hundredths / 100);
  for (auto at = static_cast<std::ptrdiff_t>(whole.size()) - 3; at > 0; at -= 3)
    whole.insert(static_cast<std::size_t>(at), ",");
  const uint64_t cents = hundredths % 100;
  return (negative ? "-" : "") + whole + "." + static_cast<char>('0' + cents / 10) +
         static_cast<char>('0' + cents % 10);
}

std::string IFCTexts::Percent(double value) { return Number(std::fabs(value)) + "%"; }

IFCTexts::Score IFCTexts::ScoreOf(float amount) {
  if (amount >= 1.0f)
    return {"GAIN", "$" + Utilites::FormatLargeNumbersWithoutSpace(std::fabs(amount), false, 1, 0),
            engine::Color::Green()};
  if (amount <= -1.0f)
    return {"LOSS", "$" + Utilites::FormatLargeNumbersWithoutSpace(std::fabs(amount), false, 1, 0),
            engine::Color::Red()};
  return {"GAIN", "$" + Utilites::FormatLargeNumbersWithoutSpace(0.0f, false, 1, 0), engine::Color::White()};
}

IFCTexts::Change IFCTexts::ChangeOf(float change) {
  if (change > 0.01f) return {engine::Color::Green(), false};
  if (change < -0.01f) return {engine::Color::Red(), true};
  return {engine::Color::White(), false};
}

std::string IFCTexts::PlainName(std::string_view name) {
  std::string plain;
  plain.reserve(name.size());
  for (const char c : name) {
    plain.push_back(c);
    if (c == '<') plain += kWordJoiner;
  }
  return plain;
}

}  // namespace tolvex
