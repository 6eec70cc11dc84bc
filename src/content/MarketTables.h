#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/TimeSpan.h"

namespace tolvex {

// The data of the two stock markets: the news texts and price limits of the simulated market and the fixed order
// of the real stocks. Never changed after loading.
class MarketTables {
 public:
  static constexpr size_t GoodNewsCount = 30;
  static constexpr size_t BadNewsCount = 33;

  MarketTables() = default;
  // Reads the news from content/news.yaml under the assets folder.
  static MarketTables Load(const std::filesystem::path& assetsDir = TOLVEX_ASSETS_DIR);

  // Headline and story at one index belong together.
  std::vector<std::string> goodNewsHeadLine;
  std::vector<std::string> goodNewsStory;
  std::vector<std::string> badNewsHeadLine;
  std::vector<std::string> badNewsStory;

  int32_t minStockPrice = 5;
  int32_t maxStockPrice = 270;
  int32_t minStockMinutes = 5;
  int32_t maxStockMinutes = 20;
  int32_t minStockPercents = 3;
  int32_t maxStockPercents = 15;
  engine::TimeSpan stockStep{0, 0, 1};
  engine::TimeSpan newsCooldown{0, 60, 0};
  // The fortune at which personal trading halts and a crown can be collected.
  uint64_t haltedTradingValue = 100'000'000'000ULL;

  // A real stock's number is its position here; the server's quotes and the player's holdings use this order.
  std::array<std::string, 30> tradeKey = {"mmm", "axp", "aapl", "ba",   "cat", "cvx",  "csco", "ko",  "dis", "dow",
                                          "xom", "ge",  "gs",   "hd",   "ibm", "intc", "jnj",  "jpm", "mcd", "mrk",
                                          "msft", "nke", "pfe", "pg",  "trv", "utx",  "unh",  "vz",  "v",   "wmt"};
};

}  // namespace tolvex
