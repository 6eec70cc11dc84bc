/*
 * Decides locally whether a typed player name may go to the server. The name is trimmed and then
 * tried against a fixed sequence of rules, and the first rule that applies gives the verdict
 * returned beside the trimmed text. The overload without rules supplies those of the shared
 * content tables, and the check for a chosen name builds on it with one more reserved name and a
 * special case for "null". Nothing is kept between calls.
 */
#include "net/NameCheck.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <regex>

#include "content/ContentTables.h"
#include "content/PlayerDefaults.h"
#include "core/Utf8Text.h"
#include "core/Utilites.h"

namespace tolvex {

namespace {

// Every barred character is compared as its whole UTF-8 sequence, so a byte of a longer character
// never matches alone.
bool holdsBarred(std::string_view name, std::string_view barred) {
  for (std::size_t at = 0; at < barred.size();) {
    const Utf8Text::CodePoint cp = Utf8Text::Read(barred, at);
    // A length of 0 is taken as one byte, so the scan still advances where Read yields no
    // character.
    const std::size_t length = cp.length == 0 ? 1 : cp.length;
    if (name.find(barred.substr(at, length)) != std::string_view::npos) return true;
    at += length;
  }
  return false;
}

// std::from_chars takes a leading minus but not a plus, so one plus is removed first: "+5" and
// "-5" count as numbers, while "5a" stops short of the end and does not.
bool readsAsInt64(const std::string& name) {
  std::string_view digits = name;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty()) return false;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return error == std::errc() && end == digits.data() + digits.size();
}

bool matchesSomewhere(const std::string& name, const std::string& pattern) {
  return std::regex_search(name, std::regex(pattern));
}

}  // namespace

NameCheckResult CheckPlayerName(std::string_view typed, const PlayerDefaults& rules,
                                const std::vector<std::string>& alsoReserved) {
  NameCheckResult result;
  result.trimmed = std::string(typed);
  Utilites::RemoveFirstLastWhiteSpases(result.trimmed);
  const std::string& name = result.trimmed;

  auto decide = [&](NameVerdict verdict) {
    result.verdict = verdict;
    return result;
  };
  if (holdsBarred(name, rules.deprecatedChars)) return decide(NameVerdict::Barred);
  if (name.empty()) return decide(NameVerdict::Empty);
  const auto taken = [&](const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  if (taken(rules.botNames) || taken(alsoReserved)) return decide(NameVerdict::Reserved);
  // The two tests overlap but neither covers the other: a digit run too long for 64 bits fails
  // readsAsInt64, and "-12" is not digits only.
  if (Utilites::IsDigitsOnly(name) || readsAsInt64(name)) return decide(NameVerdict::Numeric);
  // Each pattern has to be found somewhere in the name; neither has to cover all of it.
  if (!matchesSomewhere(name, rules.allowedNamesChars) || !matchesSomewhere(name, rules.allowedAdditionalNamesChars))
    return decide(NameVerdict::NoLatin);
  return decide(NameVerdict::Acceptable);
}

NameCheckResult CheckPlayerName(std::string_view typed, const std::vector<std::string>& alsoReserved) {
  return CheckPlayerName(typed, ContentTables::Shared().playerDefaults, alsoReserved);
}

NameCheckResult CheckChosenName(std::string_view typed) {
  NameCheckResult check = CheckPlayerName(typed, {"BOSS"});
  // The record's reader takes "null" for a missing value, so a player of that name would read back nameless.
  if (check.verdict != NameVerdict::Barred && check.trimmed == "null") check.verdict = NameVerdict::Empty;
  return check;
}

}  // namespace tolvex
