#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/IService.h"
#include "core/INetworkManager.h"
#include "core/SyncData.h"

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

  void AddDataToSync(SyncData data) override { _dataToSync.push_back(std::move(data)); }
  void StopClient() override;
  void RestartClient() override {}
  void NoInternetConnection() override {}

  void Request_GetVersion(bool isShowWait, RequestParams param) override {
    record("Request_GetVersion", isShowWait, std::move(param));
  }
  void Request_LogIn(bool isShowWait, RequestParams param) override {
    record("Request_LogIn", isShowWait, std::move(param));
  }
  void Request_LogInOldId(bool isShowWait, RequestParams param) override {
    record("Request_LogInOldId", isShowWait, std::move(param));
  }
  void Request_GetMyStocksRank(bool isShowWait, RequestParams param) override {
    record("Request_GetMyStocksRank", isShowWait, std::move(param));
  }
  void Request_GetRank(bool isShowWait, RequestParams param) override {
    record("Request_GetRank", isShowWait, std::move(param));
  }
  void Request_SendNotification(bool isShowWait, RequestParams param) override {
    record("Request_SendNotification", isShowWait, std::move(param));
  }

  void Init() override;

  // One request as it was asked for.
  struct RequestRecord {
    std::string name;
    bool isShowWait = false;
    RequestParams param;
  };
  // Until the server link sends them, the requests asked for so far, oldest first.
  const std::vector<RequestRecord>& Requests() const { return _requests; }

 private:
  void record(std::string name, bool isShowWait, RequestParams param) {
    _requests.push_back({std::move(name), isShowWait, std::move(param)});
  }

  bool _isConnected = false;
  bool _isCanPlay = false;
  bool _isIPv6 = true;
  std::optional<std::string> _location;
  std::deque<SyncData> _dataToSync;
  std::vector<RequestRecord> _requests;
};

}  // namespace tolvex
