#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/RandomDraw.h"
#include "core/RecordFields.h"

namespace tolvex::testing {

// A seeded generator in the form the game's records draw from.
inline RandomDraw SeededDraw(uint32_t seed) {
  auto engine = std::make_shared<std::mt19937>(seed);
  return [engine](int32_t minValue, int32_t maxExclusive) {
    if (maxExclusive <= minValue) return minValue;
    return std::uniform_int_distribution<int32_t>(minValue, maxExclusive - 1)(*engine);
  };
}

// Hands out the given values in order and fails on a value outside the asked range, or when it runs out, so a test
// also checks the ranges and the number of draws.
class ScriptedDraw {
 public:
  ScriptedDraw(std::vector<int32_t> values)
      : left_(std::make_shared<std::deque<int32_t>>(values.begin(), values.end())) {}

  RandomDraw Draw() const {
    return [left = left_](int32_t minValue, int32_t maxExclusive) {
      if (left->empty()) throw std::logic_error("one draw more than scripted");
      const int32_t value = left->front();
      left->pop_front();
      const bool inRange = maxExclusive <= minValue ? value == minValue : value >= minValue && value < maxExclusive;
      if (!inRange)
        throw std::logic_error("scripted " + std::to_string(value) + " outside [" + std::to_string(minValue) + ", " +
                               std::to_string(maxExclusive) + ")");
      return value;
    };
  }
  std::size_t Left() const { return left_->size(); }

 private:
  std::shared_ptr<std::deque<int32_t>> left_;
};

// The names of a record's members in text order.
template <class R>
std::vector<std::string> MemberNames() {
  std::vector<std::string> names;
  ForEachWrittenField<R>([&](const auto& field) { names.emplace_back(field.name); });
  return names;
}

}  // namespace tolvex::testing
