#pragma once

#include <cstdint>
#include <tuple>

#include "core/Enumerators.h"
#include "core/RecordFields.h"

namespace tolvex {

// A company drawn onto the trade wheel, with the stake placed on it and its chance to win.
class LogoCompany {
 public:
  LogoCompany() = default;
  // The company by its number, with nothing staked yet.
  LogoCompany(int32_t companyName, float winChance)
      : companyName(static_cast<Enumerators::CompanyName>(companyName)), winChance(winChance) {}

  Enumerators::CompanyName companyName = Enumerators::CompanyName::AIRLINES;
  int64_t invest = 0;
  float winChance = 0.0f;

  static constexpr auto Fields() {
    return std::tuple{
        Field("companyName", &LogoCompany::companyName),
        Field("invest", &LogoCompany::invest),
        Field("winChance", &LogoCompany::winChance),
    };
  }
};

}  // namespace tolvex
