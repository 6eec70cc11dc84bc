/*
 * Turns a YAML map into checked settings and supplies the defaults for what the map leaves out.
 * Load parses a file and hands its root to Read, which starts from a default ServerSettings and
 * overwrites only the keys it finds. A bad value throws, so a caller gets either complete settings
 * or none. Errors of the YAML library leave as std::runtime_error, so that callers need not know
 * the library.
 */
#include "ServerSettings.h"

#include <yaml-cpp/yaml.h>

#include <cstdio>
#include <stdexcept>

namespace tolvex::server {

namespace {

using Kind = Enumerators::TournamentPrizeType;

// The match is exact and case-sensitive: "vials" throws.
Kind prizeKind(const std::string& name) {
  if (name == "FC") return Kind::FC;
  if (name == "TolvexCash") return Kind::TolvexCash;
  if (name == "Vials") return Kind::Vials;
  if (name == "GiftCard") return Kind::GiftCard;
  throw std::runtime_error("no prize kind " + name);
}

std::vector<TournamentPrize> prizes(const YAML::Node& list) {
  std::vector<TournamentPrize> read;
  for (const auto& entry : list) {
    const int value = entry["value"].as<int>();
    if (value <= 0) throw std::runtime_error("a prize is worth more than 0");
    read.emplace_back(prizeKind(entry["kind"].as<std::string>()), value);
  }
  // An empty list is refused here, so leaving the key out is the way to get the default prizes.
  if (read.empty()) throw std::runtime_error("a contest has at least one prize");
  return read;
}

}  // namespace

std::vector<TournamentPrize> ServerSettings::DefaultAndroidPrizes() {
  return {{Kind::FC, 10}, {Kind::TolvexCash, 10}, {Kind::TolvexCash, 20}, {Kind::Vials, 5}};
}

std::vector<TournamentPrize> ServerSettings::DefaultIosPrizes() {
  return {{Kind::FC, 10}, {Kind::TolvexCash, 10}, {Kind::GiftCard, 10}, {Kind::Vials, 5}};
}

std::vector<engine::DateTime> ServerSettings::DefaultHolidays() {
  // A holiday that falls on a weekend stands on the weekday the exchange closes instead: 4 July
  // 2026 is a Saturday, so the 3rd is listed. Years after 2027 have no default closures.
  const int days[][3] = {
      {2025, 1, 1},  {2025, 1, 20}, {2025, 2, 17}, {2025, 4, 18}, {2025, 5, 26}, {2025, 6, 19}, {2025, 7, 4},
      {2025, 9, 1},  {2025, 11, 27}, {2025, 12, 25}, {2026, 1, 1}, {2026, 1, 19}, {2026, 2, 16}, {2026, 4, 3},
      {2026, 5, 25}, {2026, 6, 19}, {2026, 7, 3},  {2026, 9, 7},  {2026, 11, 26}, {2026, 12, 25}, {2027, 1, 1},
      {2027, 1, 18}, {2027, 2, 15}, {2027, 3, 26}, {2027, 5, 31}, {2027, 6, 18}, {2027, 7, 5},  {2027, 9, 6},
      {2027, 11, 25}, {2027, 12, 24}};
  std::vector<engine::DateTime> list;
  for (const auto& d : days) list.emplace_back(d[0], d[1], d[2]);
  return list;
}

engine::DateTime ServerSettings::ParseDate(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char end = 0;
  // The last %c catches text after the seconds: it raises the count from 6 to 7, and the text is
  // refused. "2026-03-04" gives 3 with its 10 characters and passes as midnight; "2026-03-04 14"
  // gives 4 and does not pass.
  const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &end);
  const bool dateOnly = read == 3 && text.size() == 10;
  // Year and month are checked before the day, because DaysInMonth needs a real month. 2026-02-29
  // is refused, 2028-02-29 is taken.
  if ((read != 6 && !dateOnly) || y < 1 || mo < 1 || mo > 12 || d < 1 || d > engine::DateTime::DaysInMonth(y, mo) ||
      h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
    throw std::runtime_error("not a date: " + text);
  return engine::DateTime(y, mo, d, h, mi, s);
}

ServerSettings ServerSettings::Read(const YAML::Node& node) {
  ServerSettings settings;
  // An empty settings file arrives here as a null node and gives the defaults.
  if (!node || node.IsNull()) return settings;
  try {
    if (!node.IsMap()) throw std::runtime_error("settings are a map");
    if (const auto clock = node["clock"]) {
      const auto text = clock.as<std::string>();
      // "wall" leaves clockStart empty, the same as having no clock key.
      if (text != "wall") settings.clockStart = ParseDate(text);
    }
    if (const auto contest = node["contest"]) {
      if (contest["minutes"]) settings.contestMinutes = contest["minutes"].as<int>();
      if (settings.contestMinutes < 1) throw std::runtime_error("a contest lasts at least a minute");
      // One list serves both platforms; their defaults differ.
      if (contest["prizes"]) settings.androidPrizes = settings.iosPrizes = prizes(contest["prizes"]);
    }
    if (const auto quotes = node["quotes"]) {
      if (quotes["seed"]) settings.quoteSeed = quotes["seed"].as<uint32_t>();
      if (quotes["stepSeconds"]) settings.quoteStepSeconds = quotes["stepSeconds"].as<int>();
      if (settings.quoteStepSeconds < 1) throw std::runtime_error("the quotes move at most once a second");
    }
    if (const auto players = node["players"]) {
      if (players["seed"]) settings.playerSeed = players["seed"].as<uint32_t>();
    }
    if (const auto holidays = node["holidays"]) {
      // A given list replaces the default closures rather than adding to them, so an empty list
      // means no holidays. Date() drops a time of day, which leaves midnight as in the defaults.
      settings.holidays.clear();
      for (const auto& day : holidays) settings.holidays.push_back(ParseDate(day.as<std::string>()).Date());
    }
  } catch (const YAML::Exception& e) {
    throw std::runtime_error(std::string("settings: ") + e.what());
  }
  return settings;
}

ServerSettings ServerSettings::Load(const std::string& path) {
  try {
    return Read(YAML::LoadFile(path));
  } catch (const YAML::Exception& e) {
    // Only a file that cannot be opened or parsed gets the path in its message; Read has already
    // turned its own YAML errors into std::runtime_error, which passes through here.
    throw std::runtime_error("cannot read the settings " + path + ": " + e.what());
  }
}

}  // namespace tolvex::server
