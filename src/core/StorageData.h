#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/DateTime.h"
#include "core/RecordFields.h"

namespace tolvex {

// What the game keeps in its save file on the device: the server's player id, one-time flags,
// usage counters and the pacing of client bonus messages. Every member is in the save text, in
// the order of Fields().
struct StorageData {
  // Both bonus dates at the smallest date. The reader starts from this and sets every member.
  StorageData() = default;
  // A fresh record: the defaults, with both bonus dates at `now` (the game clock's time).
  explicit StorageData(engine::DateTime now);

  std::string uniqID;
  bool isNameWasChanged = false;
  bool isTutorComplete = false;
  bool isGameTutorComplete = false;
  bool isSkipInvestAllPersonalTrade = false;
  bool isSkipInvestAllTradeWheel = false;
  int32_t sessionsCounter = 0;
  int32_t rateCounter = 0;
  bool isSkipRateUs = false;
  bool isShowTutorPanels = true;
  int32_t wheelSpinsCounter = 0;
  int32_t openMessagesCounter = 0;
  int32_t completeClientsBonusesCounter = 0;
  int32_t purchacesCounter = 0;
  int32_t buyStocksCounter = 0;
  int32_t collectFlyingCashCounter = 0;
  std::optional<std::vector<int32_t>> ClientBonusCountInDay;  // none until the wheel service paces bonuses
  engine::DateTime TimeAddBonus;
  engine::DateTime TimeResetClientGetBonus;

  // Adds one to a usage counter. A counter that reaches the largest 32-bit value steps back by 1000
  // and climbs again, so it never wraps to a negative number.
  static void IncreaseCounter(int32_t& counter);

  static constexpr auto Fields() {
    return std::tuple{
        Field("uniqID", &StorageData::uniqID),
        Field("isNameWasChanged", &StorageData::isNameWasChanged),
        Field("isTutorComplete", &StorageData::isTutorComplete),
        Field("isGameTutorComplete", &StorageData::isGameTutorComplete),
        Field("isSkipInvestAllPersonalTrade", &StorageData::isSkipInvestAllPersonalTrade),
        Field("isSkipInvestAllTradeWheel", &StorageData::isSkipInvestAllTradeWheel),
        Field("sessionsCounter", &StorageData::sessionsCounter),
        Field("rateCounter", &StorageData::rateCounter),
        Field("isSkipRateUs", &StorageData::isSkipRateUs),
        Field("isShowTutorPanels", &StorageData::isShowTutorPanels),
        Field("wheelSpinsCounter", &StorageData::wheelSpinsCounter),
        Field("openMessagesCounter", &StorageData::openMessagesCounter),
        Field("completeClientsBonusesCounter", &StorageData::completeClientsBonusesCounter),
        Field("purchacesCounter", &StorageData::purchacesCounter),
        Field("buyStocksCounter", &StorageData::buyStocksCounter),
        Field("collectFlyingCashCounter", &StorageData::collectFlyingCashCounter),
        Field("ClientBonusCountInDay", &StorageData::ClientBonusCountInDay),
        Field("TimeAddBonus", &StorageData::TimeAddBonus),
        Field("TimeResetClientGetBonus", &StorageData::TimeResetClientGetBonus),
    };
  }

  bool operator==(const StorageData&) const = default;
};

}  // namespace tolvex
