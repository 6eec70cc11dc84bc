#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/INetworkManager.h"
#include "core/IService.h"
#include "core/ITimerManager.h"
#include "core/SyncData.h"
#include "engine/net/MessageLink.h"
#include "net/NetMsg.h"

namespace tolvex {

// The network service: the one link to the game server, the requests held while it is down, and the change
// actions sent in batches.
//
// A batch is kept after sending until its own echo comes back, or until a player data block the server built
// after taking it arrives; a batch the server may not have taken goes out again after a reconnect, so a link
// lost just after a send loses no action. Which batches the server took is judged from the order of one
// connection (the server answers one peer's messages in the order they came) and from the count of the
// player's batches the server has taken, which it writes where an echo and the version answer carry a field
// of its own: a batch numbered within that count is in the version answer's block and does not go out again.
// Batches, re-sent ones first, and the start's login in flight go out once the version answer has come.
// Requests held while disconnected go out in the order they were made.
class NetworkManager : public INetworkManager, public IService {
 public:
  using MsgType = NetMsg::MsgType;

  NetworkManager() = default;
  ~NetworkManager() override;
  NetworkManager(const NetworkManager&) = delete;
  NetworkManager& operator=(const NetworkManager&) = delete;

  bool IsConnected() const override { return _isConnected; }
  bool IsCanPlay() const override { return _isCanPlay; }
  void IsCanPlay(bool value) override { _isCanPlay = value; }
  const std::optional<std::string>& Location() const override { return _location; }
  void Location(std::string value) override { _location = std::move(value); }
  bool isIPv6() const override { return _isIPv6; }
  void isIPv6(bool value) override { _isIPv6 = value; }
  std::string Device() const override;
  // The messaging link; null before RunNetworking.
  const std::shared_ptr<engine::MessageLink>& Client() const { return _client; }

  void AddDataToSync(SyncData data) override { _dataToSync.push_back(std::move(data)); }
  void RunNetworking() override;
  void StopClient() override;
  void RestartClient() override;
  void NoInternetConnection() override;
  void ClientWait(bool doesWait) override;

  void Request_GetVersion(bool isShowWait, RequestParams param) override;
  void Request_LogIn(bool isShowWait, RequestParams param) override;
  void Request_LogInOldId(bool isShowWait, RequestParams param) override;
  void Request_CheckName(bool isShowWait, RequestParams param) override;
  void Request_SetName(bool isShowWait, RequestParams param) override;
  void Request_ChangeName(bool isShowWait, RequestParams param) override;
  void Request_PlatformIntegration(bool isShowWait, RequestParams param) override;
  void Request_SendSupportEmail(bool isShowWait, RequestParams param) override;
  void Request_GenerateLinkCode(bool isShowWait, RequestParams param) override;
  void Request_SendCodeForLink(bool isShowWait, RequestParams param) override;
  void Request_CheckIsCanPlay(bool isShowWait, RequestParams param) override;
  void Request_LoginByEmail(bool isShowWait, RequestParams param) override;
  void Request_GetStandings(bool isShowWait, RequestParams param) override;
  void Request_GetPowerRanked(bool isShowWait, RequestParams param) override;
  void Request_GetLegends(bool isShowWait, RequestParams param) override;
  void Request_GetTrillionaires(bool isShowWait, RequestParams param) override;
  void Request_GetMyStocksStandings(bool isShowWait, RequestParams param) override;
  void Request_GetMyStocksRank(bool isShowWait, RequestParams param) override;
  void Request_GetRank(bool isShowWait, RequestParams param) override;
  void Request_SetMailAndPass(bool isShowWait, RequestParams param) override;
  void Request_SendNotification(bool isShowWait, RequestParams param) override;
  void Request_GetDataOnTournamentEnd(bool isShowWait, RequestParams param);

  void Init() override;
  void Update() override;

  // A request waiting to be sent again: which one, with the caller's wait flag and parameters.
  struct RequestRecord {
    std::string name;
    bool isShowWait = false;
    RequestParams param;
    void (NetworkManager::*request)(bool, RequestParams) = nullptr;
  };
  // The requests held while disconnected, in the order they go out.
  const std::vector<RequestRecord>& Requests() const { return _requestsQueue; }
  // The change actions not yet sent.
  const std::deque<SyncData>& DataToSync() const { return _dataToSync; }
  // A batch sent and not yet answered.
  struct KeptBatch {
    std::vector<SyncData> actions;
    std::vector<std::string> texts;  // the sync action texts as sent
    std::uint64_t link = 0;          // the connection it was last sent on
    std::uint64_t sentAt = 0;        // its place among the messages sent on that connection
    // The server's count of the player's batches once it has taken this one, when known.
    std::optional<std::uint64_t> ordinal;
  };
  // The batches sent and not yet answered, oldest first.
  const std::deque<KeptBatch>& UnconfirmedBatches() const { return _unconfirmed; }
  // A player data block of the answer `answer` has replaced the record: the batches the server took before it
  // built the block are in it and leave the list; the others stay. `batchesTaken` is the server's count of the
  // player's batches when the block was built, where the answer carries it.
  void PlayerDataReplaced(MsgType answer, std::optional<std::uint64_t> batchesTaken);
  // A block of another player has replaced the record: the numbers of the kept batches are not known.
  void PlayerChanged();
  // The server's count of the player's batches in an answer's field of its own; none when it holds no count.
  static std::optional<std::uint64_t> BatchCount(const std::string& field);

  // Uses `link` instead of the real messaging link (tests); call before RunNetworking.
  void UseLink(std::shared_ptr<engine::MessageLink> link) { _pendingLink = std::move(link); }

  // The name of every server-to-client handler, in type order.
  static std::vector<std::string> HandlerNames();

 private:
  using Handler = void (NetworkManager::*)(const std::vector<std::string>&);

  void StartClient();
  void DoRequest(MsgType msgType, RequestRecord onFailAction, const RequestParams& dataToSend, bool isShowWait);
  bool ConnectionLost(const std::string& error, RequestRecord request);
  bool send(MsgType type, const std::vector<std::string>& texts);
  void Run(const std::string& methodName, const std::vector<std::string>& msgData);

  void OnConnect(std::uint32_t peer);
  void OnDisconnect(std::uint32_t peer, const std::string& reason, const std::string& socketError);
  void OnGetMsg(std::uint32_t peer, const std::string& payload);
  void OnNetworkError(const std::string& socketError);

  // The version answer has come on this connection: what waited for it goes out.
  void linkReady();
  bool sendBatch(KeptBatch& batch);
  // The kept batch that the echo of `texts`, numbered `ordinal` by the server, answers; end() when none.
  std::deque<KeptBatch>::iterator answeredBatch(const std::vector<std::string>& texts,
                                                std::optional<std::uint64_t> ordinal);
  // Numbers `from` and the later batches of this connection on from `ordinal`.
  void numberFrom(std::deque<KeptBatch>::iterator from, std::uint64_t ordinal);
  // Whether the echo is of a batch that a block already holds; it is then forgotten.
  bool alreadyInABlock(const std::vector<std::string>& texts, std::optional<std::uint64_t> ordinal);

  void WaitForRestart(const TimerParameters&);
  void TimerToStopWait(const TimerParameters& parameters);
  void TimerToShowNoInternet(const TimerParameters&);
  void TimerToSendUnsendedRequests(const TimerParameters&);
  void TimerToSyncData(const TimerParameters&);

  // The server's answers, one handler per answer type (defined in NetworkAnswers.cpp).
  void On_S_SendVersion_C(const std::vector<std::string>& data);
  void On_S_LogInResult_C(const std::vector<std::string>& data);
  void On_S_NameChecked_C(const std::vector<std::string>& data);
  void On_S_NameChanged_C(const std::vector<std::string>& data);
  void On_S_SetNameResult_C(const std::vector<std::string>& data);
  void On_S_ChangeDataByIntegration_C(const std::vector<std::string>& data);
  void On_S_PlatformIntegrated_C(const std::vector<std::string>& data);
  void On_S_CodeWasGenerated_C(const std::vector<std::string>& data);
  void On_S_SendDataForNewDevice_C(const std::vector<std::string>& data);
  void On_S_SendWrongCode_C(const std::vector<std::string>& data);
  void On_S_CheckIsCanPlay_C(const std::vector<std::string>& data);
  void On_S_LogInByEmailResult_C(const std::vector<std::string>& data);
  void On_S_DataWasChanged_C(const std::vector<std::string>& data);
  void On_S_TournamentEnd_C(const std::vector<std::string>& data);
  void On_S_SendDataOnTournamentEnd_C(const std::vector<std::string>& data);
  void On_S_SendStandings_C(const std::vector<std::string>& data);
  void On_S_SendRank_C(const std::vector<std::string>& data);
  void On_S_SetEmailAndPassResult_C(const std::vector<std::string>& data);
  void On_S_SendLegends_C(const std::vector<std::string>& data);
  void On_S_SendMyStocksStandings_C(const std::vector<std::string>& data);
  void On_S_SendMyStocksRank_C(const std::vector<std::string>& data);
  void On_S_SendTrillionaires_C(const std::vector<std::string>& data);
  void On_S_Restart(const std::vector<std::string>& data);
  void On_S_SendPowerRanked_C(const std::vector<std::string>& data);
  static const std::map<std::string, Handler>& handlers();

  // The game goes back to the main menu when the server refuses play, except from the start-up, from the main
  // menu itself and from a tutorial not yet finished.
  void leaveForMainMenuIfCannotPlay();
  // Whether any of the texts at `places` of `param` holds a separator; such a request is refused and logged.
  static bool refusesOutsideText(const char* request, const RequestParams& param,
                                 std::initializer_list<std::size_t> places);

  std::string playerId() const;
  std::string storedId() const;

  std::optional<std::string> _location;
  bool _isConnected = false;
  bool _isCanPlay = false;
  std::shared_ptr<engine::MessageLink> _client;
  std::shared_ptr<engine::MessageLink> _pendingLink;
  std::uint32_t _serverPeer = 0;
  bool _hasServerPeer = false;
  std::vector<RequestRecord> _requestsQueue;
  std::deque<SyncData> _dataToSync;
  std::deque<KeptBatch> _unconfirmed;
  // Batches a block held before their echo came; a late echo of one is not applied again.
  std::deque<KeptBatch> _inBlocks;
  // The connection: counted on each connect, with the messages sent on it and whether its version answer came.
  std::uint64_t _link = 0;
  std::uint64_t _sentOnLink = 0;
  bool _linkReady = false;
  // The requests on this connection whose answers carry a player data block, by the answer's type.
  struct BlockRequest {
    MsgType answer;
    std::uint64_t sentAt;
  };
  std::deque<BlockRequest> _blockRequests;
  // The number the server gives the next batch it takes, when known.
  std::optional<std::uint64_t> _nextOrdinal;
  // The start's login while its answer has not come, and the connection it last went out on (0: not sent).
  std::optional<RequestRecord> _startLogin;
  std::uint64_t _startLoginLink = 0;
  // The socket error the link reported last on this connection, named in the disconnect line.
  std::string _lastSocketError;
  bool _isIPv6 = true;
  // Counts the calls that showed the wait popup, so a hide asked for before the latest one does nothing.
  std::uint64_t _waitCount = 0;
  // While a held request runs again, a failure puts it back first in line, not last.
  bool _retrying = false;
  bool _retryTimerStarted = false;
  std::vector<engine::LinkEvent> _events;
};

}  // namespace tolvex
