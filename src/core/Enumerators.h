#pragma once

#include <cstdint>

// The game's shared enumerations. Their numbers are written into saved and server texts, so they never change.
namespace tolvex::Enumerators {

enum class ItemType : int32_t { SHOES = 0, CAR = 1, WATCH = 2, HOUSE = 3, GIRLFRIEND = 4 };

enum class ClientStatus : int32_t { OPENED = 0, UNAVALIABLE = 1, CLOSED = 2 };

// A client's mood.
enum class ClientMod : int32_t { NORMAL = 0, SAD = 1, HAPPY = 2 };

}  // namespace tolvex::Enumerators
