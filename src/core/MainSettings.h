#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Enumerators.h"
#include "core/EnumNames.h"
#include "platform/SdkScript.h"

namespace engine {
class Properties;
}

namespace tolvex {

// The game-server hosts the app entry component can be set to, each with a host text of its own.
#define TOLVEX_MAIN_SERVER_VALUES(X) \
  X(Dremvale, 0)                     \
  X(DremvaleIPv4, 1)                 \
  X(DremvaleIPv6, 2)                 \
  X(Office, 3)                       \
  X(Office4, 4)                      \
  X(Office6, 5)                      \
  X(Local, 6)                        \
  X(Tavik, 7)                        \
  X(Oskel, 8)
enum class MainServer : int32_t { TOLVEX_MAIN_SERVER_VALUES(TOLVEX_ENUM_VALUE) };

// The administrator mail addresses the app entry component can record.
#define TOLVEX_MAIN_ADMIN_MAIL_VALUES(X) \
  X(Tavik, 0)                            \
  X(DremvaleSupport, 1)
enum class MainAdminMail : int32_t { TOLVEX_MAIN_ADMIN_MAIL_VALUES(TOLVEX_ENUM_VALUE) };

// Everything the app entry component is configured with. Its scene data, the configuration files
// and the command line all write these same settings by the same names; each source sets only
// the settings it names. Texts are empty until a source sets them.
struct MainSettings {
  static constexpr std::size_t HostCount = 9;
  static constexpr std::size_t AdminMailCount = 2;
  static constexpr std::size_t MessageKeyLength = 32;

  // The scene this component sits in; it chooses the start-up road.
  Enumerators::Scene scene = Enumerators::Scene::SCENE_LOADING;
  bool isUseServer = false;
  MainServer ServerIP = MainServer::Local;
  MainAdminMail AdminMail = MainAdminMail::Tavik;
  bool useDebug = false;
  int32_t port = 0;
  std::string clientVersion;
  // The seed of the shared generator and the platform's; none: both are seeded from the system.
  std::optional<uint32_t> randomSeed;

  std::string Support;
  std::string OfficialRules;
  std::string TermsOfService;
  std::string PrivacyPolicy;
  std::string GameCenterLink;
  std::string GooglePlayLink;
  std::string GiftCardLink;
  std::string DiscordLink;

  // The host text of each server choice and the address of each mail choice, by number.
  std::array<std::string, HostCount> hosts;
  std::array<std::string, AdminMailCount> adminMails;
  // When not empty, the game server's host whatever ServerIP chooses.
  std::string serverHost;

  // The endpoint of the connectivity check and the page of the location lookup.
  std::string internetCheckLink;
  std::string geoLocationLink;

  // The key text of the message cipher and the messaging connection key. Never logged or shown.
  std::string messageKey;
  std::string connectionKey;

  // The ad SDK's key (86 letters, digits and '-') and the two ad units (16 lower-case hexadecimal digits each).
  std::string adSdkKey;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  // What the platform SDK stand-ins answer (the settings ads, signIn, analytics, push and store).
  engine::SdkScript sdk;

  // Applies every setting that `settings` (a map) names. Throws std::runtime_error naming the
  // setting for an unknown name or a bad value; the message never holds a key's value.
  void Read(const engine::Properties& settings);

  // The host of the server choice (or serverHost when set); empty for a choice outside the table.
  std::string Host() const;
  // The address of the mail choice; empty for a choice outside the table.
  std::string AdminEmail() const;
};

}  // namespace tolvex

TOLVEX_ENUM_NAMES(tolvex::MainServer, TOLVEX_MAIN_SERVER_VALUES)

TOLVEX_ENUM_NAMES(tolvex::MainAdminMail, TOLVEX_MAIN_ADMIN_MAIL_VALUES)
