#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LinkCodes.h"
#include "PlayerStore.h"
#include "Scenario.h"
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
};

// The development game server: one link host, each peer its own player, and the players kept by id in the data
// directory. It answers the version check, logins, names, standings and ranks from what it holds, and applies
// each change batch to its own copy of the player before echoing the actions it applied.
class GameServer {
 public:
  explicit GameServer(ServerOptions options);
  // Writes the players.
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  int Port() const;
  // Handles what has arrived, waiting up to `waitMilliseconds` for the first; returns how many link events it
  // handled. Writes the players at most once a second.
  std::size_t Poll(int waitMilliseconds = 0);
  PlayerStore& Players() { return _players; }
  std::size_t PeerCount() const;
  // Messages handled since the start, by type name.
  const std::map<std::string, int>& Handled() const { return _handled; }
  // Sends the echoes a "hold" scenario kept back.
  void ReleaseHeldEchoes();

 private:
  struct Peer {
    std::string playerId;
    // Link codes this peer typed that named no one; past a few, it is told every code is wrong.
    int wrongLinkCodes = 0;
    // Other players whose data this peer was sent for an account it linked; the client may now act as them.
    std::set<std::string> linkedPlayers;
    bool Acts(const std::string& id) const { return !id.empty() && (id == playerId || linkedPlayers.count(id) != 0); }
  };
  using Fields = std::vector<std::string>;

  void onText(std::uint32_t peer, const std::string& payload);
  void handle(std::uint32_t peer, Peer& state, std::uint8_t type, const Fields& fields);
  void answer(std::uint32_t peer, NetMsg::MsgType type, const Fields& fields);
  void sendRaw(std::uint32_t peer, const std::string& plainText);
  void fault(std::uint32_t peer, const std::string& what);
  // Elements 1 to 11 of a player data block after `head`.
  Fields block(std::string head, const StoredPlayer& player) const;
  Fields changeData(const Fields& fields);

  ServerOptions _options;
  std::unique_ptr<engine::EnetMessageHost> _host;
  PlayerStore _players;
  LinkCodes _linkCodes;
  std::map<std::uint32_t, Peer> _peers;
  std::map<std::string, int> _handled;
  std::vector<std::pair<std::uint32_t, Fields>> _heldEchoes;
  // The change batches taken for each player since the start, by id: written where an echo and the version
  // answer carry a field of the server's own, so that a client can tell which of its unanswered batches the
  // server took before a connection was lost.
  std::map<std::string, std::uint64_t> _batchesTaken;
  std::vector<engine::LinkEvent> _events;
  int _connections = 0;
  // Messages received from all peers, which the scenario's faults count.
  int _messages = 0;
  std::chrono::steady_clock::time_point _lastSave = std::chrono::steady_clock::now();
};

}  // namespace tolvex::server
