#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"

namespace engine {
class Text;
}

namespace tolvex {

// The number texts and colours the simulated market's tiles and pages share.
class StockTexts {
 public:
  StockTexts() = delete;

  static constexpr engine::Color Gain = engine::Color::Green();
  static constexpr engine::Color Loss = engine::Color::Red();
  static constexpr engine::Color Even = engine::Color::White();
  static constexpr engine::Color Neutral = engine::Color::Yellow();

  // Two decimals with "," between groups of three digits; a value that is not finite reads 0.
  static std::string Number(float value);
  // Number(value) + "%".
  static std::string Percent(float value);
  // How far `value` lies from `base`, in per cent of the base and without sign: |value × 100 / base − 100| in single
  // precision, so that a base of 0 gives infinity (or NaN when both are 0), which Percent writes as 0.
  static float ChangePercent(float value, float base);
  // A money amount as the tiles write it: short suffix, one decimal, none for zero.
  static std::string Money(uint64_t value);
  static std::string Money(float value);
  // A money difference as `sign` and the money text of its size; a size too large to write reads "0".
  static std::string SignedMoney(float amount, const char* sign);
  // An open gain or loss: "+$" and green, "-$" and red, or "$0" and white.
  static void ShowOpenGain(engine::Text& text, float gain);
};

}  // namespace tolvex
