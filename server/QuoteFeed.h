#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "ExchangeHours.h"
#include "player/RealTimeStock.h"

namespace tolvex::server {

// Simulated quotes of the game's real listed stocks: a seeded random walk that takes one step every `stepSeconds`
// while the exchange is open and stands still while it is closed. A quote's change is counted from the price it
// had when the trading day opened. The walk is kept in a file, so a restart goes on from where it stood.
class QuoteFeed {
 public:
  QuoteFeed(std::size_t symbols, uint32_t seed, int stepSeconds, const ExchangeHours& hours,
            std::filesystem::path file = {});

  // Takes the steps due by `now`; true when any quote moved.
  bool Advance(engine::DateTime now);
  std::vector<RealTimeStock> Quotes() const;
  // How many steps the walk has taken since it began.
  uint64_t Steps() const { return _steps; }

 private:
  void step();
  void load();
  void save() const;

  uint32_t _seed;
  int _stepSeconds;
  const ExchangeHours& _hours;
  std::filesystem::path _file;
  std::vector<float> _prices;
  std::vector<float> _dayOpen;
  uint64_t _steps = 0;
  // The time of the last step, and the trading day it belonged to.
  engine::DateTime _lastStep;
};

}  // namespace tolvex::server
