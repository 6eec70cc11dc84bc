#pragma once

#include <string>

namespace tolvex {

// The settings of the app entry component that the services read: whether a game server is used
// (off is offline mode) and the debug switch of the developer log. The app entry component fills
// them from its scene data at start-up; until then they keep these defaults.
struct GameSettings {
  bool isUseServer = false;
  bool useDebug = false;
  // The message key text that enciphers the save file and the game-server messages; empty until
  // the app entry component reads it from its configuration. Never logged or shown.
  std::string messageKey;

  // The one set of settings of the run.
  static GameSettings& Current() {
    static GameSettings settings;
    return settings;
  }
};

}  // namespace tolvex
