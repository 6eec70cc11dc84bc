/*
 * Turns lists of X(name, number) entries into the sound enumerations and into the texts that name
 * their values. Each list is expanded several times with a different helper macro: once for the
 * enumerators, once for the name table and once for the numbers, which are checked while
 * compiling. The name table is a specialisation of EnumNames, and through it EnumName finds a text
 * by a value's number and EnumFromName finds a value by its text. The three short lists use the
 * shared macros of core/EnumNames.h, while the long effect list has its own helpers and a check
 * that also fixes its length.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/EnumNames.h"

// The codes of the game's music tracks and sound effects. A clip belongs to the code whose name
// it bears, letter for letter, so the names are those of the clip assets; the numbers matter too,
// since the voice-line sets are built from ranges of them.
namespace tolvex::Enumerators {

// A new track goes at the end with number 4, since the numbering check accepts only 0, 1, 2 and so
// on in list order. None is an ordinary entry: EnumFromName<MusicCode>("None") returns a filled
// optional holding value 0, whereas a text that matches no entry returns an empty optional. A
// caller that treats the two alike has to test for both. The comparison is case-sensitive, so
// "office_test" does not find Office_Test.
#define TOLVEX_MUSIC_CODE_VALUES(X) \
  X(None, 0)                        \
  X(vantor_maintheme_01, 1)         \
  X(InGame_Office_Extended1, 2)     \
  X(Office_Test, 3)
// The fixed int32_t type lets a number from outside be cast to MusicCode even when no entry has
// it. EnumName copes with such values: 3 gives "Office_Test", while 4 lies past the four names and
// -1 is caught by the sign test, so both give no name. Because the enumeration is scoped, its None
// does not clash with the None of SFXCode.
enum class MusicCode : int32_t { TOLVEX_MUSIC_CODE_VALUES(TOLVEX_ENUM_VALUE) };

// The kind of a play.
#define TOLVEX_SOUNDS_TYPE_VALUES(X) \
  X(SFX, 0)                          \
  X(Music, 1)
// SFX has number 0, so a value-initialised SoundsType{} means an effect and not music. Putting
// another entry first would change that default as well as the numbers of both existing kinds.
enum class SoundsType : int32_t { TOLVEX_SOUNDS_TYPE_VALUES(TOLVEX_ENUM_VALUE) };

// These are consecutive numbers and not bit flags, so a value holds exactly one state. Combining
// them with a bitwise or gives a different state: LOOP (1) with FADE_IN (2) makes 3, which is
// FADE_OUT. A sound that should loop and fade at once needs an entry of its own or a second
// variable.
#define TOLVEX_SOUND_STATE_VALUES(X) \
  X(NONE, 0)                         \
  X(LOOP, 1)                         \
  X(FADE_IN, 2)                      \
  X(FADE_OUT, 3)
// The zero entry is spelled NONE here but None in the music and effect codes, and the spelling
// counts when a value is read from text: EnumFromName<SoundState>("NONE") gives value 0, while
// "None" gives nothing.
enum class SoundState : int32_t { TOLVEX_SOUND_STATE_VALUES(TOLVEX_ENUM_VALUE) };

// Every effect as (name, number). 1 to 262 are the clients' own voice lines: six kinds (Email,
// VoiceMail, Large_Net_Gain, Large_Net_Loss, Med_Net_Gain, Med_Net_Loss), within each kind the
// clients Bob, Margaret, Dave, DrBarry and Lyle; 263 to 303 are the lines any client may say.
// One list feeds both the enumeration and its names, so the two cannot drift apart.
#define TOLVEX_SFX_CODES(X)                \
  X(None, 0)                               \
  X(Bob_Email_0, 1)                        \
  X(Bob_Email_1, 2)                        \
  X(Bob_Email_2, 3)                        \
  X(Bob_Email_3, 4)                        \
  X(Bob_Email_4, 5)                        \
  X(Margaret_Email_0, 6)                   \
  X(Margaret_Email_1, 7)                   \
  X(Margaret_Email_2, 8)                   \
  X(Margaret_Email_3, 9)                   \
  X(Margaret_Email_4, 10)                  \
  X(Dave_Email_0, 11)                      \
  X(Dave_Email_1, 12)                      \
  X(Dave_Email_2, 13)                      \
  X(Dave_Email_3, 14)                      \
  X(Dave_Email_4, 15)                      \
  X(Dave_Email_5, 16)                      \
  X(DrBarry_Email_0, 17)                   \
  X(DrBarry_Email_1, 18)                   \
  X(DrBarry_Email_2, 19)                   \
  X(DrBarry_Email_3, 20)                   \
  X(Lyle_Email_0, 21)                      \
  X(Lyle_Email_1, 22)                      \
  X(Lyle_Email_2, 23)                      \
  X(Lyle_Email_3, 24)                      \
  X(Lyle_Email_4, 25)                      \
  X(Lyle_Email_5, 26)                      \
  X(Bob_VoiceMail_0, 27)                   \
  X(Bob_VoiceMail_1, 28)                   \
  X(Bob_VoiceMail_2, 29)                   \
  X(Bob_VoiceMail_3, 30)                   \
  X(Bob_VoiceMail_4, 31)                   \
  X(Bob_VoiceMail_5, 32)                   \
  X(Margaret_VoiceMail_0, 33)              \
  X(Margaret_VoiceMail_1, 34)              \
  X(Margaret_VoiceMail_2, 35)              \
  X(Margaret_VoiceMail_3, 36)              \
  X(Margaret_VoiceMail_4, 37)              \
  X(Dave_VoiceMail_0, 38)                  \
  X(Dave_VoiceMail_1, 39)                  \
  X(Dave_VoiceMail_2, 40)                  \
  X(Dave_VoiceMail_3, 41)                  \
  X(Dave_VoiceMail_4, 42)                  \
  X(DrBarry_VoiceMail_0, 43)               \
  X(DrBarry_VoiceMail_1, 44)               \
  X(DrBarry_VoiceMail_2, 45)               \
  X(DrBarry_VoiceMail_3, 46)               \
  X(Lyle_VoiceMail_0, 47)                  \
  X(Lyle_VoiceMail_1, 48)                  \
  X(Lyle_VoiceMail_2, 49)                  \
  X(Lyle_VoiceMail_3, 50)                  \
  X(Lyle_VoiceMail_4, 51)                  \
  X(Lyle_VoiceMail_5, 52)                  \
  X(Lyle_VoiceMail_6, 53)                  \
  X(Bob_Large_Net_Gain_0, 54)              \
  X(Bob_Large_Net_Gain_1, 55)              \
  X(Bob_Large_Net_Gain_2, 56)              \
  X(Bob_Large_Net_Gain_3, 57)              \
  X(Bob_Large_Net_Gain_4, 58)              \
  X(Bob_Large_Net_Gain_5, 59)              \
  X(Bob_Large_Net_Gain_6, 60)              \
  X(Bob_Large_Net_Gain_7, 61)              \
  X(Bob_Large_Net_Gain_8, 62)              \
  X(Bob_Large_Net_Gain_9, 63)              \
  X(Bob_Large_Net_Gain_10, 64)             \
  X(Margaret_Large_Net_Gain_0, 65)         \
  X(Margaret_Large_Net_Gain_1, 66)         \
  X(Margaret_Large_Net_Gain_2, 67)         \
  X(Margaret_Large_Net_Gain_3, 68)         \
  X(Margaret_Large_Net_Gain_4, 69)         \
  X(Margaret_Large_Net_Gain_5, 70)         \
  X(Margaret_Large_Net_Gain_6, 71)         \
  X(Margaret_Large_Net_Gain_7, 72)         \
  X(Margaret_Large_Net_Gain_8, 73)         \
  X(Margaret_Large_Net_Gain_9, 74)         \
  X(Margaret_Large_Net_Gain_10, 75)        \
  X(Dave_Large_Net_Gain_0, 76)             \
  X(Dave_Large_Net_Gain_1, 77)             \
  X(Dave_Large_Net_Gain_2, 78)             \
  X(Dave_Large_Net_Gain_3, 79)             \
  X(Dave_Large_Net_Gain_4, 80)             \
  X(Dave_Large_Net_Gain_5, 81)             \
  X(Dave_Large_Net_Gain_6, 82)             \
  X(Dave_Large_Net_Gain_7, 83)             \
  X(Dave_Large_Net_Gain_8, 84)             \
  X(Dave_Large_Net_Gain_9, 85)             \
  X(Dave_Large_Net_Gain_10, 86)            \
  X(Dave_Large_Net_Gain_11, 87)            \
  X(DrBarry_Large_Net_Gain_0, 88)          \
  X(DrBarry_Large_Net_Gain_1, 89)          \
  X(DrBarry_Large_Net_Gain_2, 90)          \
  X(DrBarry_Large_Net_Gain_3, 91)          \
  X(DrBarry_Large_Net_Gain_4, 92)          \
  X(DrBarry_Large_Net_Gain_5, 93)          \
  X(Lyle_Large_Net_Gain_0, 94)             \
  X(Lyle_Large_Net_Gain_1, 95)             \
  X(Lyle_Large_Net_Gain_2, 96)             \
  X(Lyle_Large_Net_Gain_3, 97)             \
  X(Lyle_Large_Net_Gain_4, 98)             \
  X(Lyle_Large_Net_Gain_5, 99)             \
  X(Lyle_Large_Net_Gain_6, 100)            \
  X(Lyle_Large_Net_Gain_7, 101)            \
  X(Lyle_Large_Net_Gain_8, 102)            \
  X(Lyle_Large_Net_Gain_9, 103)            \
  X(Lyle_Large_Net_Gain_10, 104)           \
  X(Lyle_Large_Net_Gain_11, 105)           \
  X(Lyle_Large_Net_Gain_12, 106)           \
  X(Lyle_Large_Net_Gain_13, 107)           \
  X(Lyle_Large_Net_Gain_14, 108)           \
  X(Bob_Large_Net_Loss_0, 109)             \
  X(Bob_Large_Net_Loss_1, 110)             \
  X(Bob_Large_Net_Loss_2, 111)             \
  X(Bob_Large_Net_Loss_3, 112)             \
  X(Bob_Large_Net_Loss_4, 113)             \
  X(Bob_Large_Net_Loss_5, 114)             \
  X(Bob_Large_Net_Loss_6, 115)             \
  X(Bob_Large_Net_Loss_7, 116)             \
  X(Bob_Large_Net_Loss_8, 117)             \
  X(Bob_Large_Net_Loss_9, 118)             \
  X(Bob_Large_Net_Loss_10, 119)            \
  X(Bob_Large_Net_Loss_11, 120)            \
  X(Margaret_Large_Net_Loss_0, 121)        \
  X(Margaret_Large_Net_Loss_1, 122)        \
  X(Margaret_Large_Net_Loss_2, 123)        \
  X(Margaret_Large_Net_Loss_3, 124)        \
  X(Margaret_Large_Net_Loss_4, 125)        \
  X(Margaret_Large_Net_Loss_5, 126)        \
  X(Margaret_Large_Net_Loss_6, 127)        \
  X(Margaret_Large_Net_Loss_7, 128)        \
  X(Margaret_Large_Net_Loss_8, 129)        \
  X(Margaret_Large_Net_Loss_9, 130)        \
  X(Margaret_Large_Net_Loss_10, 131)       \
  X(Margaret_Large_Net_Loss_11, 132)       \
  X(Margaret_Large_Net_Loss_12, 133)       \
  X(Margaret_Large_Net_Loss_13, 134)       \
  X(Dave_Large_Net_Loss_0, 135)            \
  X(Dave_Large_Net_Loss_1, 136)            \
  X(Dave_Large_Net_Loss_2, 137)            \
  X(Dave_Large_Net_Loss_3, 138)            \
  X(Dave_Large_Net_Loss_4, 139)            \
  X(Dave_Large_Net_Loss_5, 140)            \
  X(Dave_Large_Net_Loss_6, 141)            \
  X(Dave_Large_Net_Loss_7, 142)            \
  X(Dave_Large_Net_Loss_8, 143)            \
  X(Dave_Large_Net_Loss_9, 144)            \
  X(DrBarry_Large_Net_Loss_0, 145)         \
  X(DrBarry_Large_Net_Loss_1, 146)         \
  X(DrBarry_Large_Net_Loss_2, 147)         \
  X(DrBarry_Large_Net_Loss_3, 148)         \
  X(DrBarry_Large_Net_Loss_4, 149)         \
  X(DrBarry_Large_Net_Loss_5, 150)         \
  X(DrBarry_Large_Net_Loss_6, 151)         \
  X(DrBarry_Large_Net_Loss_7, 152)         \
  X(DrBarry_Large_Net_Loss_8, 153)         \
  X(DrBarry_Large_Net_Loss_9, 154)         \
  X(Lyle_Large_Net_Loss_0, 155)            \
  X(Lyle_Large_Net_Loss_1, 156)            \
  X(Lyle_Large_Net_Loss_2, 157)            \
  X(Lyle_Large_Net_Loss_3, 158)            \
  X(Lyle_Large_Net_Loss_4, 159)            \
  X(Lyle_Large_Net_Loss_5, 160)            \
  X(Lyle_Large_Net_Loss_6, 161)            \
  X(Lyle_Large_Net_Loss_7, 162)            \
  X(Lyle_Large_Net_Loss_8, 163)            \
  X(Lyle_Large_Net_Loss_9, 164)            \
  X(Lyle_Large_Net_Loss_10, 165)           \
  X(Bob_Med_Net_Gain_0, 166)               \
  X(Bob_Med_Net_Gain_1, 167)               \
  X(Bob_Med_Net_Gain_2, 168)               \
  X(Bob_Med_Net_Gain_3, 169)               \
  X(Bob_Med_Net_Gain_4, 170)               \
  X(Bob_Med_Net_Gain_5, 171)               \
  X(Bob_Med_Net_Gain_6, 172)               \
  X(Bob_Med_Net_Gain_7, 173)               \
  X(Bob_Med_Net_Gain_8, 174)               \
  X(Bob_Med_Net_Gain_9, 175)               \
  X(Margaret_Med_Net_Gain_0, 176)          \
  X(Margaret_Med_Net_Gain_1, 177)          \
  X(Margaret_Med_Net_Gain_2, 178)          \
  X(Margaret_Med_Net_Gain_3, 179)          \
  X(Margaret_Med_Net_Gain_4, 180)          \
  X(Margaret_Med_Net_Gain_5, 181)          \
  X(Margaret_Med_Net_Gain_6, 182)          \
  X(Margaret_Med_Net_Gain_7, 183)          \
  X(Margaret_Med_Net_Gain_8, 184)          \
  X(Margaret_Med_Net_Gain_9, 185)          \
  X(Dave_Med_Net_Gain_0, 186)              \
  X(Dave_Med_Net_Gain_1, 187)              \
  X(Dave_Med_Net_Gain_2, 188)              \
  X(Dave_Med_Net_Gain_3, 189)              \
  X(Dave_Med_Net_Gain_4, 190)              \
  X(Dave_Med_Net_Gain_5, 191)              \
  X(Dave_Med_Net_Gain_6, 192)              \
  X(Dave_Med_Net_Gain_7, 193)              \
  X(Dave_Med_Net_Gain_8, 194)              \
  X(Dave_Med_Net_Gain_9, 195)              \
  X(Dave_Med_Net_Gain_10, 196)             \
  X(Dave_Med_Net_Gain_11, 197)             \
  X(DrBarry_Med_Net_Gain_0, 198)           \
  X(DrBarry_Med_Net_Gain_1, 199)           \
  X(DrBarry_Med_Net_Gain_2, 200)           \
  X(DrBarry_Med_Net_Gain_3, 201)           \
  X(DrBarry_Med_Net_Gain_4, 202)           \
  X(Lyle_Med_Net_Gain_0, 203)              \
  X(Lyle_Med_Net_Gain_1, 204)              \
  X(Lyle_Med_Net_Gain_2, 205)              \
  X(Lyle_Med_Net_Gain_3, 206)              \
  X(Lyle_Med_Net_Gain_4, 207)              \
  X(Lyle_Med_Net_Gain_5, 208)              \
  X(Lyle_Med_Net_Gain_6, 209)              \
  X(Lyle_Med_Net_Gain_7, 210)              \
  X(Lyle_Med_Net_Gain_8, 211)              \
  X(Lyle_Med_Net_Gain_9, 212)              \
  X(Bob_Med_Net_Loss_0, 213)               \
  X(Bob_Med_Net_Loss_1, 214)               \
  X(Bob_Med_Net_Loss_2, 215)               \
  X(Bob_Med_Net_Loss_3, 216)               \
  X(Bob_Med_Net_Loss_4, 217)               \
  X(Bob_Med_Net_Loss_5, 218)               \
  X(Bob_Med_Net_Loss_6, 219)               \
  X(Bob_Med_Net_Loss_7, 220)               \
  X(Bob_Med_Net_Loss_8, 221)               \
  X(Bob_Med_Net_Loss_9, 222)               \
  X(Margaret_Med_Net_Loss_0, 223)          \
  X(Margaret_Med_Net_Loss_1, 224)          \
  X(Margaret_Med_Net_Loss_2, 225)          \
  X(Margaret_Med_Net_Loss_3, 226)          \
  X(Margaret_Med_Net_Loss_4, 227)          \
  X(Margaret_Med_Net_Loss_5, 228)          \
  X(Margaret_Med_Net_Loss_6, 229)          \
  X(Margaret_Med_Net_Loss_7, 230)          \
  X(Margaret_Med_Net_Loss_8, 231)          \
  X(Margaret_Med_Net_Loss_9, 232)          \
  X(Dave_Med_Net_Loss_0, 233)              \
  X(Dave_Med_Net_Loss_1, 234)              \
  X(Dave_Med_Net_Loss_2, 235)              \
  X(Dave_Med_Net_Loss_3, 236)              \
  X(Dave_Med_Net_Loss_4, 237)              \
  X(Dave_Med_Net_Loss_5, 238)              \
  X(Dave_Med_Net_Loss_6, 239)              \
  X(Dave_Med_Net_Loss_7, 240)              \
  X(Dave_Med_Net_Loss_8, 241)              \
  X(DrBarry_Med_Net_Loss_0, 242)           \
  X(DrBarry_Med_Net_Loss_1, 243)           \
  X(DrBarry_Med_Net_Loss_2, 244)           \
  X(DrBarry_Med_Net_Loss_3, 245)           \
  X(DrBarry_Med_Net_Loss_4, 246)           \
  X(DrBarry_Med_Net_Loss_5, 247)           \
  X(DrBarry_Med_Net_Loss_6, 248)           \
  X(DrBarry_Med_Net_Loss_7, 249)           \
  X(DrBarry_Med_Net_Loss_8, 250)           \
  X(DrBarry_Med_Net_Loss_9, 251)           \
  X(Lyle_Med_Net_Loss_0, 252)              \
  X(Lyle_Med_Net_Loss_1, 253)              \
  X(Lyle_Med_Net_Loss_2, 254)              \
  X(Lyle_Med_Net_Loss_3, 255)              \
  X(Lyle_Med_Net_Loss_4, 256)              \
  X(Lyle_Med_Net_Loss_5, 257)              \
  X(Lyle_Med_Net_Loss_6, 258)              \
  X(Lyle_Med_Net_Loss_7, 259)              \
  X(Lyle_Med_Net_Loss_8, 260)              \
  X(Lyle_Med_Net_Loss_9, 261)              \
  X(Lyle_Med_Net_Loss_10, 262)             \
  X(Large_Net_Gain_0, 263)                 \
  X(Large_Net_Gain_1, 264)                 \
  X(Large_Net_Gain_2, 265)                 \
  X(Large_Net_Gain_3, 266)                 \
  X(Large_Net_Gain_4, 267)                 \
  X(Large_Net_Gain_5, 268)                 \
  X(Large_Net_Loss_0, 269)                 \
  X(Large_Net_Loss_1, 270)                 \
  X(Large_Net_Loss_2, 271)                 \
  X(Large_Net_Loss_3, 272)                 \
  X(Large_Net_Loss_4, 273)                 \
  X(Large_Net_Loss_5, 274)                 \
  X(Large_Net_Loss_6, 275)                 \
  X(Large_Net_Loss_7, 276)                 \
  X(Large_Net_Loss_8, 277)                 \
  X(Large_Net_Loss_9, 278)                 \
  X(Large_Net_Loss_10, 279)                \
  X(Med_Net_Gain_0, 280)                   \
  X(Med_Net_Gain_1, 281)                   \
  X(Med_Net_Gain_2, 282)                   \
  X(Med_Net_Gain_3, 283)                   \
  X(Med_Net_Gain_4, 284)                   \
  X(Med_Net_Gain_5, 285)                   \
  X(Med_Net_Gain_6, 286)                   \
  X(Med_Net_Loss_0, 287)                   \
  X(Med_Net_Loss_1, 288)                   \
  X(Med_Net_Loss_2, 289)                   \
  X(Med_Net_Loss_3, 290)                   \
  X(Med_Net_Loss_4, 291)                   \
  X(Med_Net_Loss_5, 292)                   \
  X(Med_Net_Loss_6, 293)                   \
  X(Med_Net_Loss_7, 294)                   \
  X(Med_Net_Loss_8, 295)                   \
  X(Med_Net_Loss_9, 296)                   \
  X(Med_Net_Loss_10, 297)                  \
  X(NewspaperDialouge_0, 298)              \
  X(NewspaperDialouge_1, 299)              \
  X(NewspaperDialouge_2, 300)              \
  X(NewspaperDialouge_3, 301)              \
  X(NewspaperDialouge_4, 302)              \
  X(NewspaperDialouge_5, 303)              \
  X(t24_32, 304)                           \
  X(t32_36, 305)                           \
  X(t36_38, 306)                           \
  X(t38_42, 307)                           \
  X(t53_61, 308)                           \
  X(Rising_Lower_Newspaper, 309)           \
  X(Wheel_Spin_0, 310)                     \
  X(Wheel_Spin_1, 311)                     \
  X(Wheel_Spin_2, 312)                     \
  X(Wheel_Spin_3, 313)                     \
  X(Wheel_Spin_4, 314)                     \
  X(Wheel_Spin_Ding, 315)                  \
  X(Wheel_Spin_Loop, 316)                  \
  X(Wheel_Spin_Loop_Slow, 317)             \
  X(TradeTapBonus, 318)                    \
  X(TradeTapClient, 319)                   \
  X(DoubleTolvex, 320)                     \
  X(TripleTolvex, 321)                     \
  X(UpgradeItem, 322)                      \
  X(Bonus_Item_Win, 323)                   \
  X(Car_Alone, 324)                        \
  X(Client_Chart_Fall_Large, 325)          \
  X(Client_Chart_Fall_Med, 326)            \
  X(Client_Chart_Fall_Short, 327)          \
  X(Client_Chart_Rising_Large, 328)        \
  X(Client_Chart_Rising_Med, 329)          \
  X(Client_Chart_Rising_Short, 330)        \
  X(collecting_tolvex_main, 331)           \
  X(Tolvex_per_hour_fall, 332)             \
  X(Tolvex_per_hour_rise, 333)             \
  X(Email_info_button, 334)                \
  X(Girlfriend_Alone, 335)                 \
  X(House_Alone, 336)                      \
  X(HUGE_Investment, 337)                  \
  X(HUGE_Investment_Loss, 338)             \
  X(Large_Investment, 339)                 \
  X(Large_Investment_Loss, 340)            \
  X(Med_Investment, 341)                   \
  X(Med_Investment_Loss, 342)              \
  X(Message_Screen_Newspaper_Button, 343)  \
  X(Net_Worth_Rising, 344)                 \
  X(Open_Client_Voicemail, 345)            \
  X(Open_Positive_Email, 346)              \
  X(Open_Voicemail_List, 347)              \
  X(Release_and_Spin_Start, 348)           \
  X(Rising_Newspaper, 349)                 \
  X(Shoes_Alone, 350)                      \
  X(Slider_sound, 351)                     \
  X(Small_Investment, 352)                 \
  X(Small_Investment_Loss, 353)            \
  X(Ticker_Scroll_Action_Button, 354)      \
  X(Trading_Stocks_Newspaper_Button, 355)  \
  X(UI_keyboard_press, 356)                \
  X(UI_Sound_1_V2, 357)                    \
  X(UI_Sound_5, 358)                       \
  X(Upgrade_Car, 359)                      \
  X(Upgrade_Girlfriend, 360)               \
  X(Upgrade_House, 361)                    \
  X(Upgrade_Shoes, 362)                    \
  X(Upgrade_Watch, 363)                    \
  X(vial_icon, 364)                        \
  X(Vial_Refill, 365)                      \
  X(Watch_Alone, 366)                      \
  X(Wheel_Stops_Spining_V2, 367)

// The lines of one client and kind sit in one unbroken run, so a line's number is the run's first
// number plus its suffix: Lyle_Large_Net_Gain_6 is 94 + 6 = 100. The runs differ in length, for
// example 5 emails for Bob, 6 for Dave and 4 for DrBarry, so the start of a run cannot be worked
// out by multiplying; it has to be taken from its _0 entry. The shared lines from 263 on follow
// the same pattern, but cover only the gain, loss and newspaper kinds, with no Email or VoiceMail
// run.
enum class SFXCode : int32_t {
// Does the same as TOLVEX_ENUM_VALUE, but exists only inside this enumeration, as it is undefined
// straight after use. The comma belongs to the macro because the list itself puts nothing between
// its entries.
#define TOLVEX_SFX_VALUE(name, number) name = number,
  // The list calls whatever macro it is given once for each entry, so X(Bob_Email_0, 1) turns into
  // "Bob_Email_0 = 1," and the whole line into 368 enumerators. The comma left after the last one
  // is allowed in an enumeration, and likewise in the braced arrays built from the same list
  // further down.
  TOLVEX_SFX_CODES(TOLVEX_SFX_VALUE)
#undef TOLVEX_SFX_VALUE
};

}  // namespace tolvex::Enumerators

// Stands after the namespace is closed, because EnumNames belongs to tolvex and can be specialised
// only from a namespace that encloses it. The list macro is passed by its bare name and applied
// twice inside: for SoundState this yields the names "NONE", "LOOP", "FADE_IN", "FADE_OUT" and the
// numbers 0, 1, 2, 3 for the check. The lists are still visible here, since macros take no notice
// of namespaces, but they must not be undefined above this point.
TOLVEX_ENUM_NAMES(tolvex::Enumerators::MusicCode, TOLVEX_MUSIC_CODE_VALUES)

TOLVEX_ENUM_NAMES(tolvex::Enumerators::SoundsType, TOLVEX_SOUNDS_TYPE_VALUES)

TOLVEX_ENUM_NAMES(tolvex::Enumerators::SoundState, TOLVEX_SOUND_STATE_VALUES)

template <>
struct tolvex::EnumNames<tolvex::Enumerators::SFXCode> {
// Drops the number and keeps the spelling as text, so X(t24_32, 304) adds "t24_32" to the table.
// Only the position of an entry ties its text to its value, which is why the numbers are checked
// separately below. Changing one letter of an entry changes the enumerator and the text together,
// and with them the clip that the code stands for.
#define TOLVEX_SFX_NAME(name, number) #name,
  // Having this member is what makes SFXCode a NamedEnum, the condition for calling EnumName and
  // EnumFromName with it. EnumName uses the number as an index, so Dave_VoiceMail_2 reads
  // names[40]; EnumFromName walks from the front and compares texts, so Wheel_Stops_Spining_V2 is
  // reached after 367 misses. The views point at string literals, so a returned name stays valid
  // for the whole run. A static constexpr member is implicitly inline, which lets several source
  // files include this header.
  static constexpr std::string_view names[] = {TOLVEX_SFX_CODES(TOLVEX_SFX_NAME)};
#undef TOLVEX_SFX_NAME
};

namespace tolvex::Enumerators::detail {

// The names are looked up by position, so the numbers must run 0, 1, 2, ... without a gap.
#define TOLVEX_SFX_NUMBER(name, number) number,
// C++ offers no plain way to walk through the enumerators of an enumeration, so the numbers are
// laid out once more as an array that the check can loop over. The element type matches the
// underlying type of SFXCode. Being inline, the array is one object for the whole program, however
// many source files include the header.
inline constexpr int32_t sfxNumbers[] = {TOLVEX_SFX_CODES(TOLVEX_SFX_NUMBER)};
#undef TOLVEX_SFX_NUMBER

// Must stay constexpr, since the static_assert below calls it while compiling. It does the work of
// EnumNumbersRunInOrder, which the short lists use, but reads the array directly and compares each
// number with its own index instead of a running counter.
constexpr bool SfxNumbersRunInOrder() {
  // The first entry out of place ends the loop: with numbers 0, 1, 3 the index 2 meets 3 and the
  // result is false. A repeated number fails the same way, as the second copy sits one place
  // further on. The cast keeps both sides of the comparison signed and loses nothing, because the
  // index goes no higher than 367.
  for (std::size_t i = 0; i < std::size(sfxNumbers); ++i)
    if (sfxNumbers[i] != static_cast<int32_t>(i)) return false;
  // Reached only when every number equals its position, which means that no number is missing or
  // used twice and that the highest is the length minus one.
  return true;
}
// The two conditions catch different edits. The order test finds gaps, repeats and swaps, but a
// list cut short at its end would still run in order; the length, 368 for the numbers 0 to 367,
// catches that. A new effect is therefore appended as number 368 and the length here raised to
// 369. Inserting one in the middle means renumbering everything after it: a sixth email for Bob at
// 6 would push Margaret_Email_0 to 7 and shift all later runs, along with any range that relies on
// them.
static_assert(std::size(sfxNumbers) == 368 && SfxNumbersRunInOrder());

}  // namespace tolvex::Enumerators::detail

#undef TOLVEX_SFX_CODES
