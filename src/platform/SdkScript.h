#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Properties;

// What the platform SDK stand-ins answer. No such SDK runs here, so each outcome is a setting of the game's
// configuration, and a player and a test can both choose them:
//
//   ads:       {consent: unknown|applies|doesNotApply, interstitial: available|none|fails, rewarded: ...}
//   signIn:    {games: "user NAME ID" | refused | never, social: "user ID" | refused | error | never}
//   analytics: available | a status number (0 is available)
//   push:      {token: TEXT} | none
//   store:     {prices: [TEXT, ...]} | unavailable
//
// An ad that is `available` loads and plays to its end; `none` never loads (no ad to fill); `fails` loads but
// fails to display. A sign-in that is `never` is never answered.
struct SdkScript {
  enum class AdOutcome { Available, None, Fails };
  enum class SignIn { User, Refused, Error, Never };

  // The consent-dialog state the ad SDK reports: 0 not yet known, 1 applies, 2 does not apply.
  int adConsentState = 0;
  AdOutcome interstitial = AdOutcome::None;
  AdOutcome rewarded = AdOutcome::None;

  SignIn games = SignIn::Refused;
  std::string gamesUserName;
  std::string gamesUserId;
  SignIn social = SignIn::Refused;
  std::string socialUserId;

  // The analytics dependency check's status.
  int analyticsStatus = 0;
  // Whether each logged analytics event becomes a journal line (the developer log is on).
  bool journalAnalytics = false;

  std::optional<std::string> pushToken;
  // The store's localized price text of each pack by index; empty: the store cannot report prices.
  std::vector<std::string> storePrices;

  // The script of the running engine (main thread only); it starts as above with every engine.
  static SdkScript& Current();

  // Applies the setting `name` when it is one of the five above and returns true; false for another name.
  // Throws std::runtime_error for a bad value.
  bool Read(std::string_view name, const Properties& value);
};

}  // namespace engine
