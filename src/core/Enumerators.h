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

enum class ItemType : int32_t { SHOES = 0, CAR = 1, WATCH = 2, HOUSE = 3, GIRLFRIEND = 4 };

enum class ClientStatus : int32_t { OPENED = 0, UNAVALIABLE = 1, CLOSED = 2 };

// A client's mood.
enum class ClientMod : int32_t { NORMAL = 0, SAD = 1, HAPPY = 2 };

// Only the kinds from CLIENT_MESSAGE on have a list in the mailbox.
enum class GlobalMessageType : int32_t {
  SYSTEM = 0,
  SYSTEM_NOTIFICATION = 1,
  DIRECT_MESSAGE = 2,
  CLIENT_MESSAGE = 3,
  VOICE_MESSAGE = 4,
  TOURNAMENT_MESSAGE = 5,
  CLAIM_MESSAGE = 6,
  RTSTOCKS_MESSAGE = 7,
};

// The game itself sets and tests only WAITING (unread) and VIEWED (read).
enum class GlobalMessageStatus : int32_t { ACCEPTED = 0, REJECTED = 1, WAITING = 2, UPDATED = 3, VIEWED = 4 };

// The companies of the trade wheel; a simulated stock's number is its company.
enum class CompanyName : int32_t {
  AIRLINES = 0,
  BANK = 1,
  COFFE = 2,
  COLA = 3,
  TUNA = 4,
  MOTORS = 5,
  OFFICE = 6,
  OIL = 7,
  SMOKES = 8,
  TRAIN = 9,
  TV = 10,
};

// The trade wheel's bonuses; a wheel slot holds one of these numbers, or -1 when it is empty.
enum class BonusNames : int32_t { FC = 0, TolvexCash = 1, Vials = 2, FreeSpin = 3 };

enum class TournamentPrizeType : int32_t { FC = 0, TolvexCash = 1, Vials = 2, GiftCard = 3 };

}  // namespace tolvex::Enumerators

template <>
struct tolvex::EnumNames<tolvex::Enumerators::ItemType> {
  static constexpr std::string_view names[] = {"SHOES", "CAR", "WATCH", "HOUSE", "GIRLFRIEND"};
};

template <>
struct tolvex::EnumNames<tolvex::Enumerators::ClientStatus> {
  static constexpr std::string_view names[] = {"OPENED", "UNAVALIABLE", "CLOSED"};
};

template <>
struct tolvex::EnumNames<tolvex::Enumerators::ClientMod> {
  static constexpr std::string_view names[] = {"NORMAL", "SAD", "HAPPY"};
};

template <>
struct tolvex::EnumNames<tolvex::Enumerators::GlobalMessageType> {
  static constexpr std::string_view names[] = {"SYSTEM",         "SYSTEM_NOTIFICATION", "DIRECT_MESSAGE",
                                               "CLIENT_MESSAGE", "VOICE_MESSAGE",       "TOURNAMENT_MESSAGE",
                                               "CLAIM_MESSAGE",  "RTSTOCKS_MESSAGE"};
};

template <>
struct tolvex::EnumNames<tolvex::Enumerators::GlobalMessageStatus> {
  static constexpr std::string_view names[] = {"ACCEPTED", "REJECTED", "WAITING", "UPDATED", "VIEWED"};
};

template <>
struct tolvex::EnumNames<tolvex::Enumerators::CompanyName> {
  static constexpr std::string_view names[] = {"AIRLINES", "BANK", "COFFE",  "COLA",  "TUNA", "MOTORS",
                                               "OFFICE",   "OIL",  "SMOKES", "TRAIN", "TV"};
};

template <>
struct tolvex::EnumNames<tolvex::Enumerators::BonusNames> {
  static constexpr std::string_view names[] = {"FC", "TolvexCash", "Vials", "FreeSpin"};
};

template <>
struct tolvex::EnumNames<tolvex::Enumerators::TournamentPrizeType> {
  static constexpr std::string_view names[] = {"FC", "TolvexCash", "Vials", "GiftCard"};
};
