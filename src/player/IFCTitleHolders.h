#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "core/RecordFields.h"

namespace tolvex {

// A title holder of the real-stock competition.
class IFCTitleHolders {
 public:
  IFCTitleHolders() = default;

  std::optional<std::string> name;
  // The holder's gain in dollars, negative for a loss.
  float lossGain = 0.0f;

  static constexpr auto Fields() {
    return std::tuple{
        Field("name", &IFCTitleHolders::name),
        Field("lossGain", &IFCTitleHolders::lossGain),
    };
  }
};

}  // namespace tolvex
