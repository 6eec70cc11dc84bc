#pragma once

#include <cstdint>
#include <string>

namespace tolvex {

// The settings of the app entry component that the services read: whether a game server is used
// (off is offline mode) and the debug switch of the developer log, the server's address, the
// client version, the two store links and the administrator mail, and the two keys that the game
// server shares. The app entry component fills them at start-up; until then they keep these
// defaults (offline, no server address, no keys).
struct GameSettings {
  bool isUseServer = false;
  bool useDebug = false;
  // The game server's host and port; set at start-up only when a server is used.
  std::string getIP;
  int32_t getPort = 0;
  // This client's version text, which the server's version check compares.
  std::string clientVersion;
  std::string adminEmail;
  std::string gameCenter;
  std::string googlePlay;

  // The key text of the message cipher (the wire and the save file) and the messaging connection
  // key. Never log, show or store them.
  std::string messageKey;
  std::string connectionKey;

  // The ad SDK's key and the identifiers of the interstitial and the rewarded ad unit.
  std::string adSdkKey;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;

  // The one set of settings of the run.
  static GameSettings& Current() {
    static GameSettings settings;
    return settings;
  }
};

}  // namespace tolvex
