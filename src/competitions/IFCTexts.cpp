/*
 * Turns a day's amounts, changes and server names into ready-to-show text and colour, keeping no
 * state between calls.
 */
#include "competitions/IFCTexts.h"

#include <cmath>

#include "core/Utilites.h"
#include "trading/StockTexts.h"

namespace tolvex {

namespace {

// Stands after every "<" of a name, so that no text of it reads as a tag; it takes no room.
constexpr std::string_view kWordJoiner = "\u2060";

}  // namespace

// The sign is dropped here, so -2.5 reads like 2.5; the colour and arrow from ChangeOf tell a fall
// from a rise.
std::string IFCTexts::Percent(float value) { return StockTexts::Percent(std::fabs(value)); }

IFCTexts::Score IFCTexts::ScoreOf(float amount) {
  // Both bounds are inclusive: 1.0 is a gain, 0.99 falls through to the white zero, as does NaN.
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
    // "<b>" becomes "<", the joiner, then "b>".
    if (c == '<') plain += kWordJoiner;
  }
  return plain;
}

}  // namespace tolvex
