#pragma once

#include <cstdint>
#include <string_view>

#include "core/EnumNames.h"
#include "core/EnumeratorsAnalyticEvents.h"
#include "core/EnumeratorsSound.h"
#include "core/EnumeratorsScene.h"
#include "core/EnumeratorsUI.h"

// The game's shared enumerations. Their numbers are written into saved and server texts, so they never change;
// each one's names, in value order, let texts carry a value by name as well.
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

#define TOLVEX_ITEM_TYPE_VALUES(X) \
  X(SHOES, 0)                      \
  X(CAR, 1)                        \
  X(WATCH, 2)                      \
  X(HOUSE, 3)                      \
  X(GIRLFRIEND, 4)
enum class ItemType : int32_t { TOLVEX_ITEM_TYPE_VALUES(TOLVEX_ENUM_VALUE) };

#define TOLVEX_CLIENT_STATUS_VALUES(X) \
  X(OPENED, 0)                         \
  X(UNAVALIABLE, 1)                    \
  X(CLOSED, 2)
enum class ClientStatus : int32_t { TOLVEX_CLIENT_STATUS_VALUES(TOLVEX_ENUM_VALUE) };

// A client's mood.
#define TOLVEX_CLIENT_MOD_VALUES(X) \
  X(NORMAL, 0)                      \
  X(SAD, 1)                         \
  X(HAPPY, 2)
enum class ClientMod : int32_t { TOLVEX_CLIENT_MOD_VALUES(TOLVEX_ENUM_VALUE) };

// Only the kinds from CLIENT_MESSAGE on have a list in the mailbox.
#define TOLVEX_GLOBAL_MESSAGE_TYPE_VALUES(X) \
  X(SYSTEM, 0)                               \
  X(SYSTEM_NOTIFICATION, 1)                  \
  X(DIRECT_MESSAGE, 2)                       \
  X(CLIENT_MESSAGE, 3)                       \
  X(VOICE_MESSAGE, 4)                        \
  X(TOURNAMENT_MESSAGE, 5)                   \
  X(CLAIM_MESSAGE, 6)                        \
  X(RTSTOCKS_MESSAGE, 7)
enum class GlobalMessageType : int32_t { TOLVEX_GLOBAL_MESSAGE_TYPE_VALUES(TOLVEX_ENUM_VALUE) };

// The game itself sets and tests only WAITING (unread) and VIEWED (read).
#define TOLVEX_GLOBAL_MESSAGE_STATUS_VALUES(X) \
  X(ACCEPTED, 0)                               \
  X(REJECTED, 1)                               \
  X(WAITING, 2)                                \
  X(UPDATED, 3)                                \
  X(VIEWED, 4)
enum class GlobalMessageStatus : int32_t { TOLVEX_GLOBAL_MESSAGE_STATUS_VALUES(TOLVEX_ENUM_VALUE) };

// The companies of the trade wheel; a simulated stock's number is its company.
#define TOLVEX_COMPANY_NAME_VALUES(X) \
  X(AIRLINES, 0)                      \
  X(BANK, 1)                          \
  X(COFFE, 2)                         \
  X(COLA, 3)                          \
  X(TUNA, 4)                          \
  X(MOTORS, 5)                        \
  X(OFFICE, 6)                        \
  X(OIL, 7)                           \
  X(SMOKES, 8)                        \
  X(TRAIN, 9)                         \
  X(TV, 10)
enum class CompanyName : int32_t { TOLVEX_COMPANY_NAME_VALUES(TOLVEX_ENUM_VALUE) };

// The trade wheel's bonuses; a wheel slot holds one of these numbers, or -1 when it is empty.
#define TOLVEX_BONUS_NAMES_VALUES(X) \
  X(FC, 0)                           \
  X(TolvexCash, 1)                   \
  X(Vials, 2)                        \
  X(FreeSpin, 3)
enum class BonusNames : int32_t { TOLVEX_BONUS_NAMES_VALUES(TOLVEX_ENUM_VALUE) };

#define TOLVEX_TOURNAMENT_PRIZE_TYPE_VALUES(X) \
  X(FC, 0)                                     \
  X(TolvexCash, 1)                             \
  X(Vials, 2)                                  \
  X(GiftCard, 3)
enum class TournamentPrizeType : int32_t { TOLVEX_TOURNAMENT_PRIZE_TYPE_VALUES(TOLVEX_ENUM_VALUE) };

enum class AdsType : int32_t { INTERSTITIAL = 0, REWARDED = 1 };

// Who asked for the last ad, and so what a watched video pays.
enum class AdsCaller : int32_t {
  BREAKING_NEWS = 0,
  CLIENT_RESET = 1,
  SHOP_FREEDOM_CREDIT = 2,
  VIAL_REFILL = 3,
  TRADE_WHEEL_5FC = 4,
  ROTATE_RULETTE = 5,
};

}  // namespace tolvex::Enumerators

TOLVEX_ENUM_NAMES(tolvex::Enumerators::ItemType, TOLVEX_ITEM_TYPE_VALUES)

TOLVEX_ENUM_NAMES(tolvex::Enumerators::ClientStatus, TOLVEX_CLIENT_STATUS_VALUES)

TOLVEX_ENUM_NAMES(tolvex::Enumerators::ClientMod, TOLVEX_CLIENT_MOD_VALUES)

TOLVEX_ENUM_NAMES(tolvex::Enumerators::GlobalMessageType, TOLVEX_GLOBAL_MESSAGE_TYPE_VALUES)

TOLVEX_ENUM_NAMES(tolvex::Enumerators::GlobalMessageStatus, TOLVEX_GLOBAL_MESSAGE_STATUS_VALUES)

TOLVEX_ENUM_NAMES(tolvex::Enumerators::CompanyName, TOLVEX_COMPANY_NAME_VALUES)

TOLVEX_ENUM_NAMES(tolvex::Enumerators::BonusNames, TOLVEX_BONUS_NAMES_VALUES)

TOLVEX_ENUM_NAMES(tolvex::Enumerators::TournamentPrizeType, TOLVEX_TOURNAMENT_PRIZE_TYPE_VALUES)
