#include "net/NetworkManager.h"

#include <stdexcept>
#include <utility>

#include "core/Enumerators.h"
#include "core/EnumeratorsUI.h"
#include "core/ErrorReport.h"
#include "core/GameSettings.h"
#include "core/IDataManager.h"
#include "core/IDebugManager.h"
#include "core/IPlayerManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/Main.h"
#include "core/StorageData.h"
#include "core/TextSeparators.h"
#include "engine/platform/DeviceInfo.h"
#include "platform/EnetLink.h"
#include "player/Player.h"

namespace tolvex {

namespace {

using UIElementEnum = Enumerators::UIElementEnum;

constexpr float kSyncSeconds = 0.1f;
constexpr float kRetrySeconds = 0.2f;
constexpr float kReconnectSeconds = 1.0f;
constexpr float kHideWaitSeconds = 0.5f;
constexpr float kNoInternetSeconds = 1.0f;

bool useServer() { return GameSettings::Current().isUseServer; }
IDebugManager& debug() { return MM::DebugManager(); }

std::vector<std::string> texts(const RequestParams& params) { return params.value_or(std::vector<std::string>{}); }
std::string at(const RequestParams& params, std::size_t index) {
  return params && index < params->size() ? (*params)[index] : std::string();
}
// The caller's texts with the ones at `places`, which describe the device, freed of separators.
RequestParams stripped(RequestParams params, std::initializer_list<std::size_t> places) {
  if (!params) return params;
  for (std::size_t place : places)
    if (place < params->size()) (*params)[place] = WithoutSeparators(std::move((*params)[place]));
  return params;
}

}  // namespace

NetworkManager::~NetworkManager() {
  if (_client) _client->Stop();
}

std::string NetworkManager::Device() const { return engine::DeviceInfo::Current().Model(); }

std::string NetworkManager::playerId() const {
  const auto player = MM::PlayerManager().Player();
  return player ? player->uniqID.value_or("") : std::string();
}

std::string NetworkManager::storedId() const { return MM::DataManager().StorageData().uniqID; }

// ---- start and connection ---------------------------------------------------------------------

void NetworkManager::Init() {
  _isConnected = false;
  if (useServer()) {
    MM::TimerManager().AddTimer(OnTimerHandler(this, &NetworkManager::TimerToSyncData), {}, kSyncSeconds, true);
  } else {
    _isCanPlay = true;
  }
  if (Main* main = Main::Instance()) main->GetLocation();
}

void NetworkManager::RunNetworking() {
  if (!useServer() || _client) return;
  _client = _pendingLink ? std::move(_pendingLink) : std::make_shared<engine::EnetClientLink>();
  if (!_retryTimerStarted) {
    MM::TimerManager().AddTimer(OnTimerHandler(this, &NetworkManager::TimerToSendUnsendedRequests), {},
                                kRetrySeconds, true);
    _retryTimerStarted = true;
  }
  StartClient();
}

void NetworkManager::StartClient() {
  if (_isConnected) {
    debug().Log("Already connected");
    return;
  }
  debug().Log("Start connecting");
  const GameSettings& settings = GameSettings::Current();
  _client->Connect(settings.getIP, settings.getPort, settings.connectionKey);
}

void NetworkManager::Update() {
  if (!useServer() || !_client) return;
  try {
    _client->Poll(_events);
  } catch (const std::exception& e) {
    debug().Log(std::string("Link poll failed: ") + e.what());
    return;
  }
  for (const engine::LinkEvent& event : _events) {
    try {
      switch (event.kind) {
        case engine::LinkEventKind::Connected: OnConnect(event.peer); break;
        case engine::LinkEventKind::Disconnected: OnDisconnect(event.peer, event.reason); break;
        case engine::LinkEventKind::Received: OnGetMsg(event.peer, event.text); break;
      }
    } catch (const std::exception&) {
      // A report that fails ends its own delivery only.
    }
  }
}

void NetworkManager::OnConnect(std::uint32_t peer) {
  _serverPeer = peer;
  _hasServerPeer = true;
  _isConnected = true;
  debug().Log("Client Connected to server");
  MM::DataManager().LoadingParts()[LoadingPart::ServerConnected] = true;
  ClientWait(false);
  // Batches the server may never have seen go out again, before anything queued since.
  while (!_unconfirmed.empty()) {
    auto& batch = _unconfirmed.back();
    for (auto it = batch.rbegin(); it != batch.rend(); ++it) _dataToSync.push_front(std::move(*it));
    _unconfirmed.pop_back();
  }
  Request_GetVersion(true, std::nullopt);
  MM::UIManager().HidePopup(UIElementEnum::POPUP_SERVER_RESTART);
}

void NetworkManager::OnDisconnect(std::uint32_t, const std::string& reason) {
  _isConnected = false;
  _hasServerPeer = false;
  ClientWait(true);
  debug().Log("Client Disconnected from server. Reason: " + reason + " SocketErrorCodeSuccess AdditionalData:");
  MM::TimerManager().AddTimer(OnTimerHandler(this, &NetworkManager::WaitForRestart), {}, kReconnectSeconds, false,
                              true);
}

void NetworkManager::WaitForRestart(const TimerParameters&) { RestartClient(); }

void NetworkManager::RestartClient() {
  if (!useServer()) return;
  _isCanPlay = false;
  ClientWait(true);
  if (!_client) return;
  _isConnected = false;
  const GameSettings& settings = GameSettings::Current();
  debug().Log("Reconnecting to server. Resolved address: " + settings.getIP + "Please wait...");
  _client->Connect(settings.getIP, settings.getPort, settings.connectionKey);
}

void NetworkManager::StopClient() {
  if (!_isConnected) {
    debug().Log("Client doesn't running");
  } else {
    debug().Log("Client was stopped");
  }
  // Nothing may be handed to a stopped link as if it were sent.
  if (_client) _client->Stop();
  _isConnected = false;
  _hasServerPeer = false;
}

void NetworkManager::NoInternetConnection() {
  // Offline the notice never shows, so its timer is not started: the connectivity check lands here every period.
  if (_isConnected || !useServer()) return;
  MM::TimerManager().AddTimer(OnTimerHandler(this, &NetworkManager::TimerToShowNoInternet), {}, kNoInternetSeconds,
                              false, true);
}

void NetworkManager::TimerToShowNoInternet(const TimerParameters&) {
  if (useServer() && !_isConnected) MM::UIManager().ShowPopup(UIElementEnum::POPUP_NOINTERNET);
}

void NetworkManager::ClientWait(bool doesWait) {
  if (doesWait) {
    ++_waitCount;
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_WAIT);
    return;
  }
  MM::TimerManager().AddTimer(OnTimerHandler(this, &NetworkManager::TimerToStopWait), {std::any(_waitCount)},
                              kHideWaitSeconds, false, true);
}

void NetworkManager::TimerToStopWait(const TimerParameters& parameters) {
  // A wait shown after this hide was asked for stays up.
  if (!parameters.empty() && std::any_cast<std::uint64_t>(parameters[0]) != _waitCount) return;
  MM::UIManager().HidePopup(UIElementEnum::POPUP_WAIT);
}

// ---- requests ---------------------------------------------------------------------------------

bool NetworkManager::send(MsgType type, const std::vector<std::string>& data) {
  if (!_client || !_isConnected) return false;
  return _client->Send(NetMsg::PrepearePackage(type, data).data);
}

bool NetworkManager::ConnectionLost(const std::string& error, RequestRecord request) {
  if (_isConnected) return false;
  if (_retrying) {
    _requestsQueue.insert(_requestsQueue.begin(), std::move(request));
  } else {
    _requestsQueue.push_back(std::move(request));
    debug().Log("Can't send " + error + ". No connection!");
  }
  return true;
}

void NetworkManager::DoRequest(MsgType msgType, RequestRecord onFailAction, const RequestParams& dataToSend,
                               bool isShowWait) {
  if (!useServer()) return;
  const std::string name(NetMsg::TypeName(msgType));
  if (ConnectionLost(name, onFailAction)) return;
  if (isShowWait) ClientWait(true);
  if (!send(msgType, texts(dataToSend))) {
    // The link went down before its report arrived: hold the request as if it had.
    _isConnected = false;
    ConnectionLost(name, std::move(onFailAction));
    return;
  }
  debug().Log("Message " + name + " was send.");
}

void NetworkManager::TimerToSendUnsendedRequests(const TimerParameters&) {
  // Held requests wait in their order until the link is back, then go out one per tick.
  if (_requestsQueue.empty() || !_isConnected) return;
  RequestRecord retry = std::move(_requestsQueue.front());
  _requestsQueue.erase(_requestsQueue.begin());
  _retrying = true;
  try {
    (this->*retry.request)(retry.isShowWait, std::move(retry.param));
  } catch (...) {
    _retrying = false;
    throw;
  }
  _retrying = false;
}

bool NetworkManager::refusesOutsideText(const char* request, const RequestParams& param,
                                       std::initializer_list<std::size_t> places) {
  for (std::size_t place : places) {
    const std::string text = at(param, place);
    if (WithoutSeparators(text) == text) continue;
    // The text itself stays out of the log: it may be a password.
    ReportError(std::string(request) + " was not sent: its field " + std::to_string(place) +
                " holds a character that separates message fields");
    return true;
  }
  return false;
}

#define TOLVEX_REQUEST_RECORD(NAME) RequestRecord{#NAME, isShowWait, param, &NetworkManager::NAME}

void NetworkManager::Request_GetVersion(bool isShowWait, RequestParams param) {
  DoRequest(MsgType::C_GetVersion_S, TOLVEX_REQUEST_RECORD(Request_GetVersion),
            std::vector<std::string>{storedId(), WithoutSeparators(Device()), WithoutSeparators(_location.value_or(""))},
            isShowWait);
}
void NetworkManager::Request_LogIn(bool isShowWait, RequestParams param) {
  DoRequest(MsgType::C_LogInUid_S, TOLVEX_REQUEST_RECORD(Request_LogIn), param, isShowWait);
}
void NetworkManager::Request_LogInOldId(bool isShowWait, RequestParams param) {
  DoRequest(MsgType::C_LogInOldID_S, TOLVEX_REQUEST_RECORD(Request_LogInOldId), stripped(param, {1, 2}), isShowWait);
}
void NetworkManager::Request_CheckName(bool isShowWait, RequestParams param) {
  if (refusesOutsideText("Request_CheckName", param, {0})) return;
  DoRequest(MsgType::C_CheckName_S, TOLVEX_REQUEST_RECORD(Request_CheckName), param, isShowWait);
}
void NetworkManager::Request_SetName(bool isShowWait, RequestParams param) {
  if (refusesOutsideText("Request_SetName", param, {0})) return;
  DoRequest(MsgType::C_SetName_S, TOLVEX_REQUEST_RECORD(Request_SetName), stripped(param, {4, 5}), isShowWait);
}
void NetworkManager::Request_ChangeName(bool isShowWait, RequestParams param) {
  if (refusesOutsideText("Request_ChangeName", param, {0})) return;
  DoRequest(MsgType::C_ChangeName_S, TOLVEX_REQUEST_RECORD(Request_ChangeName), param, isShowWait);
}
void NetworkManager::Request_PlatformIntegration(bool isShowWait, RequestParams param) {
  if (refusesOutsideText("Request_PlatformIntegration", param, {0, 1})) return;
  DoRequest(MsgType::C_PlatformIntegration_S, TOLVEX_REQUEST_RECORD(Request_PlatformIntegration),
            std::vector<std::string>{playerId(), at(param, 0), at(param, 1)}, isShowWait);
}
void NetworkManager::Request_SendSupportEmail(bool isShowWait, RequestParams param) {
  const engine::DeviceInfo& device = engine::DeviceInfo::Current();
  const std::string text = WithoutSeparators(
      at(param, 0) + "\n\nPlease Do Not Modify This\n\nPlayer Mail: " + at(param, 3) + "\n\nPlayer Name: " +
      at(param, 1) + "\n\nPlayer Tag: " + at(param, 2) + "\n\nModel: " + device.Model() + "\n\nOS: " +
      device.OsName() + " " + device.OsVersion() + "\n\n________");
  DoRequest(MsgType::C_SendSupportEmail_S, TOLVEX_REQUEST_RECORD(Request_SendSupportEmail),
            std::vector<std::string>{text}, isShowWait);
}
void NetworkManager::Request_GenerateLinkCode(bool isShowWait, RequestParams param) {
  DoRequest(MsgType::C_GenerateLinkCode_S, TOLVEX_REQUEST_RECORD(Request_GenerateLinkCode),
            std::vector<std::string>{playerId()}, isShowWait);
}
void NetworkManager::Request_SendCodeForLink(bool isShowWait, RequestParams param) {
  if (refusesOutsideText("Request_SendCodeForLink", param, {0})) return;
  DoRequest(MsgType::C_SendCodeForLink_S, TOLVEX_REQUEST_RECORD(Request_SendCodeForLink), param, isShowWait);
}
void NetworkManager::Request_CheckIsCanPlay(bool isShowWait, RequestParams param) {
  DoRequest(MsgType::C_CheckIsCanPlay_S, TOLVEX_REQUEST_RECORD(Request_CheckIsCanPlay),
            std::vector<std::string>{storedId()}, isShowWait);
}
void NetworkManager::Request_LoginByEmail(bool isShowWait, RequestParams param) {
  if (refusesOutsideText("Request_LoginByEmail", param, {0, 1})) return;
  DoRequest(MsgType::C_LoginByEmail_S, TOLVEX_REQUEST_RECORD(Request_LoginByEmail), param, isShowWait);
}
void NetworkManager::Request_GetStandings(bool isShowWait, RequestParams param) {
  DoRequest(MsgType::C_GetStandings_S, TOLVEX_REQUEST_RECORD(Request_GetStandings),
            std::vector<std::string>{playerId()}, isShowWait);
}
void NetworkManager::Request_GetPowerRanked(bool isShowWait, RequestParams param) {
  DoRequest(MsgType::C_GetPowerRanked_S, TOLVEX_REQUEST_RECORD(Request_GetPowerRanked),
            std::vector<std::string>{playerId()}, isShowWait);
}
void NetworkManager::Request_GetLegends(bool isShowWait, RequestParams param) {
  DoRequest(MsgType::C_GetLegends_S, TOLVEX_REQUEST_RECORD(Request_GetLegends), std::vector<std::string>{playerId()},
            isShowWait);
}
void NetworkManager::Request_GetTrillionaires(bool isShowWait, RequestParams param) {
  DoRequest(MsgType::C_GetTrillionaires_S, TOLVEX_REQUEST_RECORD(Request_GetTrillionaires),
            std::vector<std::string>{playerId()}, isShowWait);
}
void NetworkManager::Request_GetMyStocksStandings(bool isShowWait, RequestParams param) {
  DoRequest(MsgType::C_GetMyStocksStandings_S, TOLVEX_REQUEST_RECORD(Request_GetMyStocksStandings),
            std::vector<std::string>{playerId()}, isShowWait);
}
void NetworkManager::Request_GetMyStocksRank(bool isShowWait, RequestParams param) {
  DoRequest(MsgType::C_GetMyStocksRank_S, TOLVEX_REQUEST_RECORD(Request_GetMyStocksRank),
            std::vector<std::string>{playerId()}, isShowWait);
}
void NetworkManager::Request_GetRank(bool isShowWait, RequestParams param) {
  DoRequest(MsgType::C_GetRank_S, TOLVEX_REQUEST_RECORD(Request_GetRank), std::vector<std::string>{playerId()},
            isShowWait);
}
void NetworkManager::Request_SetMailAndPass(bool isShowWait, RequestParams param) {
  if (refusesOutsideText("Request_SetMailAndPass", param, {1, 2})) return;
  DoRequest(MsgType::C_SetEmailAndPass_S, TOLVEX_REQUEST_RECORD(Request_SetMailAndPass), param, isShowWait);
}
void NetworkManager::Request_SendNotification(bool isShowWait, RequestParams param) {
  if (refusesOutsideText("Request_SendNotification", param, {1})) return;
  DoRequest(MsgType::C_AddNotification_S, TOLVEX_REQUEST_RECORD(Request_SendNotification), param, isShowWait);
}
void NetworkManager::Request_GetDataOnTournamentEnd(bool isShowWait, RequestParams param) {
  DoRequest(MsgType::C_GetDataOnTournamentEnd_S, TOLVEX_REQUEST_RECORD(Request_GetDataOnTournamentEnd),
            std::vector<std::string>{playerId()}, isShowWait);
}

#undef TOLVEX_REQUEST_RECORD

// ---- change sync ------------------------------------------------------------------------------

void NetworkManager::TimerToSyncData(const TimerParameters&) {
  if (_dataToSync.empty() || !useServer()) return;
  if (!_isConnected) {
    debug().Log("Can`t SyncData.");
    return;
  }
  debug().Log("Synchronize Data");
  std::vector<std::string> data;
  data.reserve(_dataToSync.size() + 1);
  data.push_back(playerId());
  for (const SyncData& action : _dataToSync) data.push_back(NetMsg::SyncText(action));
  if (!send(MsgType::C_ChangePlayerData_S, data)) {
    _isConnected = false;
    debug().Log("Can`t SyncData.");
    return;
  }
  _unconfirmed.emplace_back(std::make_move_iterator(_dataToSync.begin()), std::make_move_iterator(_dataToSync.end()));
  _dataToSync.clear();
}

// ---- receiving --------------------------------------------------------------------------------

void NetworkManager::OnGetMsg(std::uint32_t peer, const std::string& payload) {
  if (!_hasServerPeer || peer != _serverPeer) {
    debug().Log("Dropped a message from a peer that is not the server");
    return;
  }
  NetMsg::Message message;
  try {
    message = NetMsg::ReadMsg(payload);
  } catch (const std::invalid_argument& e) {
    debug().Log(std::string("Dropped a message: ") + e.what());
    return;
  }
  const auto type = NetMsg::ParseType(message.type);
  if (!type) {
    debug().Log("Dropped a message of an unknown type");
    return;
  }
  Run(NetMsg::HandlerName(*type), message.params);
}

const std::map<std::string, NetworkManager::Handler>& NetworkManager::handlers() {
  static const std::map<std::string, Handler> table = {
      {"On_S_SendVersion_C", &NetworkManager::On_S_SendVersion_C},
      {"On_S_LogInResult_C", &NetworkManager::On_S_LogInResult_C},
      {"On_S_NameChecked_C", &NetworkManager::On_S_NameChecked_C},
      {"On_S_NameChanged_C", &NetworkManager::On_S_NameChanged_C},
      {"On_S_SetNameResult_C", &NetworkManager::On_S_SetNameResult_C},
      {"On_S_ChangeDataByIntegration_C", &NetworkManager::On_S_ChangeDataByIntegration_C},
      {"On_S_PlatformIntegrated_C", &NetworkManager::On_S_PlatformIntegrated_C},
      {"On_S_CodeWasGenerated_C", &NetworkManager::On_S_CodeWasGenerated_C},
      {"On_S_SendDataForNewDevice_C", &NetworkManager::On_S_SendDataForNewDevice_C},
      {"On_S_SendWrongCode_C", &NetworkManager::On_S_SendWrongCode_C},
      {"On_S_CheckIsCanPlay_C", &NetworkManager::On_S_CheckIsCanPlay_C},
      {"On_S_LogInByEmailResult_C", &NetworkManager::On_S_LogInByEmailResult_C},
      {"On_S_DataWasChanged_C", &NetworkManager::On_S_DataWasChanged_C},
      {"On_S_TournamentEnd_C", &NetworkManager::On_S_TournamentEnd_C},
      {"On_S_SendDataOnTournamentEnd_C", &NetworkManager::On_S_SendDataOnTournamentEnd_C},
      {"On_S_SendStandings_C", &NetworkManager::On_S_SendStandings_C},
      {"On_S_SendRank_C", &NetworkManager::On_S_SendRank_C},
      {"On_S_SetEmailAndPassResult_C", &NetworkManager::On_S_SetEmailAndPassResult_C},
      {"On_S_SendLegends_C", &NetworkManager::On_S_SendLegends_C},
      {"On_S_SendMyStocksStandings_C", &NetworkManager::On_S_SendMyStocksStandings_C},
      {"On_S_SendMyStocksRank_C", &NetworkManager::On_S_SendMyStocksRank_C},
      {"On_S_SendTrillionaires_C", &NetworkManager::On_S_SendTrillionaires_C},
      {"On_S_Restart", &NetworkManager::On_S_Restart},
      {"On_S_SendPowerRanked_C", &NetworkManager::On_S_SendPowerRanked_C},
  };
  return table;
}

std::vector<std::string> NetworkManager::HandlerNames() {
  std::vector<std::string> names;
  for (int type = 0; type < NetMsg::TypeCount; ++type) {
    std::string name = NetMsg::HandlerName(static_cast<std::uint8_t>(type));
    if (handlers().contains(name)) names.push_back(std::move(name));
  }
  return names;
}

void NetworkManager::Run(const std::string& methodName, const std::vector<std::string>& msgData) {
  debug().Log("Start run: " + methodName);
  const auto it = handlers().find(methodName);
  if (it == handlers().end()) {
    debug().Log("No such method: " + methodName);
    return;
  }
  try {
    (this->*(it->second))(msgData);
    debug().Log(methodName + " success.");
  } catch (const std::exception& e) {
    debug().LogError("ERROR in: " + methodName + "  " + e.what());
  }
}

void NetworkManager::On_S_DataWasChanged_C(const std::vector<std::string>& data) {
  Event_CheckIsCanPlay().Raise();
  // The server has applied this batch; it is not sent again.
  if (!_unconfirmed.empty()) _unconfirmed.pop_front();
  // Each echoed action is applied on its own: one the record refuses must not cost the ones after it, which
  // the server has applied too.
  for (std::size_t i = 1; i < data.size(); ++i) {
    try {
      MM::PlayerManager().PlayerDataWasSync(NetMsg::Deparse(data[i]));
    } catch (const std::exception& e) {
      debug().LogError("ERROR in: On_S_DataWasChanged_C  " + std::string(e.what()));
    }
  }
}

void NetworkManager::On_S_Restart(const std::vector<std::string>&) {
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_SERVER_RESTART);
}

}  // namespace tolvex
