#include "platform/SdkScript.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/EngineScoped.h"
#include "engine/Properties.h"

namespace engine {

namespace {

// Splits at spaces only; runs of spaces and those at either end give no empty words, so " a  bc"
// yields "a" and "bc".
std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    // The last word has no space after it: find then gives npos, which min cuts down to the end of
    // the text.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

const Properties& mapOf(const Properties& value, std::string_view what) {
  if (!value.IsMap()) throw std::runtime_error("needs a map of " + std::string(what));
  return value;
}

// A setting that is either the word `off` or a map with the one field `field`: that field, or null for `off`.
const Properties* onlyField(const Properties& value, std::string_view off, const std::string& field) {
  // The word is tested first because mapOf throws for a scalar; any other word therefore ends
  // there as an error.
  if (value.IsScalar() && value.AsString() == off) return nullptr;
  for (const auto& [name, setting] : mapOf(value, field).Fields())
    if (name != field) throw std::runtime_error("unknown setting '" + name + "'");
  // An empty map passes the loop above without a complaint, so the field's presence needs its own
  // test.
  if (!value.Has(field)) throw std::runtime_error("needs " + field + " or " + std::string(off));
  return &value[field];
}

SdkScript::AdOutcome adOutcomeOf(const std::string& text) {
  if (text == "available") return SdkScript::AdOutcome::Available;
  if (text == "none") return SdkScript::AdOutcome::None;
  if (text == "fails") return SdkScript::AdOutcome::Fails;
  throw std::runtime_error("'" + text + "' is not one of available, none, fails");
}

// "user NAME ID" (NAME may hold spaces), "user ID", refused, error or never.
SdkScript::SignIn signInOf(const std::string& text, bool named, std::string& name, std::string& id) {
  // The outcomes without a user return before `name` and `id` are touched, so the caller's strings
  // keep what they held.
  if (text == "refused") return SdkScript::SignIn::Refused;
  if (text == "never") return SdkScript::SignIn::Never;
  // With `named`, "error" is no outcome: it falls through to the word count and throws, being one
  // word where three are needed.
  if (!named && text == "error") return SdkScript::SignIn::Error;
  const std::vector<std::string> words = wordsOf(text);
  // A name may add words, so three is a minimum when `named`; without a name the count must be
  // exactly two.
  const std::size_t wanted = named ? 3 : 2;
  if (words.size() < wanted || words.front() != "user" || (!named && words.size() != 2))
    throw std::runtime_error(named ? "needs \"user NAME ID\", refused or never" : "needs \"user ID\", refused, error or never");
  id = words.back();
  if (named) {
    // The name is cut from the text itself, not joined from the words, which keeps its inner
    // spacing. For "user Ann Lee 42" the name starts at 5 and the id at 13, giving "Ann Lee "
    // before the trailing space is trimmed.
    const std::size_t start = text.find(words[1], text.find("user") + 4);
    name = text.substr(start, text.rfind(id) - start);
    while (!name.empty() && name.back() == ' ') name.pop_back();
  }
  return SdkScript::SignIn::User;
}

}  // namespace

SdkScript& SdkScript::Current() { return EngineScoped<SdkScript>::Get(); }

bool SdkScript::Read(std::string_view name, const Properties& value) {
  if (name == "ads") {
    for (const auto& [field, setting] : mapOf(value, "consent, interstitial and rewarded").Fields()) {
      const std::string& text = setting.AsString();
      if (field == "consent") {
        if (text == "unknown") adConsentState = 0;
        else if (text == "applies") adConsentState = 1;
        else if (text == "doesNotApply") adConsentState = 2;
        else throw std::runtime_error("consent '" + text + "' is not one of unknown, applies, doesNotApply");
      } else if (field == "interstitial") {
        interstitial = adOutcomeOf(text);
      } else if (field == "rewarded") {
        rewarded = adOutcomeOf(text);
      } else {
        throw std::runtime_error("unknown ad setting '" + field + "'");
      }
    }
  } else if (name == "signIn") {
    for (const auto& [field, setting] : mapOf(value, "games and social").Fields()) {
      std::string unused;
      if (field == "games") games = signInOf(setting.AsString(), true, gamesUserName, gamesUserId);
      else if (field == "social") social = signInOf(setting.AsString(), false, unused, socialUserId);
      else throw std::runtime_error("unknown sign-in setting '" + field + "'");
    }
  } else if (name == "analytics") {
    const std::string& text = value.AsString();
    int status = 0;
    // The whole text must be a number: "12x" stops before the end, and a value too large for int
    // sets ec, so both throw. "-3" is accepted.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), status);
    if (text == "available") analyticsStatus = 0;
    else if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) analyticsStatus = status;
    else throw std::runtime_error("needs available or a status number");
  } else if (name == "push") {
    if (const Properties* token = onlyField(value, "none", "token")) pushToken = token->AsString();
    else pushToken.reset();
  } else if (name == "store") {
    // onlyField serves here just as the check of the shape; the list itself is then read from
    // `value`.
    if (onlyField(value, "unavailable", "prices")) storePrices = value.Strings("prices");
    else storePrices.clear();
  } else {
    return false;
  }
  return true;
}

}  // namespace engine
