#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Enumerators.h"
#include "core/EnumNames.h"

namespace engine {
class Properties;
}

namespace tolvex {

// The game-server hosts the app entry component can be set to, each with a host text of its own.
enum class MainServer : int32_t {
  Dremvale = 0,
  DremvaleIPv4 = 1,
  DremvaleIPv6 = 2,
  Office = 3,
  Office4 = 4,
  Office6 = 5,
  Local = 6,
  Tavik = 7,
  Oskel = 8,
};

// The administrator mail addresses the app entry component can record.
enum class MainAdminMail : int32_t { Tavik = 0, DremvaleSupport = 1 };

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

  // Applies every setting that `settings` (a map) names. Throws std::runtime_error naming the
  // setting for an unknown name or a bad value; the message never holds a key's value.
  void Read(const engine::Properties& settings);

  // The host of the server choice (or serverHost when set); empty for a choice outside the table.
  std::string Host() const;
  // The address of the mail choice; empty for a choice outside the table.
  std::string AdminEmail() const;
};

}  // namespace tolvex

template <>
struct tolvex::EnumNames<tolvex::MainServer> {
  static constexpr std::string_view names[] = {"Dremvale", "DremvaleIPv4", "DremvaleIPv6", "Office", "Office4",
                                               "Office6",  "Local",        "Tavik",        "Oskel"};
};

template <>
struct tolvex::EnumNames<tolvex::MainAdminMail> {
  static constexpr std::string_view names[] = {"Tavik", "DremvaleSupport"};
};
