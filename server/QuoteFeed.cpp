#include "QuoteFeed.h"

#include <algorithm>
#include <fstream>

#include "engine/Log.h"

namespace tolvex::server {

namespace {

// The most steps one call takes, so a server started long after its file was written does not stall.
constexpr uint64_t kMostStepsAtOnce = 2000;
// A price never walks below this many dollars.
constexpr float kLowestPrice = 1.0f;

// A well-mixed 64-bit value of its inputs: the walk's steps depend only on the seed, the symbol and the step.
uint64_t mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// A number in [0, 1) drawn for (seed, symbol, n).
double draw(uint32_t seed, std::size_t symbol, uint64_t n) {
  const uint64_t bits = mix(mix(mix(seed) ^ symbol) ^ n);
  return static_cast<double>(bits >> 11) / static_cast<double>(1ULL << 53);
}

}  // namespace

QuoteFeed::QuoteFeed(std::size_t symbols, uint32_t seed, int stepSeconds, const ExchangeHours& hours,
                     std::filesystem::path file)
    : _seed(seed), _stepSeconds(std::max(1, stepSeconds)), _hours(hours), _file(std::move(file)) {
  // Opening prices between $20 and $220, whole cents.
  for (std::size_t i = 0; i < symbols; ++i)
    _prices.push_back(static_cast<float>(static_cast<int>(2000 + draw(_seed, i, UINT64_MAX) * 20000)) / 100.0f);
  _dayOpen = _prices;
  if (!_file.empty()) load();
}

void QuoteFeed::step() {
  ++_steps;
  for (std::size_t i = 0; i < _prices.size(); ++i) {
    // Up or down by at most half a per cent, rounded to whole cents.
    const double move = (draw(_seed, i, _steps) - 0.5) * 0.01;
    const double next = std::max<double>(kLowestPrice, _prices[i] * (1.0 + move));
    _prices[i] = static_cast<float>(static_cast<int64_t>(next * 100.0 + 0.5)) / 100.0f;
  }
}

bool QuoteFeed::Advance(engine::DateTime now) {
  if (!_hours.IsOpen(now)) return false;
  const engine::DateTime open = _hours.OpenOf(now);
  // A new trading day counts its changes from where the last one closed.
  if (_lastStep < open) {
    _dayOpen = _prices;
    _lastStep = open;
  }
  // A clock set back (a test's server started again at its fixed time) waits until it has caught up.
  if (now < _lastStep) return false;
  const auto due = static_cast<uint64_t>((now - _lastStep).TotalSeconds() / _stepSeconds);
  if (due == 0) return false;
  for (uint64_t i = 0; i < std::min(due, kMostStepsAtOnce); ++i) step();
  _lastStep = _lastStep.AddSeconds(static_cast<double>(due) * _stepSeconds);
  if (!_file.empty()) save();
  return true;
}

std::vector<RealTimeStock> QuoteFeed::Quotes() const {
  std::vector<RealTimeStock> quotes(_prices.size());
  for (std::size_t i = 0; i < _prices.size(); ++i) {
    quotes[i].price = _prices[i];
    quotes[i].chance = _dayOpen[i] > 0 ? (_prices[i] - _dayOpen[i]) * 100.0f / _dayOpen[i] : 0.0f;
  }
  return quotes;
}

// The file: the step count, the last step's ticks, then each symbol's price and day-open price.
void QuoteFeed::load() {
  std::ifstream in(_file);
  if (!in) return;
  uint64_t steps = 0;
  int64_t last = 0;
  std::vector<float> prices(_prices.size()), open(_prices.size());
  bool whole = static_cast<bool>(in >> steps >> last);
  for (std::size_t i = 0; whole && i < prices.size(); ++i) whole = static_cast<bool>(in >> prices[i] >> open[i]);
  if (!whole) {
    engine::Log::Warning("Server: the quote file does not read; the quotes start again");
    return;
  }
  _steps = steps;
  _lastStep = engine::DateTime(last);
  _prices = std::move(prices);
  _dayOpen = std::move(open);
}

void QuoteFeed::save() const {
  const std::filesystem::path next = _file.string() + ".new";
  {
    std::ofstream out(next, std::ios::trunc);
    out.precision(9);
    out << _steps << ' ' << _lastStep.Ticks() << '\n';
    for (std::size_t i = 0; i < _prices.size(); ++i) out << _prices[i] << ' ' << _dayOpen[i] << '\n';
    if (!out.flush()) {
      engine::Log::Error("Server: the quotes could not be written");
      return;
    }
  }
  std::error_code error;
  std::filesystem::rename(next, _file, error);
  if (error) engine::Log::Error("Server: the quotes could not be written: " + error.message());
}

}  // namespace tolvex::server
