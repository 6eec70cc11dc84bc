#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SyncData.h"

namespace tolvex {

// A paid action in flight: the change actions of one payment, named by what they pay for (a contest's prize, a
// news item's break, a client's reopening, a vanity level). The payment is on its way for as long as the server
// link still holds its last action, queued to send or sent and kept for its echo; its echo, or a player data block
// the server built after it, takes it off the link and so ends it. Nothing a popup or a record holds can re-arm it:
// closing and reopening a popup, a new player data block or a reconnect before the echo leave it in flight.
// Offline the actions apply at once and nothing stays in flight; over a stand-in link its echo or a new block ends
// it.
class PaidAction {
 public:
  // Sends `actions` in order through the player service, in flight under `key` until the link lets go of the last.
  static void Send(const std::string& key, std::vector<SyncData> actions);
  // Whether the payment named `key` is still on its way.
  static bool InFlight(const std::string& key);
  // Whether the link still holds a change action that `matches`, queued or awaiting its echo.
  static bool LinkHolds(const std::function<bool(const SyncData&)>& matches);
};

}  // namespace tolvex
