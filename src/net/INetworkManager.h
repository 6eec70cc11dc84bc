#pragma once

#include <optional>
#include <string>

#include "net/NetMsg.h"

namespace tolvex {

// The game-server link.
class INetworkManager {
 public:
  virtual ~INetworkManager() = default;

  virtual bool IsConnected() const = 0;
  // Whether the server lets this device play; always true offline.
  virtual bool IsCanPlay() const = 0;
  virtual void IsCanPlay(bool value) = 0;
  // The country, ", " and the city; none until the location lookup has answered.
  virtual const std::optional<std::string>& Location() const = 0;
  virtual void Location(std::string value) = 0;
  virtual bool isIPv6() const = 0;
  virtual void isIPv6(bool value) = 0;

  // Queues a change action for the next batch to the server.
  virtual void AddDataToSync(NetMsg::SyncData data) = 0;
  virtual void StopClient() = 0;
  // Connects to the server again after a pause or a loss.
  virtual void RestartClient() = 0;
  // The connectivity check found no internet connection.
  virtual void NoInternetConnection() = 0;
};

}  // namespace tolvex
