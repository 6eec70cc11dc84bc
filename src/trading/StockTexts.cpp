/*
 * Turns the market's numbers into display text, with Percent built on Number and the signed
 * amounts built on Money, so each format is decided in one place.
 */
#include "trading/StockTexts.h"

#include <cmath>

#include "core/DecimalText.h"
#include "core/Utilites.h"
#include "engine/ui/Text.h"

namespace tolvex {

std::string StockTexts::Number(float value) {
  // Catches NaN and both infinities before formatting, such as the result of ChangePercent for a
  // base of 0.
  if (!std::isfinite(value)) value = 0.0f;
  return DecimalText::Grouped(DecimalText::Fixed(value, 2), ",");
}

std::string StockTexts::Percent(float value) { return Number(value) + "%"; }

// For 80 against 100: 80 × 100 / 100 − 100 is −20, returned as 20.
float StockTexts::ChangePercent(float value, float base) { return std::fabs(value * 100.0f / base - 100.0f); }

std::string StockTexts::Money(uint64_t value) { return Utilites::FormatLargeNumbers(value, false, 1, 0); }

std::string StockTexts::Money(float value) { return Utilites::FormatLargeNumbers(value, false, 1, 0); }

std::string StockTexts::SignedMoney(float amount, const char* sign) {
  const float magnitude = std::fabs(amount);
  if (!std::isfinite(magnitude)) return Money(0.0f);
  // The size is already positive, so the caller's sign is the only one written.
  return sign + Money(magnitude);
}

void StockTexts::ShowOpenGain(engine::Text& text, float gain) {
  if (gain > 0) {
    text.SetText(SignedMoney(gain, "+$"));
    text.SetColor(Gain);
  } else if (gain < 0) {
    text.SetText(SignedMoney(gain, "-$"));
    text.SetColor(Loss);
  } else {
    // NaN fails both comparisons and also ends up here.
    text.SetText("$0");
    text.SetColor(Even);
  }
}

}  // namespace tolvex
