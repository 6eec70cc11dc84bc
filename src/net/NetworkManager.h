#pragma once

#include <deque>

#include "core/IService.h"
#include "net/INetworkManager.h"

namespace tolvex {

// The network service: the game-server client, its held requests and its queue of change actions.
class NetworkManager : public INetworkManager, public IService {
 public:
  bool IsConnected() const override { return _isConnected; }
  bool IsCanPlay() const override { return _isCanPlay; }
  void IsCanPlay(bool value) override { _isCanPlay = value; }
  const std::optional<std::string>& Location() const override { return _location; }
  void Location(std::string value) override { _location = std::move(value); }
  bool isIPv6() const override { return _isIPv6; }
  void isIPv6(bool value) override { _isIPv6 = value; }
  std::string Device() const override;

  void AddDataToSync(NetMsg::SyncData data) override { _dataToSync.push_back(std::move(data)); }
  void StopClient() override;
  void Request_LogIn(bool isShowWait, std::vector<std::optional<std::string>> param) override;
  void Request_LogInOldId(bool isShowWait, std::vector<std::optional<std::string>> param) override;

  void Init() override;

 private:
  bool _isConnected = false;
  bool _isCanPlay = false;
  bool _isIPv6 = true;
  std::optional<std::string> _location;
  std::deque<NetMsg::SyncData> _dataToSync;
};

}  // namespace tolvex
