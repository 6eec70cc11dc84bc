#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvex {

class PlayerDefaults;

// What the device decides about a typed player name before the server is asked, in the order the
// rules are tried: the first rule that applies decides.
enum class NameVerdict {
  Barred,     // holds a character of the barred list
  Empty,      // nothing left after trimming
  Reserved,   // a bot's name or another reserved name (exact, case-sensitive)
  Numeric,    // digits only, or a signed 64-bit integer
  NoLatin,    // no ASCII letter or digit anywhere
  Acceptable  // may be sent to the server
};

struct NameCheckResult {
  NameVerdict verdict = NameVerdict::Empty;
  // The typed name with white space trimmed from both ends.
  std::string trimmed;
};

// The local name rules shared by the tutorial and the change-name popup. `alsoReserved` holds names
// that count as taken besides the bot names of the content tables.
NameCheckResult CheckPlayerName(std::string_view typed, const PlayerDefaults& rules,
                                const std::vector<std::string>& alsoReserved = {});
// The same against the game's shared content tables.
NameCheckResult CheckPlayerName(std::string_view typed, const std::vector<std::string>& alsoReserved = {});
// The rules for a name the player chooses, in the tutorial as in the change-name popup: "BOSS" is taken besides
// the bot names, and "null", the text a missing name is stored as, counts as no name at all.
NameCheckResult CheckChosenName(std::string_view typed);

}  // namespace tolvex
