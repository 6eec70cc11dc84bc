#include "trading/StockTexts.h"

#include <cmath>

#include "core/DecimalText.h"
#include "core/Utilites.h"

namespace tolvex {

std::string StockTexts::Number(float value) {
  if (!std::isfinite(value)) value = 0.0f;
  return DecimalText::Grouped(DecimalText::Fixed(value, 2), ",");
}

std::string StockTexts::Percent(float value) { return Number(value) + "%"; }

float StockTexts::ChangePercent(float value, float base) { return std::fabs(value * 100.0f / base - 100.0f); }

std::string StockTexts::Money(uint64_t value) { return Utilites::FormatLargeNumbers(value, false, 1, 0); }

std::string StockTexts::Money(float value) { return Utilites::FormatLargeNumbers(value, false, 1, 0); }

}  // namespace tolvex
