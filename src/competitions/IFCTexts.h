#pragma once

#include <string>
#include <string_view>

#include "engine/Color.h"

namespace tolvex {

// The texts and colours the real-stock competition's page, tiles and summary share.
class IFCTexts {
 public:
  IFCTexts() = delete;

  // The absolute value with two decimals and "," between digit groups, followed by "%"; not finite reads 0.
  static std::string Percent(float value);

  // A day's score: a gain from 1 up, a loss from -1 down, anything between a white zero gain.
  struct Score {
    const char* word;  // "GAIN" or "LOSS"
    std::string amount;
    engine::Color color;
  };
  static Score ScoreOf(float amount);

  // A change in per cent beyond ±0.01 is green or red; the arrow turns over for a fall.
  struct Change {
    engine::Color color;
    bool pointsDown;
  };
  static Change ChangeOf(float change);

  // A name from the server, shown as written: markup in it is kept from taking effect.
  static std::string PlainName(std::string_view name);
};

}  // namespace tolvex
