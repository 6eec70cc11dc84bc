#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/TimeSpan.h"

namespace tolvex {

// The player name rules and reserved names, the tutorial movies, the store's price labels, the starting values of
// a player record made offline, the vial limits and a few delays. Never changed after loading.
class PlayerDefaults {
 public:
  PlayerDefaults() = default;
  // Reads the bot nicknames from content/bot_names.txt under the assets folder.
  static PlayerDefaults Load(const std::filesystem::path& assetsDir = TOLVEX_ASSETS_DIR);

  // The characters a player name may not hold (UTF-8): punctuation, then every separator the game's texts use.
  std::string deprecatedChars =
      "+=*/|\\$;:{}[],"
      "\u2600\u262D\u2622\u2764\u2602\u262F\u265E\u266B\u260E\u07F7"  // the serializer's ten levels
      "\u256B\u2569"                                                  // reserved
      "\u252C\u253C"                                                  // change-action parameters and name
      "\u25B2\u25BC"                                                  // message type and parameters
      "\u25BA";                                                       // reserved
  // Searched anywhere in a name: it needs one character of the first class and one ASCII letter or digit.
  std::string allowedNamesChars = "[a-zA-Z0-9 _-]";
  std::string allowedAdditionalNamesChars = "[a-zA-Z0-9]";
  // Names that count as taken; compared exactly, case-sensitive.
  std::vector<std::string> botNames;

  std::array<std::string, 4> videos = {"earn_tolvex_tutorial.mp4", "my_Stocks_tolvex_tutorial1.mp4",
                                       "net_worth_tolvex_tutorial.mp4", "ifc_tolvex_tut.mp4"};
  // By store panel: the five currency packs, then the pack that removes the ads.
  std::array<std::string, 6> purchasesDefaultPricesTexts = {"$ .99", "$4.99", "$9.99", "$19.99", "$99.99", "$1.99"};

  uint64_t defaultFC = 25;
  uint64_t defaultTolvexCash = 2'000;
  uint64_t defaultContestCash = 100'000;
  uint64_t addEachDayContestCash = 10'000;
  uint32_t defaultContestSpins = 5;
  uint32_t maxVials = 10;

  engine::TimeSpan vialRefilTimeSpan{0, 3, 0};
  engine::TimeSpan vialADTimeSpan{1, 0, 0};
  int64_t RePermissionPopUpMilliseconds = 259'200'000;

  // Points of a gold, a silver and a bronze belt.
  std::array<int32_t, 3> beltPTS = {7, 5, 2};
};

}  // namespace tolvex
