#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/SyncData.h"
#include "engine/Event.h"

namespace tolvex {

// The parameters of a request as texts, or none.
using RequestParams = std::optional<std::vector<std::string>>;

// The answer events of the server link: one with values, one without, and the platform sign-in's
// (the integration type's name and the account id).
using ClientNetworkDataEvent = engine::Event<const std::vector<std::any>&>;
using ClientNetworkEvent = engine::Event<>;
using PlatformIntegratedEvent = engine::Event<const std::string&, const std::string&>;

// The game-server link.
class INetworkManager {
 public:
  virtual ~INetworkManager() = default;

  // Raised by the server's answers; a fake without answers may leave them unraised.
  ClientNetworkDataEvent& Event_NameChecked() { return _nameChecked; }
  ClientNetworkDataEvent& Event_NameSetted() { return _nameSetted; }
  ClientNetworkDataEvent& Event_GetCode() { return _getCode; }
  ClientNetworkDataEvent& Event_SetNameAndPassResult() { return _setNameAndPassResult; }
  ClientNetworkEvent& Event_SendWrongCode() { return _sendWrongCode; }
  ClientNetworkEvent& Event_GetDataForNewDevice() { return _getDataForNewDevice; }
  ClientNetworkEvent& Event_CheckIsCanPlay() { return _checkIsCanPlay; }
  ClientNetworkEvent& Event_LoggedByEmailFalse() { return _loggedByEmailFalse; }
  PlatformIntegratedEvent& Event_PlatformIntergrated() { return _platformIntegrated; }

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
  virtual void AddDataToSync(SyncData data) = 0;
  // Starts the link to the game server; called once, after the save file has been read.
  virtual void RunNetworking() {}
  virtual void StopClient() = 0;

  // Requests to the server; `isShowWait` shows the wait popup while one is under way. Offline they are dropped.
  // The version handshake, whose answer brings a fresh player data block.
  virtual void Request_GetVersion(bool isShowWait, RequestParams param) = 0;
  // The two logins: [stored player id, social-network id, games-platform id, unused] and
  // [legacy player id, device model, location]; an empty text stands for an absent value.
  virtual void Request_LogIn(bool isShowWait, RequestParams param) = 0;
  virtual void Request_LogInOldId(bool isShowWait, RequestParams param) = 0;
  // [player id]: the player's place in the my-stocks standings.
  virtual void Request_GetMyStocksRank(bool isShowWait, RequestParams param) = 0;
  // The player's contest rank; the request names the player itself.
  virtual void Request_GetRank(bool isShowWait, RequestParams param) = 0;
  // [player id, push token, notification kind, delay in milliseconds].
  virtual void Request_SendNotification(bool isShowWait, RequestParams param) = 0;
  // Connects to the server again after a pause or a loss.
  virtual void RestartClient() = 0;
  // The connectivity check found no internet connection.
  virtual void NoInternetConnection() = 0;
  // Shows the wait popup (true) or hides it half a second later (false).
  virtual void ClientWait(bool doesWait) {}

  // The other requests; a fake that needs none of them may leave them out.
  virtual void Request_CheckName(bool isShowWait, RequestParams param) {}
  virtual void Request_SetName(bool isShowWait, RequestParams param) {}
  virtual void Request_ChangeName(bool isShowWait, RequestParams param) {}
  virtual void Request_PlatformIntegration(bool isShowWait, RequestParams param) {}
  virtual void Request_SendSupportEmail(bool isShowWait, RequestParams param) {}
  virtual void Request_GenerateLinkCode(bool isShowWait, RequestParams param) {}
  virtual void Request_SendCodeForLink(bool isShowWait, RequestParams param) {}
  virtual void Request_CheckIsCanPlay(bool isShowWait, RequestParams param) {}
  virtual void Request_LoginByEmail(bool isShowWait, RequestParams param) {}
  virtual void Request_GetStandings(bool isShowWait, RequestParams param) {}
  virtual void Request_GetPowerRanked(bool isShowWait, RequestParams param) {}
  virtual void Request_GetLegends(bool isShowWait, RequestParams param) {}
  virtual void Request_GetTrillionaires(bool isShowWait, RequestParams param) {}
  virtual void Request_GetMyStocksStandings(bool isShowWait, RequestParams param) {}
  virtual void Request_SetMailAndPass(bool isShowWait, RequestParams param) {}

 private:
  ClientNetworkDataEvent _nameChecked;
  ClientNetworkDataEvent _nameSetted;
  ClientNetworkDataEvent _getCode;
  ClientNetworkDataEvent _setNameAndPassResult;
  ClientNetworkEvent _sendWrongCode;
  ClientNetworkEvent _getDataForNewDevice;
  ClientNetworkEvent _checkIsCanPlay;
  ClientNetworkEvent _loggedByEmailFalse;
  PlatformIntegratedEvent _platformIntegrated;
};

}  // namespace tolvex
