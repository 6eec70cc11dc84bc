#pragma once

#include <cstdint>
#include <string_view>

#include "core/EnumNames.h"

namespace tolvex::Enumerators {

// The game's analytics events; each is logged under its name, without parameters.
enum class AnalyticEvents : int32_t {
  registration_complete = 0,
  tutorial_complete = 1,
  spin_wheel_first_time = 2,
  spin_wheel_hundred_times = 3,
  spend_fc_to_refill_vials = 4,
  buy_first_stock = 5,
  buy_ten_stocks = 6,
  watched_video_to_instant_break_news = 7,
  watched_iap_video_for_free_FC = 8,
  watched_video_to_instant_open_client = 9,
  watched_video_to_instant_refill_vials = 10,
  upgrade_first_vanity_item = 11,
  upgrade_second_vanity_item = 12,
  upgrade_third_vanity_item = 13,
  upgrade_fourth_vanity_item = 14,
  upgrade_fifth_vanity_item = 15,
  upgrade_last_vanity_item = 16,
  tap_collect_tolvex_cash_icon_ten_times = 17,
  open_five_client_messages = 18,
  open_ten_client_messages = 19,
  complete_first_client_bonus_one = 20,
  complete_first_client_bonus_two = 21,
  complete_tenth_client_bonus_one = 22,
  make_first_iap_purchase = 23,
  make_second_iap_purchase = 24,
  make_third_iap_purchase = 25,
  start_play_in_tournament = 26,
};

}  // namespace tolvex::Enumerators

template <>
struct tolvex::EnumNames<tolvex::Enumerators::AnalyticEvents> {
  static constexpr std::string_view names[] = {"registration_complete",
                                               "tutorial_complete",
                                               "spin_wheel_first_time",
                                               "spin_wheel_hundred_times",
                                               "spend_fc_to_refill_vials",
                                               "buy_first_stock",
                                               "buy_ten_stocks",
                                               "watched_video_to_instant_break_news",
                                               "watched_iap_video_for_free_FC",
                                               "watched_video_to_instant_open_client",
                                               "watched_video_to_instant_refill_vials",
                                               "upgrade_first_vanity_item",
                                               "upgrade_second_vanity_item",
                                               "upgrade_third_vanity_item",
                                               "upgrade_fourth_vanity_item",
                                               "upgrade_fifth_vanity_item",
                                               "upgrade_last_vanity_item",
                                               "tap_collect_tolvex_cash_icon_ten_times",
                                               "open_five_client_messages",
                                               "open_ten_client_messages",
                                               "complete_first_client_bonus_one",
                                               "complete_first_client_bonus_two",
                                               "complete_tenth_client_bonus_one",
                                               "make_first_iap_purchase",
                                               "make_second_iap_purchase",
                                               "make_third_iap_purchase",
                                               "start_play_in_tournament"};
};
