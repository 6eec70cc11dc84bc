#pragma once

#include <cstdint>

// The game's shared enumerations. Their numbers are written into saved and server texts, so they never change.
namespace tolvex::Enumerators {

enum class ApplicationState : int32_t {
  NONE = 0,
  STATE_START_LOADING = 1,
  STATE_TUTORIAL = 2,
  STATE_LOADING = 3,
  STATE_MAIN_MENU = 4,
  STATE_MESSAGE = 5,
  STATE_TRADE_WHEEL = 6,
  STATE_LEGENDS = 7,
  STATE_PERSONAL_TRADE = 8,
  STATE_IFC = 9,
};

enum class ItemType : int32_t { SHOES = 0, CAR = 1, WATCH = 2, HOUSE = 3, GIRLFRIEND = 4 };

enum class ClientStatus : int32_t { OPENED = 0, UNAVALIABLE = 1, CLOSED = 2 };

// A client's mood.
enum class ClientMod : int32_t { NORMAL = 0, SAD = 1, HAPPY = 2 };

}  // namespace tolvex::Enumerators
