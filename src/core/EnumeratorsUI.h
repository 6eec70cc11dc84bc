/*
 * Keeps the keys of the user interface screens in one macro list of name and number pairs, from
 * which both the enum type and its names are built. The list takes another macro as its parameter
 * X and applies it to each row, so a row added or renamed there reaches the enum and the names
 * together. The numbers are written out and run from 0 to 77 without gap or repeat, so the order
 * of the rows does not set the values.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "core/EnumNames.h"

namespace tolvex::Enumerators {

// The keys of the pages and popups. A state's UI set registers some of them; the rest name screens
// that no set builds.
#define TOLVEX_UIELEMENT_ENUM_VALUES(X)      \
  X(NONE, 0)                                 \
  X(PAGE_SERVER_CONTROL, 1)                  \
  X(POPUP_NEXT_SEASON, 2)                    \
  X(POPUP_TUTOR, 3)                          \
  X(POPUP_DAILY_I_F_C_SUMMARY, 4)            \
  X(PAGE_I_F_C, 5)                           \
  X(POPUP_SAVE_DATA, 6)                      \
  X(POPUP_DAILY_CHALLENGE_WON, 7)            \
  X(POPUP_DAILY_CHALLENGES, 8)               \
  X(POPUP_DISCORD, 9)                        \
  X(POPUP_ANOTHER_GAME_DOWNLOAD, 10)         \
  X(POPUP_BREAK_NEWS_NOW, 11)                \
  X(POPUP_FREE_F_C, 12)                      \
  X(POPUP_LEGEND_LEVEL_UP_CELEBRATION, 13)   \
  X(POPUP_HALTED_TRADING, 14)                \
  X(PAGE_LEGENDS, 15)                        \
  X(POPUP_TUTORIAL_S_H_R, 16)                \
  X(POPUP_NO_VIDEO_AVALIABLE, 17)            \
  X(POPUP_CANT_SPIN_NOW, 18)                 \
  X(POPUP_CONTEST_RESULT, 19)                \
  X(PAGE_MESSAGES, 20)                       \
  X(POPUP_RATE_ANDROID, 21)                  \
  X(POPUP_RULES, 22)                         \
  X(POPUP_CLIENT_MESSAGE, 23)                \
  X(POPUP_INVESTING_ALL, 24)                 \
  X(POPUP_BONUS_ITEM, 25)                    \
  X(POPUP_NICE_INVESTING, 26)                \
  X(PAGE_TRADE_WHEEL, 27)                    \
  X(POPUP_NEW_CLIENT_OPENED, 28)             \
  X(POPUP_CLIENT_INFO_MESSAGE, 29)           \
  X(POPUP_NEXT_VANITY_ITEM, 30)              \
  X(POPUP_HOW_TO_INVEST, 31)                 \
  X(POPUP_INSTANT_REOPEN, 32)                \
  X(POPUP_VIAL_REFILL, 33)                   \
  X(POPUP_STORE, 34)                         \
  X(POPUP_CLIENT_INFO, 35)                   \
  X(POPUP_NEWS, 36)                          \
  X(POPUP_SELECT_ACCOUNT, 37)                \
  X(POPUP_TRADE_STOCKS, 38)                  \
  X(POPUP_PERSONAL_TRADE_CONFIRM, 39)        \
  X(POPUP_PRESTIGE_TIME, 40)                 \
  X(POPUP_PERSONAL_TRADE_BUY_SELL, 41)       \
  X(POPUP_PERSONAL_TRADE_BUY, 42)            \
  X(POPUP_PERSONAL_TRADE_SELL, 43)           \
  X(POPUP_PERSONAL_TRADE_NEXT_BUY_SELL, 44)  \
  X(POPUP_ITEM_INFO, 45)                     \
  X(PAGE_START_LOADING, 46)                  \
  X(PAGE_LOADING, 47)                        \
  X(PAGE_TUTORIAL, 48)                       \
  X(PAGE_MAIN_MENU, 49)                      \
  X(PAGE_PERSONAL_TRADE, 50)                 \
  X(POPUP_MAIN, 51)                          \
  X(POPUP_PRIZE_LIST, 52)                    \
  X(POPUP_CURRENT_STANDINGS, 53)             \
  X(POPUP_MY_STOCKS_STANDINGS, 54)           \
  X(POPUP_ANOTHER_GAME_STARTED, 55)          \
  X(POPUP_LOGIN, 56)                         \
  X(POPUP_DATACHANGED, 57)                   \
  X(POPUP_CHANGE_NAME, 58)                   \
  X(POPUP_LANGUAGE, 59)                      \
  X(POPUP_NAME_TAKEN, 60)                    \
  X(POPUP_NEWOLD_DEVICE, 61)                 \
  X(POPUP_ARE_YOU_SURE, 62)                  \
  X(POPUP_WAIT, 63)                          \
  X(POPUP_NOINTERNET, 64)                    \
  X(POPUP_CODE, 65)                          \
  X(POPUP_FAIL_VERSION, 66)                  \
  X(POPUP_RETRIEVE_DATA, 67)                 \
  X(POPUP_MAIL, 68)                          \
  X(POPUP_SETTINGS, 69)                      \
  X(POPUP_TRILLIONAIRES_STANDINGS, 70)       \
  X(POPUP_TWENTY_FIVE_CROWN_COLLECT, 71)     \
  X(POPUP_WELCOME_TO_TRILLIONAIRES_CLUB, 72) \
  X(POPUP_SERVER_RESTART, 73)                \
  X(PAGE_ADMIN_MAIN, 74)                     \
  X(PAGE_EDIT_NEXT_TOURNAMENT, 75)           \
  X(PAGE_VIEW_CLAIMED_MESSAGES, 76)          \
  X(PAGE_EDIT_PLAYER, 77)
// Expanding the list with TOLVEX_ENUM_VALUE gives the enumerators, held in a signed 32-bit
// integer. NONE is 0, so a value-initialized key equals NONE. Pages and popups are mixed in a
// single number range: 1 is PAGE_SERVER_CONTROL, 2 is POPUP_NEXT_SEASON and 5 is PAGE_I_F_C, so a
// range test on the number cannot tell the two kinds apart. A new row needs an unused number,
// since C++ accepts two enumerators of equal value, and every row but the last needs its trailing
// backslash.
enum class UIElementEnum : int32_t { TOLVEX_UIELEMENT_ENUM_VALUES(TOLVEX_ENUM_VALUE) };

}  // namespace tolvex::Enumerators

// Walks the same list a second time, after the namespace has closed, which is why the enum is
// given by its full name. The word in a row is the identifier itself, so renaming a row also
// breaks each use of the old enumerator.
TOLVEX_ENUM_NAMES(tolvex::Enumerators::UIElementEnum, TOLVEX_UIELEMENT_ENUM_VALUES)
