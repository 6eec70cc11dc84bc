/*
 * Turns a map of named settings into typed MainSettings members and resolves the server and mail
 * choices to their texts. Read looks each name up among the plain texts first, then among the
 * settings with a form of their own, and last offers it to the SDK script. The helpers throw
 * errors that say only what is wrong with the value, and Read puts the setting's name in front.
 * Fields are applied one by one, so those set before a failing one keep their new values.
 */
#include "core/MainSettings.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/Properties.h"

namespace tolvex {

namespace {

using engine::Properties;

// Ties a setting's name to the member it fills, so another plain text setting needs only a row in
// the table below and no branch in Read.
struct TextSetting {
  std::string_view name;
  std::string MainSettings::*member;
};

constexpr TextSetting kTexts[] = {
    {"clientVersion", &MainSettings::clientVersion},
    {"Support", &MainSettings::Support},
    {"OfficialRules", &MainSettings::OfficialRules},
    {"TermsOfService", &MainSettings::TermsOfService},
    {"PrivacyPolicy", &MainSettings::PrivacyPolicy},
    {"GameCenterLink", &MainSettings::GameCenterLink},
    {"GooglePlayLink", &MainSettings::GooglePlayLink},
    {"GiftCardLink", &MainSettings::GiftCardLink},
    {"DiscordLink", &MainSettings::DiscordLink},
    {"serverHost", &MainSettings::serverHost},
    {"internetCheckLink", &MainSettings::internetCheckLink},
    {"geoLocationLink", &MainSettings::geoLocationLink},
};

// Accepts a text only when the whole of it is a decimal number within min and max: "80" passes,
// while "80a", " 80", an empty text and a number too large for 64 bits give nullopt. The leading
// '+' is removed first because std::from_chars does not accept one.
std::optional<int64_t> integerOf(std::string_view text, int64_t min, int64_t max) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
  return value;
}

template <NamedEnum E>
std::string namesOf() {
  std::string out;
  for (std::size_t i = 0; i < std::size(EnumNames<E>::names); ++i) {
    if (i > 0) out += ", ";
    out += EnumNames<E>::names[i];
  }
  return out;
}

// A choice by name, or by number; a number outside the names is kept (it selects nothing).
template <NamedEnum E>
E choiceOf(const Properties& value) {
  const std::string& text = value.AsString();
  // Names are tried before numbers. For ServerIP both "Local" and "6" give MainServer::Local,
  // while "12" is kept as a value that Host() later finds outside its table.
  if (auto named = EnumFromName<E>(text)) return *named;
  if (auto number = integerOf(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))
    return static_cast<E>(*number);
  throw std::runtime_error("'" + text + "' is not a number or one of " + namesOf<E>());
}

// Texts by choice name, as in "hosts: {Local: localhost}".
template <NamedEnum E, std::size_t N>
void readTable(const Properties& value, std::array<std::string, N>& table) {
  if (!value.IsMap()) throw std::runtime_error("needs a map from " + namesOf<E>() + " to texts");
  for (const auto& [name, text] : value.Fields()) {
    // Unlike a single choice, a table key must be a name; numbers are refused because the result
    // is used as an index. Entries the map leaves out keep the text they had.
    const auto choice = EnumFromName<E>(name);
    if (!choice) throw std::runtime_error("'" + name + "' is not one of " + namesOf<E>());
    // The names run from 0 to 8 for MainServer and 0 to 1 for MainAdminMail, which fits arrays of
    // 9 and 2. A new enum value needs HostCount or AdminMailCount raised with it.
    table[static_cast<std::size_t>(*choice)] = text.AsString();
  }
}

// Takes unsigned char because std::isalnum is undefined for negative values, and checks for below
// 0x80 so that the locale cannot let other letters in. An empty text is refused.
bool lettersAndDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80 && std::isalnum(c) != 0; });
}

// A key: never repeated in a message.
std::string keyOf(const Properties& value, std::size_t requiredLength) {
  if (!value.IsScalar()) throw std::runtime_error("needs a text of letters and digits");
  const std::string& text = value.AsString();
  // A requiredLength of 0 means any length except empty. The messages give only the expected form,
  // since Read passes them on to its caller.
  if (!lettersAndDigits(text) || (requiredLength != 0 && text.size() != requiredLength))
    throw std::runtime_error(requiredLength != 0 ? "needs a text of " + std::to_string(requiredLength) + " letters and digits"
                                                 : std::string("needs a text of letters and digits"));
  return text;
}

// An ad SDK setting: a text of `length` characters, each accepted by `allowed`.
template <class Allowed>
std::string adTextOf(const Properties& value, std::size_t length, Allowed allowed, const char* what) {
  // A value that is not scalar is replaced by an empty text, so AsString is not called on it; the
  // condition below then refuses it.
  const std::string& text = value.IsScalar() ? value.AsString() : std::string();
  if (!value.IsScalar() || text.size() != length || !std::all_of(text.begin(), text.end(), allowed))
    throw std::runtime_error(std::string("needs ") + std::to_string(length) + " " + what);
  return text;
}

bool lowerHex(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool keyCharacter(unsigned char c) { return c < 0x80 && (std::isalnum(c) != 0 || c == '-'); }

}  // namespace

void MainSettings::Read(const Properties& settings) {
  // Null settings count as naming nothing and leave every member as it is; any other value that is
  // not a map is an error.
  if (settings.IsNull()) return;
  if (!settings.IsMap()) throw std::runtime_error("the settings need a map of names to values");
  for (const auto& [name, value] : settings.Fields()) {
    try {
      // The plain texts are stored as given, without a check of their form.
      if (auto text = std::find_if(std::begin(kTexts), std::end(kTexts), [&](const TextSetting& t) { return t.name == name; });
          text != std::end(kTexts)) {
        this->*(text->member) = value.AsString();
      } else if (name == "scene") {
        scene = choiceOf<Enumerators::Scene>(value);
      } else if (name == "isUseServer") {
        isUseServer = value.AsBool();
      } else if (name == "useDebug") {
        useDebug = value.AsBool();
      } else if (name == "ServerIP") {
        ServerIP = choiceOf<MainServer>(value);
      } else if (name == "AdminMail") {
        AdminMail = choiceOf<MainAdminMail>(value);
      } else if (name == "port") {
        const auto number = integerOf(value.AsString(), 0, 65535);
        if (!number) throw std::runtime_error("needs a port number from 0 to 65535, not '" + value.AsString() + "'");
        port = static_cast<int32_t>(*number);
      } else if (name == "randomSeed") {
        // The upper limit, 4294967295, does not fit in int32_t, which is why integerOf works in 64
        // bits.
        const auto number = integerOf(value.AsString(), 0, std::numeric_limits<uint32_t>::max());
        if (!number) throw std::runtime_error("needs a whole number from 0 to 4294967295, not '" + value.AsString() + "'");
        randomSeed = static_cast<uint32_t>(*number);
      } else if (name == "hosts") {
        readTable<MainServer>(value, hosts);
      } else if (name == "adminMails") {
        readTable<MainAdminMail>(value, adminMails);
      } else if (name == "messageKey") {
        // The message key must have exactly 32 characters; the connection key below may have any
        // length but zero.
        messageKey = keyOf(value, MessageKeyLength);
      } else if (name == "connectionKey") {
        connectionKey = keyOf(value, 0);
      } else if (name == "adSdkKey") {
        adSdkKey = adTextOf(value, 86, keyCharacter, "letters, digits and '-'");
      } else if (name == "interstitialAdUnitId") {
        interstitialAdUnitId = adTextOf(value, 16, lowerHex, "lower-case hexadecimal digits");
      } else if (name == "rewardedAdUnitId") {
        rewardedAdUnitId = adTextOf(value, 16, lowerHex, "lower-case hexadecimal digits");
      } else if (!sdk.Read(name, value)) {
        // Reached when the SDK script does not take the name either, so a misspelled setting stops
        // the reading instead of being ignored.
        throw std::runtime_error("unknown setting");
      }
    } catch (const std::runtime_error& e) {
      // Adds the name to the helper's text, as in "setting 'port': needs a port number from 0 to
      // 65535, not '70000'".
      throw std::runtime_error("setting '" + name + "': " + e.what());
    }
  }
}

std::string MainSettings::Host() const {
  if (!serverHost.empty()) return serverHost;
  // The choice may hold any 32-bit number, negative ones included, because choiceOf keeps numbers
  // without a name. Both bounds are therefore checked before it becomes an index.
  const auto choice = static_cast<int64_t>(ServerIP);
  if (choice < 0 || choice >= static_cast<int64_t>(HostCount)) return {};
  return hosts[static_cast<std::size_t>(choice)];
}

// Works like Host(), but no other setting overrides the mail choice.
std::string MainSettings::AdminEmail() const {
  const auto choice = static_cast<int64_t>(AdminMail);
  if (choice < 0 || choice >= static_cast<int64_t>(AdminMailCount)) return {};
  return adminMails[static_cast<std::size_t>(choice)];
}

}  // namespace tolvex
