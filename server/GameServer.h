#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DeviceSeats.h"
#include "HashWorker.h"
#include "Journal.h"
#include "LinkCodes.h"
#include "PlayerStore.h"
#include "Scenario.h"
#include "ServerCalendar.h"
#include "ServerClock.h"
#include "TurnWorkers.h"
#include "engine/net/MessageLink.h"
#include "net/NetMsg.h"

namespace engine {
class EnetMessageHost;
}

namespace tolvex::server {

struct ServerOptions {
  int port = 0;  // 0: any free port
  std::string bindAddress = "127.0.0.1";
  std::filesystem::path dataDirectory;
  // The two keys the game's configuration holds.
  std::string messageKey;
  std::string connectionKey;
  Scenario scenario;
  // The game's operations the server applies read the time of the engine they run on: the server's own process
  // keeps that engine's clock at the server's time. In a test the engine is the game's, and is left alone.
  bool engineFollowsClock = false;
  // What one peer or address may ask for; a hostile peer must not starve the others.
  std::size_t maxMessageBytes = 1u << 20;
  std::size_t maxActionsPerBatch = 5000;
  int newPlayersPerConnection = 1;
  int newPlayersPerAddressPerHour = 60;
  int passwordChecksPerPeerPerMinute = 5;
};

// The players could not be kept: nothing of the turn was acknowledged, every peer was dropped, and the server must
// stop with a failure.
class StoreFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The development game server: one link host, each peer its own player, and the players kept by id in the data
// directory. It answers the version check, logins, names, standings and ranks from what it holds, and applies
// each change batch to its own copy of the player before echoing the actions it applied.
//
// A connection acts for the one player it logged in as: by its stored id while it holds no player yet, by e-mail
// and password, by a link code, by an account link, or by making a new player. A request that names another
// player is refused with one log line and not answered. Every answer of one turn of the loop waits until the
// changes of that turn are committed together, so nothing is acknowledged that a crash could take back.
class GameServer {
 public:
  explicit GameServer(ServerOptions options);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  int Port() const;
  // Handles what has arrived, waiting up to `waitMilliseconds` for the first; returns how many link events it
  // handled (with the password checks that finished). Commits the turn's changes before any answer goes out;
  // throws StoreFailure when they cannot be kept.
  std::size_t Poll(int waitMilliseconds = 0);
  // Password checks still running; `AwaitPasswordCheck` waits up to `limit` for one to finish.
  std::size_t PasswordChecksRunning() const { return _hashing.Pending(); }
  bool AwaitPasswordCheck(std::chrono::milliseconds limit) { return _hashing.AwaitFinished(limit); }
  PlayerStore& Players() { return _players; }
  std::size_t PeerCount() const;
  // Messages handled since the start, by type name.
  const std::map<std::string, int>& Handled() const { return _handled; }
  // Sends the echoes a "hold" scenario kept back.
  void ReleaseHeldEchoes();
  // The server's own time, which a test on a fixed clock moves on.
  ServerClock& Time() { return _clock; }
  const ServerCalendar& Calendar() const { return _calendar; }
  const Journal& Records() const { return _journal; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Peer {
    // The one player this connection acts for; empty until it logs in.
    std::string playerId;
    std::uint32_t address = 0;
    // Link codes this peer typed that named no one; past a few, it is told every code is wrong.
    int wrongLinkCodes = 0;
    int playersMade = 0;
    // When its recent password checks began.
    std::deque<Clock::time_point> passwordChecks;
    // While its password is checked, its later messages wait here, in order; a peer that sends more than one
    // longest message meanwhile is dropped.
    bool checkingPassword = false;
    std::deque<std::string> waiting;
    std::size_t waitingBytes = 0;
  };
  // One thing to do on the link once the turn is committed.
  struct Outgoing {
    std::uint32_t peer;
    std::string packet;
    bool disconnect = false;
  };
  using Fields = std::vector<std::string>;
  // One action of a change batch as read: the action, or why it does not read.
  struct ReadAction {
    std::optional<SyncData> action;
    std::string error;
  };
  // A message deciphered and read: the message, or why it was dropped. A change batch within the cap has its
  // actions read too. Reading needs nothing of the server's state, so a turn's messages are read side by side.
  struct Incoming {
    std::optional<NetMsg::Message> message;
    std::string error;
    std::vector<ReadAction> actions;
  };

  Incoming read(const std::string& payload) const;
  void onText(std::uint32_t peer, const std::string& payload, const Incoming& incoming);
  void process(std::uint32_t peer, Peer& state, const Incoming& incoming);
  void handle(std::uint32_t peer, Peer& state, std::uint8_t type, const Incoming& incoming);
  void answer(std::uint32_t peer, NetMsg::MsgType type, const Fields& fields);
  void sendRaw(std::uint32_t peer, const std::string& plainText);
  void drop(std::uint32_t peer);
  void fault(std::uint32_t peer, const std::string& what);
  void commitTurn();
  void flush();
  // Whether the request names the player this connection acts for; if not, it is logged and refused.
  bool actsFor(std::uint32_t peer, const Peer& state, const std::string& id, NetMsg::MsgType request);
  // Whether the peer may start a password check now; a refusal is logged.
  bool mayCheckPassword(std::uint32_t peer, Peer& state);
  bool mayMakePlayer(std::uint32_t peer, Peer& state);
  // Runs `check` on the worker; the peer's later messages wait until `done` has run with its result.
  void checkPassword(std::uint32_t peer, Peer& state, std::function<std::string()> check,
                     std::function<void(Peer&, const std::string&)> done);
  void logInByMail(std::uint32_t peer, Peer& state, const Fields& f);
  void setMailAndPassword(std::uint32_t peer, Peer& state, const Fields& f);
  void linkAccount(std::uint32_t peer, Peer& state, const Fields& f);
  void changeData(std::uint32_t peer, const Fields& fields, const std::vector<ReadAction>& actions);
  // Elements 1 to 11 of a player data block after `head`.
  Fields block(std::string head, const StoredPlayer& player) const;
  // What the calendar did, told to the connected players.
  void tick();
  // `peer` logged in as `id`: it plays now, and a device that played the player until now may not.
  void takeSeat(std::uint32_t peer, const std::string& id);
  void record(const std::string& kind, const std::string& key, const Fields& fields);

  ServerOptions _options;
  ServerClock _clock;
  std::unique_ptr<engine::EnetMessageHost> _host;
  PlayerStore _players;
  ServerCalendar _calendar;
  DeviceSeats _seats;
  Journal _journal;
  LinkCodes _linkCodes;
  std::map<std::uint32_t, Peer> _peers;
  std::map<std::string, int> _handled;
  std::vector<std::pair<std::uint32_t, Fields>> _heldEchoes;
  std::vector<engine::LinkEvent> _events;
  // The turn's received messages as read, by their place in `_events`.
  std::vector<Incoming> _incoming;
  TurnWorkers _workers;
  std::vector<Outgoing> _outbox;
  // When the recent new players of each address were made.
  std::map<std::uint32_t, std::deque<Clock::time_point>> _newPlayers;
  HashWorker _hashing;
  bool _failed = false;
  int _connections = 0;
  // Messages received from all peers, which the scenario's faults count.
  int _messages = 0;
};

}  // namespace tolvex::server
