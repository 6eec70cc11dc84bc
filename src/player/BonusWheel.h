#pragma once

#include <tuple>

#include "core/Enumerators.h"
#include "engine/DateTime.h"
#include "core/RecordFields.h"

namespace tolvex {

// A timed bonus of the trade wheel: once won it rests for `time` hours, and is available again while `timer` lies
// before the game clock's time.
class BonusWheel {
 public:
  BonusWheel() = default;
  BonusWheel(Enumerators::BonusNames name, float time, engine::DateTime timer) : name(name), time(time), timer(timer) {}

  Enumerators::BonusNames name = Enumerators::BonusNames::FC;
  float time = 0.0f;
  engine::DateTime timer;

  static constexpr auto Fields() {
    return std::tuple{
        Field("name", &BonusWheel::name),
        Field("time", &BonusWheel::time),
        Field("timer", &BonusWheel::timer),
    };
  }
};

}  // namespace tolvex
