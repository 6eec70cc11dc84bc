/*
 * Defines the analytics events from one list, expanded once into the enumeration and again into
 * its name table and numbering check. EnumName and EnumFromName then go between a value and its
 * text by position in the list.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "core/EnumNames.h"

namespace tolvex::Enumerators {

// The game's analytics events; each is logged under its name, without parameters.
#define TOLVEX_ANALYTIC_EVENTS_VALUES(X)        \
  X(registration_complete, 0)                   \
  X(tutorial_complete, 1)                       \
  X(spin_wheel_first_time, 2)                   \
  X(spin_wheel_hundred_times, 3)                \
  X(spend_fc_to_refill_vials, 4)                \
  X(buy_first_stock, 5)                         \
  X(buy_ten_stocks, 6)                          \
  X(watched_video_to_instant_break_news, 7)     \
  X(watched_iap_video_for_free_FC, 8)           \
  X(watched_video_to_instant_open_client, 9)    \
  X(watched_video_to_instant_refill_vials, 10)  \
  X(upgrade_first_vanity_item, 11)              \
  X(upgrade_second_vanity_item, 12)             \
  X(upgrade_third_vanity_item, 13)              \
  X(upgrade_fourth_vanity_item, 14)             \
  X(upgrade_fifth_vanity_item, 15)              \
  X(upgrade_last_vanity_item, 16)               \
  X(tap_collect_tolvex_cash_icon_ten_times, 17) \
  X(open_five_client_messages, 18)              \
  X(open_ten_client_messages, 19)               \
  X(complete_first_client_bonus_one, 20)        \
  X(complete_first_client_bonus_two, 21)        \
  X(complete_tenth_client_bonus_one, 22)        \
  X(make_first_iap_purchase, 23)                \
  X(make_second_iap_purchase, 24)               \
  X(make_third_iap_purchase, 25)                \
  X(start_play_in_tournament, 26)
// X(buy_first_stock, 5) becomes buy_first_stock = 5 here and the text "buy_first_stock" in the
// name table, so renaming an entry also renames the event.
enum class AnalyticEvents : int32_t { TOLVEX_ANALYTIC_EVENTS_VALUES(TOLVEX_ENUM_VALUE) };

}  // namespace tolvex::Enumerators

// Placed at global scope because a specialisation of tolvex::EnumNames cannot be written inside
// the nested Enumerators namespace. The next event takes number 27; a gap, repeat or swap stops
// the build.
TOLVEX_ENUM_NAMES(tolvex::Enumerators::AnalyticEvents, TOLVEX_ANALYTIC_EVENTS_VALUES)
