/*
 * Drives the client's side of the server link: Update polls the link and turns its events into
 * calls of OnConnect, OnDisconnect, OnNetworkError and OnGetMsg, while two timers push out held
 * requests and change batches. The Request_ methods hand their texts to DoRequest, which sends
 * them or files a record in `_requestsQueue` for a later tick. An incoming message is parsed and
 * its handler looked up by name in one table. Init starts the sync timer and RunNetworking makes
 * the link, which counts as up once a Connected event has come through Update. The batch
 * bookkeeping rests on `_link` and `_sentOnLink`: every batch sent is stamped with both, and
 * answers are judged against these stamps.
 */
#include "net/NetworkManager.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "core/Enumerators.h"
#include "core/EnumeratorsUI.h"
#include "core/ErrorReport.h"
#include "core/GameSettings.h"
#include "core/IDataManager.h"
#include "core/IDebugManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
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

// Actions added between two ticks travel together as one batch, so this bounds how long an action
// waits on a ready link.
constexpr float kSyncSeconds = 0.1f;
constexpr float kRetrySeconds = 0.2f;
constexpr float kReconnectSeconds = 1.0f;
constexpr float kHideWaitSeconds = 0.5f;
constexpr float kNoInternetSeconds = 1.0f;
// Batches a block held before their echo came, remembered so that a late echo is not applied again.
constexpr std::size_t kRememberedInBlocks = 32;

// Read anew at each call, so the code keeps no copy of the setting.
bool useServer() { return GameSettings::Current().isUseServer; }
IDebugManager& debug() { return MM::DebugManager(); }

std::vector<std::string> texts(const RequestParams& params) { return params.value_or(std::vector<std::string>{}); }
// A missing list or an index past its end reads as empty text, so the requests that build their
// own list send the same number of fields whatever the caller left out.
std::string at(const RequestParams& params, std::size_t index) {
  return params && index < params->size() ? (*params)[index] : std::string();
}
// The caller's texts with the ones at `places`, which describe the device, freed of separators.
RequestParams stripped(RequestParams params, std::initializer_list<std::size_t> places) {
  // Absent parameters stay absent; DoRequest later turns them into an empty list.
  if (!params) return params;
  for (std::size_t place : places)
    if (place < params->size()) (*params)[place] = WithoutSeparators(std::move((*params)[place]));
  return params;
}

// The answer that brings a player data block for a request of `type`, if any.
std::optional<NetMsg::MsgType> blockAnswerOf(NetMsg::MsgType type) {
  using T = NetMsg::MsgType;
  // Both logins share one answer type, so PlayerDataReplaced matches by answer and takes the
  // oldest request waiting for it. A type missing here leaves no BlockRequest, and a block
  // answering it could then clear batches by count alone.
  switch (type) {
    case T::C_GetVersion_S: return T::S_SendVersion_C;
    case T::C_LogInUid_S:
    case T::C_LogInOldID_S: return T::S_LogInResult_C;
    case T::C_SetName_S: return T::S_SetNameResult_C;
    case T::C_LoginByEmail_S: return T::S_LogInByEmailResult_C;
    case T::C_PlatformIntegration_S: return T::S_ChangeDataByIntegration_C;
    case T::C_SendCodeForLink_S: return T::S_SendDataForNewDevice_C;
    case T::C_GetDataOnTournamentEnd_S: return T::S_SendDataOnTournamentEnd_C;
    default: return std::nullopt;
  }
}

// Whether `part` is `whole` with some texts left out: the server echoes the actions it applied, in order.
bool isPartOf(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  // One forward pass: each text is searched for after the place of the one before. {a, c} is part
  // of {a, b, c}, {c, a} is not, and {a, a} is not part of {a, b} because a match is used up by
  // `++at`. An empty `part` fits everything.
  auto at = whole.begin();
  for (const std::string& text : part) {
    at = std::find(at, whole.end(), text);
    if (at == whole.end()) return false;
    ++at;
  }
  return true;
}

}  // namespace

// The link is null when RunNetworking never made one.
NetworkManager::~NetworkManager() {
  if (_client) _client->Stop();
}

std::string NetworkManager::Device() const { return engine::DeviceInfo::Current().Model(); }

// Empty while no player is loaded or the player has no id yet.
std::string NetworkManager::playerId() const {
  const auto player = MM::PlayerManager().Player();
  return player ? player->uniqID.value_or("") : std::string();
}

// The id comes from the stored data rather than from the loaded player, so it can be read when
// PlayerManager has no player.
std::string NetworkManager::storedId() const { return MM::DataManager().StorageData().uniqID; }

// ---- start and connection ---------------------------------------------------------------------

void NetworkManager::Init() {
  _isConnected = false;
  if (useServer()) {
    // The timer starts before there is a link; its ticks return without sending until a connection
    // is up and ready.
    MM::TimerManager().AddTimer(OnTimerHandler(this, &NetworkManager::TimerToSyncData), {}, kSyncSeconds, true);
  } else {
    // Without a server no answer will ever grant play, so it is granted here.
    _isCanPlay = true;
  }
  if (Main* main = Main::Instance()) main->GetLocation();
}

void NetworkManager::RunNetworking() {
  // A second call does nothing once a link exists. To get back onto a lost connection,
  // RestartClient connects the same link again.
  if (!useServer() || _client) return;
  _client = _pendingLink ? std::move(_pendingLink) : std::make_shared<engine::EnetClientLink>();
  if (!_retryTimerStarted) {
    // Guarded by the flag because a second timer on the same queue would send two held requests
    // per period instead of one.
    MM::TimerManager().AddTimer(OnTimerHandler(this, &NetworkManager::TimerToSendUnsendedRequests), {},
                                kRetrySeconds, true);
    _retryTimerStarted = true;
  }
  StartClient();
}

// Only asks for a connection: `_isConnected` turns true later, when Update delivers the Connected
// event to OnConnect.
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
    // When the poll throws, this call of Update delivers nothing, so events left in `_events` are
    // not taken for new ones.
    _client->Poll(_events);
  } catch (const std::exception& e) {
    debug().Log(std::string("Link poll failed: ") + e.what());
    return;
  }
  for (const engine::LinkEvent& event : _events) {
    // Each event has its own try, so a throwing one does not cost the events after it in the same
    // poll.
    try {
      switch (event.kind) {
        case engine::LinkEventKind::Connected: OnConnect(event.peer); break;
        case engine::LinkEventKind::Disconnected: OnDisconnect(event.peer, event.reason, event.error); break;
        case engine::LinkEventKind::Received: OnGetMsg(event.peer, event.text); break;
        case engine::LinkEventKind::Error: OnNetworkError(event.error); break;
      }
    } catch (const std::exception&) {
      // A report that fails ends its own delivery only.
    }
  }
}

void NetworkManager::OnConnect(std::uint32_t peer) {
  // OnGetMsg compares every message's peer with this one and drops those that differ.
  _serverPeer = peer;
  _hasServerPeer = true;
  // Must be set before the version request below: DoRequest queues a request instead of sending it
  // while this is false.
  _isConnected = true;
  debug().Log("Client Connected to server");
  MM::DataManager().LoadingParts()[LoadingPart::ServerConnected] = true;
  // This hide does not take effect when the version request below shows the wait again: that call
  // raises `_waitCount`, and the delayed hide then finds a newer number than its own.
  ClientWait(false);
  // The link number, the message count and the block requests are reset before the version request
  // goes out, as send() stamps that request with them: it becomes message 1 of the new connection.
  // The first connection is number 1, so the value 0 in a batch means it was never sent.
  ++_link;
  _sentOnLink = 0;
  _linkReady = false;
  // Requests of the earlier connection get no answer on this one; left in the list, they would be
  // paired with answers to newer requests of the same type.
  _blockRequests.clear();
  // Until the version answer gives the server's count, the next batch's number is not known.
  _nextOrdinal.reset();
  // The batches kept from an earlier connection wait for the version answer, which says which of them the
  // server has taken.
  Request_GetVersion(true, std::nullopt);
  MM::UIManager().HidePopup(UIElementEnum::POPUP_SERVER_RESTART);
}

// Kept batches and held requests are left alone here; both go out after the next connect.
void NetworkManager::OnDisconnect(std::uint32_t, const std::string& reason, const std::string& socketError) {
  _isConnected = false;
  _hasServerPeer = false;
  _linkReady = false;
  // The popup stays up through the reconnect until a later ClientWait(false) is left to take
  // effect.
  ClientWait(true);
  debug().Log("Client Disconnected from server. Reason: " + reason + " SocketErrorCode" + socketError +
              " AdditionalData:");
  // The new attempt starts one second later through WaitForRestart, not inside the event loop of
  // Update.
  MM::TimerManager().AddTimer(OnTimerHandler(this, &NetworkManager::WaitForRestart), {}, kReconnectSeconds, false,
                              true);
}

void NetworkManager::OnNetworkError(const std::string& socketError) {
  debug().Log("NetworkError! SocketError:" + socketError);
}

void NetworkManager::WaitForRestart(const TimerParameters&) { RestartClient(); }

void NetworkManager::RestartClient() {
  // Offline play is granted in Init, so this returns before the line that takes it away.
  if (!useServer()) return;
  _isCanPlay = false;
  ClientWait(true);
  if (!_client) return;
  // Cleared even if no Disconnected event came, so requests made during the attempt are queued
  // rather than handed to the link.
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
  // With these flags down, later requests join the queue, sync ticks keep their actions in
  // `_dataToSync`, and messages from the old peer are dropped.
  _linkReady = false;
}

void NetworkManager::NoInternetConnection() {
  // Offline the notice never shows, so its timer is not started: the connectivity check lands here every period.
  if (_isConnected || !useServer()) return;
  MM::TimerManager().AddTimer(OnTimerHandler(this, &NetworkManager::TimerToShowNoInternet), {}, kNoInternetSeconds,
                              false, true);
}

void NetworkManager::TimerToShowNoInternet(const TimerParameters&) {
  // Checked again after the delay: a link that came up within that second leaves the notice
  // unshown.
  if (useServer() && !_isConnected) MM::UIManager().ShowPopup(UIElementEnum::POPUP_NOINTERNET);
}

// Showing is immediate, hiding is delayed and tied to the count at the time it was asked for. Show
// (count 1), hide (timer carries 1), show again (count 2): when the timer fires, 1 differs from 2
// and the popup stays until a hide carrying 2 fires.
void NetworkManager::ClientWait(bool doesWait) {
  if (doesWait) {
    ++_waitCount;
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_WAIT);
    return;
  }
  // The count goes in as std::uint64_t and TimerToStopWait casts to exactly that type;
  // std::any_cast does not convert, so changing one side alone would make the timer throw.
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
  // A refused send returns false before any counter moves, so `_sentOnLink` counts just the
  // messages the link accepted. The caller decides what to keep for later.
  if (!_client || !_isConnected) return false;
  if (!_client->Send(NetMsg::PrepearePackage(type, data).data)) return false;
  ++_sentOnLink;
  // The stored place is the request's own. A batch sent as message 4 and a C_SetName_S as message
  // 5 give 4 < 5, so the block in that answer is known to hold the batch.
  if (const auto answer = blockAnswerOf(type)) _blockRequests.push_back({*answer, _sentOnLink});
  return true;
}

// Returns true when it has queued the request, false when the link is up and the caller should
// send. The record is taken by value, so DoRequest still has its own after the first call.
bool NetworkManager::ConnectionLost(const std::string& error, RequestRecord request) {
  if (_isConnected) return false;
  if (_retrying) {
    // The retry timer has already taken this request off the front, so it goes back there: with A,
    // B waiting, a failed A leaves A, B and not B, A.
    _requestsQueue.insert(_requestsQueue.begin(), std::move(request));
  } else {
    _requestsQueue.push_back(std::move(request));
    debug().Log("Can't send " + error + ". No connection!");
  }
  return true;
}

// Common path of the Request_ methods. The record goes into the queue when there is no connection
// or the link refuses the message; `dataToSend` is used for this attempt only.
void NetworkManager::DoRequest(MsgType msgType, RequestRecord onFailAction, const RequestParams& dataToSend,
                               bool isShowWait) {
  if (!useServer()) return;
  const std::string name(NetMsg::TypeName(msgType));
  if (ConnectionLost(name, onFailAction)) return;
  if (isShowWait) ClientWait(true);
  // Worked out before sending; outside the start-up a login is an ordinary request and is not
  // repeated by linkReady.
  const bool startLogin = (msgType == MsgType::C_LogInUid_S || msgType == MsgType::C_LogInOldID_S) &&
                          MM::StateManager().AppState() == Enumerators::ApplicationState::STATE_START_LOADING;
  if (!send(msgType, texts(dataToSend))) {
    // The link went down before its report arrived: hold the request as if it had.
    _isConnected = false;
    // Works only because `_isConnected` was just cleared: with it still true, ConnectionLost would
    // return false and the request would be gone.
    ConnectionLost(name, std::move(onFailAction));
    return;
  }
  // The start waits for this answer alone: a link lost before it comes must not leave the start waiting.
  if (startLogin) {
    _startLogin = onFailAction;
    // Going out again from linkReady stamps the new connection here, so the same login is not
    // repeated while that connection lasts.
    _startLoginLink = _link;
  }
  debug().Log("Message " + name + " was send.");
}

void NetworkManager::TimerToSendUnsendedRequests(const TimerParameters&) {
  // Held requests wait in their order until the link is back, then go out one per tick.
  if (_requestsQueue.empty() || !_isConnected) return;
  // Taken off the queue before it runs, as a failure inside puts a record back; left in place, the
  // request would stand there twice.
  RequestRecord retry = std::move(_requestsQueue.front());
  _requestsQueue.erase(_requestsQueue.begin());
  // Tells ConnectionLost to put a failure back at the front. It is reset on a throw as well, or
  // later requests that fail would jump ahead of those already waiting.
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
  // `places` are indexes into the caller's `param`, not into the message sent. A missing field
  // reads as empty. The first offending field ends the search, so a refused request is reported
  // once.
  for (std::size_t place : places) {
    const std::string text = at(param, place);
    // The text is acceptable exactly when removing separators changes nothing.
    if (WithoutSeparators(text) == text) continue;
    // The text itself stays out of the log: it may be a password.
    ReportError(std::string(request) + " was not sent: its field " + std::to_string(place) +
                " holds a character that separates message fields");
    return true;
  }
  return false;
}

// Holds the caller's `param`, not the list built from it, so a retry runs the whole method again
// and reads the player id, device and location as they are then. Needs locals named `isShowWait`
// and `param` where it is used.
#define TOLVEX_REQUEST_RECORD(NAME) RequestRecord{#NAME, isShowWait, param, &NetworkManager::NAME}

void NetworkManager::Request_GetVersion(bool isShowWait, RequestParams param) {
  // Ignores `param` for the message; a location not yet known is sent as an empty field, so the
  // three places stay fixed. OnConnect makes this request on every new connection.
  DoRequest(MsgType::C_GetVersion_S, TOLVEX_REQUEST_RECORD(Request_GetVersion),
            std::vector<std::string>{storedId(), WithoutSeparators(Device()), WithoutSeparators(_location.value_or(""))},
            isShowWait);
}
void NetworkManager::Request_LogIn(bool isShowWait, RequestParams param) {
  DoRequest(MsgType::C_LogInUid_S, TOLVEX_REQUEST_RECORD(Request_LogIn), param, isShowWait);
}
void NetworkManager::Request_LogInOldId(bool isShowWait, RequestParams param) {
  // Device texts are cleaned instead of refused. The record keeps them uncleaned, which does no
  // harm as a retry comes through here again.
  DoRequest(MsgType::C_LogInOldID_S, TOLVEX_REQUEST_RECORD(Request_LogInOldId), stripped(param, {1, 2}), isShowWait);
}
void NetworkManager::Request_CheckName(bool isShowWait, RequestParams param) {
  // Checked before DoRequest, so a refused text neither shows the wait popup nor enters the queue,
  // where it would be refused again on its retry.
  if (refusesOutsideText("Request_CheckName", param, {0})) return;
  DoRequest(MsgType::C_CheckName_S, TOLVEX_REQUEST_RECORD(Request_CheckName), param, isShowWait);
}
void NetworkManager::Request_SetName(bool isShowWait, RequestParams param) {
  // Two treatments in one request: field 0 is refused if it holds a separator, while fields 4 and
  // 5 are silently cleaned.
  if (refusesOutsideText("Request_SetName", param, {0})) return;
  DoRequest(MsgType::C_SetName_S, TOLVEX_REQUEST_RECORD(Request_SetName), stripped(param, {4, 5}), isShowWait);
}
void NetworkManager::Request_ChangeName(bool isShowWait, RequestParams param) {
  if (refusesOutsideText("Request_ChangeName", param, {0})) return;
  DoRequest(MsgType::C_ChangeName_S, TOLVEX_REQUEST_RECORD(Request_ChangeName), param, isShowWait);
}
void NetworkManager::Request_PlatformIntegration(bool isShowWait, RequestParams param) {
  // The checked places 0 and 1 are sent as fields 1 and 2, since the player id takes field 0 of
  // the message.
  if (refusesOutsideText("Request_PlatformIntegration", param, {0, 1})) return;
  DoRequest(MsgType::C_PlatformIntegration_S, TOLVEX_REQUEST_RECORD(Request_PlatformIntegration),
            std::vector<std::string>{playerId(), at(param, 0), at(param, 1)}, isShowWait);
}
void NetworkManager::Request_SendSupportEmail(bool isShowWait, RequestParams param) {
  const engine::DeviceInfo& device = engine::DeviceInfo::Current();
  // The mail goes as a single field, cleaned as a whole after joining. `param` holds the message
  // text, name, tag and mail in places 0 to 3; the mail address is printed before the name.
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
// Asks with the stored id, unlike the requests below that use the loaded player's id.
void NetworkManager::Request_CheckIsCanPlay(bool isShowWait, RequestParams param) {
  DoRequest(MsgType::C_CheckIsCanPlay_S, TOLVEX_REQUEST_RECORD(Request_CheckIsCanPlay),
            std::vector<std::string>{storedId()}, isShowWait);
}
void NetworkManager::Request_LoginByEmail(bool isShowWait, RequestParams param) {
  if (refusesOutsideText("Request_LoginByEmail", param, {0, 1})) return;
  DoRequest(MsgType::C_LoginByEmail_S, TOLVEX_REQUEST_RECORD(Request_LoginByEmail), param, isShowWait);
}
void NetworkManager::Request_GetStandings(bool isShowWait, RequestParams param) {
  // Here, as in the other requests that send just the player id, `param` travels only in the
  // record and has no effect on the message.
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
  // Field 0 is not checked here; whoever fills it must keep separators out.
  if (refusesOutsideText("Request_SetMailAndPass", param, {1, 2})) return;
  DoRequest(MsgType::C_SetEmailAndPass_S, TOLVEX_REQUEST_RECORD(Request_SetMailAndPass), param, isShowWait);
}
void NetworkManager::Request_SendNotification(bool isShowWait, RequestParams param) {
  if (refusesOutsideText("Request_SendNotification", param, {1})) return;
  DoRequest(MsgType::C_AddNotification_S, TOLVEX_REQUEST_RECORD(Request_SendNotification), param, isShowWait);
}
// Its answer brings a player data block, so send() files it in `_blockRequests`, and batches sent
// before it can be cleared by that answer.
void NetworkManager::Request_GetDataOnTournamentEnd(bool isShowWait, RequestParams param) {
  DoRequest(MsgType::C_GetDataOnTournamentEnd_S, TOLVEX_REQUEST_RECORD(Request_GetDataOnTournamentEnd),
            std::vector<std::string>{playerId()}, isShowWait);
}

#undef TOLVEX_REQUEST_RECORD

// ---- change sync ------------------------------------------------------------------------------

void NetworkManager::TimerToSyncData(const TimerParameters&) {
  // Actions stay in `_dataToSync` until they can be sent, so a tick that returns early loses none.
  if (_dataToSync.empty() || !useServer()) return;
  if (!_isConnected) {
    debug().Log("Can`t SyncData.");
    return;
  }
  // Until the version answer the server has not said which kept batches it took, and they go out first.
  if (!_linkReady) return;
  debug().Log("Synchronize Data");
  KeptBatch batch;
  batch.actions.assign(std::make_move_iterator(_dataToSync.begin()), std::make_move_iterator(_dataToSync.end()));
  // The move above leaves emptied actions behind in the deque; without this they would go out as a
  // second batch.
  _dataToSync.clear();
  batch.texts.reserve(batch.actions.size());
  // The texts are made once and kept: a repeated send carries the same ones, and the echo is
  // matched against them.
  for (const SyncData& action : batch.actions) batch.texts.push_back(NetMsg::SyncText(action));
  const bool sent = sendBatch(batch);
  // Kept whether or not it was sent, and only after sendBatch has stamped it. A batch that failed
  // still has link 0, which equals no connection's number, so linkReady picks it up.
  _unconfirmed.push_back(std::move(batch));
  if (!sent) {
    // Kept as if it had gone out: it goes out after the reconnect with the batches before it.
    _isConnected = false;
    debug().Log("Can`t SyncData.");
  }
}

// Stamps the batch only after the link accepted it; on failure it keeps its former link, place and
// number and is still seen as not sent on this connection. The player id is read at each send and
// is not part of the kept texts.
bool NetworkManager::sendBatch(KeptBatch& batch) {
  std::vector<std::string> data;
  data.reserve(batch.texts.size() + 1);
  data.push_back(playerId());
  data.insert(data.end(), batch.texts.begin(), batch.texts.end());
  if (!send(MsgType::C_ChangePlayerData_S, data)) return false;
  batch.link = _link;
  batch.sentAt = _sentOnLink;
  // With the next number at 8 this batch gets 8 and the following one 9. While the number is
  // unknown the batch gets none, clearing any it had from an earlier connection.
  batch.ordinal = _nextOrdinal;
  if (_nextOrdinal) ++*_nextOrdinal;
  return true;
}

void NetworkManager::linkReady() {
  // Runs once per connection; a second call would find the batches already stamped with this link,
  // but could touch the login again.
  if (_linkReady || !_isConnected) return;
  _linkReady = true;
  // Kept batches the server has not taken go out again as they were, oldest first, before anything new.
  for (KeptBatch& batch : _unconfirmed) {
    if (batch.link == _link) continue;
    // Stops at the first failure to keep the order: sending a later batch past an earlier one
    // would have the server apply them the wrong way round.
    if (!sendBatch(batch)) return;
  }
  // A login that went out on a lost connection went unanswered: the start goes on from it.
  if (_startLogin && _startLoginLink != 0 && _startLoginLink != _link &&
      MM::StateManager().AppState() == Enumerators::ApplicationState::STATE_START_LOADING) {
    // A copy, because the call below ends in DoRequest, which assigns `_startLogin` while this
    // record is still in use.
    const RequestRecord login = *_startLogin;
    debug().Log("The start's " + login.name + " went unanswered on a lost connection; it goes out again");
    (this->*login.request)(login.isShowWait, login.param);
  }
}

std::optional<std::uint64_t> NetworkManager::BatchCount(const std::string& field) {
  // Only digits read: an id or any other text in that field is no count.
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The whole field must be read: "12" gives 12, while "12a", "-1", an empty field and a number
  // too large for 64 bits give none.
  if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

void NetworkManager::PlayerDataReplaced(MsgType answer, std::optional<std::uint64_t> batchesTaken) {
  std::optional<std::uint64_t> requestAt;
  // Takes the oldest request waiting for this answer type, as answers come in the order of the
  // requests, and removes it so that the next answer finds the next one.
  const auto request = std::find_if(_blockRequests.begin(), _blockRequests.end(),
                                    [answer](const BlockRequest& r) { return r.answer == answer; });
  if (request != _blockRequests.end()) {
    requestAt = request->sentAt;
    _blockRequests.erase(request);
  }
  // The server answers a connection's messages in their order: a block answering a request sent after a batch
  // on the same connection was built after the server took that batch.
  const auto inBlock = [&](const KeptBatch& batch) {
    // Order within the connection: a batch sent as message 3 is in the block that answers message
    // 5. It needs no number from the server.
    if (requestAt && batch.link == _link && batch.sentAt < *requestAt) return true;
    // The count also covers batches from lost connections: with 7 taken, numbers 6 and 7 leave the
    // list and 8 stays. A batch without a number is never cleared this way.
    return batchesTaken && batch.ordinal && *batch.ordinal <= *batchesTaken;
  };
  for (auto it = _unconfirmed.begin(); it != _unconfirmed.end();) {
    if (!inBlock(*it)) {
      ++it;
      continue;
    }
    // Moved aside rather than dropped, so that alreadyInABlock can recognise its echo if that
    // comes later. Beyond 32 the oldest is forgotten.
    _inBlocks.push_back(std::move(*it));
    if (_inBlocks.size() > kRememberedInBlocks) _inBlocks.pop_front();
    it = _unconfirmed.erase(it);
  }
  // Without a count there is nothing to number from, so the remaining batches keep the numbers
  // they have.
  if (!batchesTaken) return;
  // The batches of this connection sent after the request are numbered on from the count; older ones the
  // server did not take go out again and are numbered then.
  _nextOrdinal = *batchesTaken + 1;
  // With a count of 7 and a request at message 5, batches sent as messages 6 and 8 become 8 and 9,
  // and the next new batch gets 10. Batches of an earlier connection lose their number and get one
  // from sendBatch.
  for (KeptBatch& batch : _unconfirmed) {
    if (batch.link == _link && (!requestAt || batch.sentAt > *requestAt)) {
      batch.ordinal = (*_nextOrdinal)++;
    } else {
      batch.ordinal.reset();
    }
  }
}

void NetworkManager::PlayerChanged() {
  // Another player's count is not known until an echo of theirs brings it.
  _nextOrdinal.reset();
  // Until numbered again, these batches can be cleared only by the order on the connection or by
  // an echo whose actions match.
  for (KeptBatch& batch : _unconfirmed) batch.ordinal.reset();
}

// Tries four matches from the strictest to the loosest and returns the oldest batch fitting the
// first that succeeds. With two equal batches numbered 4 and 5, an echo numbered 5 answers the
// second; an echo without a number answers the first.
std::deque<NetworkManager::KeptBatch>::iterator NetworkManager::answeredBatch(const std::vector<std::string>& texts,
                                                                              std::optional<std::uint64_t> ordinal) {
  // Batches last sent on another connection are left out of all four searches, as an echo here
  // cannot be for them.
  const auto onLink = [this](const KeptBatch& batch) { return batch.link == _link; };
  // The test of `ordinal` matters: two empty optionals compare equal, so without it an echo with
  // no number would match every batch with no number.
  const auto numbered = [&](const KeptBatch& batch) { return ordinal && batch.ordinal == ordinal; };
  // The server may leave out actions it did not apply, so the echo has to be part of the batch,
  // not equal to it. An echo with no actions fits any batch.
  const auto holds = [&](const KeptBatch& batch) { return isPartOf(texts, batch.texts); };
  auto it = std::find_if(_unconfirmed.begin(), _unconfirmed.end(),
                         [&](const KeptBatch& b) { return onLink(b) && numbered(b) && holds(b); });
  if (it == _unconfirmed.end())
    it = std::find_if(_unconfirmed.begin(), _unconfirmed.end(), [&](const KeptBatch& b) { return onLink(b) && holds(b); });
  // An echo holding an action that was not sent still answers the batch of its number, or else the oldest
  // batch whose actions it holds.
  if (it == _unconfirmed.end())
    it = std::find_if(_unconfirmed.begin(), _unconfirmed.end(), [&](const KeptBatch& b) { return onLink(b) && numbered(b); });
  if (it == _unconfirmed.end())
    it = std::find_if(_unconfirmed.begin(), _unconfirmed.end(),
                      [&](const KeptBatch& b) { return onLink(b) && isPartOf(b.texts, texts); });
  return it;
}

// The echo's number is the server's own word and replaces earlier reckoning: if `from` is 4, the
// later batches on this connection become 5 and 6, and the next to be sent 7. Batches of other
// connections are passed over without using a number.
void NetworkManager::numberFrom(std::deque<KeptBatch>::iterator from, std::uint64_t ordinal) {
  for (auto it = from; it != _unconfirmed.end(); ++it)
    if (it->link == _link) it->ordinal = ordinal++;
  _nextOrdinal = ordinal;
}

bool NetworkManager::alreadyInABlock(const std::vector<std::string>& texts, std::optional<std::uint64_t> ordinal) {
  const auto it = std::find_if(_inBlocks.begin(), _inBlocks.end(), [&](const KeptBatch& batch) {
    // A numbered echo is compared by number alone, since equal actions may stand in several
    // batches; the texts decide only when there is no number.
    return ordinal ? batch.ordinal == ordinal : isPartOf(texts, batch.texts);
  });
  if (it == _inBlocks.end()) return false;
  // Forgotten after one match, so a later, separate change with the same actions is applied.
  _inBlocks.erase(it);
  return true;
}

// ---- receiving --------------------------------------------------------------------------------

void NetworkManager::OnGetMsg(std::uint32_t peer, const std::string& payload) {
  // Also drops whatever arrives after a disconnect or a stop, when there is no server peer.
  if (!_hasServerPeer || peer != _serverPeer) {
    debug().Log("Dropped a message from a peer that is not the server");
    return;
  }
  NetMsg::Message message;
  // Only malformed text is caught here; any other standard exception ends this event in Update.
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
  // Goes through the handler's name, so a known type with no entry in the table ends in Run with a
  // log line.
  Run(NetMsg::HandlerName(*type), message.params);
}

const std::map<std::string, NetworkManager::Handler>& NetworkManager::handlers() {
  // Built on the first call and shared after that. Each key must equal what NetMsg::HandlerName
  // gives for the type, or Run will not find the handler.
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
  // Walks the type numbers, as the table itself is sorted by name; types without a handler, such
  // as the client's own requests, are skipped.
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
  // A handler's failure is logged and stops here, so whatever it did before throwing stays done.
  try {
    (this->*(it->second))(msgData);
    debug().Log(methodName + " success.");
  } catch (const std::exception& e) {
    debug().LogError("ERROR in: " + methodName + "  " + e.what());
  }
}

void NetworkManager::On_S_DataWasChanged_C(const std::vector<std::string>& data) {
  // Raised before the echo is judged, so an echo that is dropped below raises it too.
  Event_CheckIsCanPlay().Raise();
  // Field 0 is the count and the action texts follow it; a field that holds no count leaves
  // `ordinal` empty and the match to the texts.
  const std::vector<std::string> texts(data.begin() + 1, data.end());
  const std::optional<std::uint64_t> ordinal = BatchCount(data[0]);
  const auto answered = answeredBatch(texts, ordinal);
  if (answered != _unconfirmed.end()) {
    // The server has taken this batch; it is not sent again.
    if (ordinal) numberFrom(answered, *ordinal);
    // Comes after the numbering, because erasing makes the iterator useless. An echo numbered 4
    // first makes the later batches 5 and 6, then its own batch leaves.
    _unconfirmed.erase(answered);
  } else if (alreadyInABlock(texts, ordinal)) {
    debug().Log("An echo came after a player data block that holds its actions; they are not applied again");
    // The block already replaced the record with these actions in it; applying them again would
    // count them twice.
    return;
  }
  // An echo that answers no batch is a change the server made itself. Each echoed action is applied on its
  // own: one the record refuses must not cost the ones after it, which the server has applied too.
  for (std::size_t i = 1; i < data.size(); ++i) {
    // Starts at 1 to pass the count field. A failing action is logged and the loop goes on with
    // the next.
    try {
      MM::PlayerManager().PlayerDataWasSync(NetMsg::Deparse(data[i]));
    } catch (const std::exception& e) {
      debug().LogError("ERROR in: On_S_DataWasChanged_C  " + std::string(e.what()));
    }
  }
}

// Only shows the notice; OnConnect hides it once a connection is up again.
void NetworkManager::On_S_Restart(const std::vector<std::string>&) {
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_SERVER_RESTART);
}

}  // namespace tolvex
