#pragma once

#include <optional>
#include <string>
#include <vector>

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
  // The device model name.
  virtual std::string Device() const = 0;

  // Queues a change action for the next batch to the server.
  virtual void AddDataToSync(NetMsg::SyncData data) = 0;
  // Starts the link to the game server; called once, after the save file has been read.
  virtual void RunNetworking() {}
  virtual void StopClient() = 0;

  // The two logins; each value travels as its text, an absent one as an empty text. Offline they
  // are dropped. `isShowWait` asks for the wait popup while the answer is awaited.
  virtual void Request_LogIn(bool isShowWait, std::vector<std::optional<std::string>> param) = 0;
  virtual void Request_LogInOldId(bool isShowWait, std::vector<std::optional<std::string>> param) = 0;
};

}  // namespace tolvex
