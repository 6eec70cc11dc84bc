#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/MessageFrame.h"
#include "engine/net/MessageLink.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace engine {

// The message link over ENet. Channel 0 carries the framed texts, reliable and ordered. Channel 1 carries
// the connection key handshake: once ENet has connected, the client sends its key as one framed text; the
// host answers with the framed text "accept", or disconnects with one of the reason codes below. Until the
// key is accepted neither side hands on a text of the other. Every text is framed (MessageFrame); a packet
// that does not unframe is dropped with one log line.
namespace enetlink {
enum Reason : std::uint32_t {
  Closed = 0,
  WrongKey = 1,
  HandshakeTimeout = 2,
  HostShutdown = 3,
  Kicked = 4,
};
// A short name of a reason code for logs.
const char* ReasonName(std::uint32_t code);
}  // namespace enetlink

// The client end. Host names are resolved on a background thread; numeric IPv4 addresses at once. The
// installed ENet speaks IPv4 only, so an IPv6 host ends its attempt with the reason "IPv6Unsupported".
class EnetClientLink : public MessageLink {
 public:
  EnetClientLink();
  ~EnetClientLink() override;
  EnetClientLink(const EnetClientLink&) = delete;
  EnetClientLink& operator=(const EnetClientLink&) = delete;

  void Connect(const std::string& host, int port, const std::string& connectionKey) override;
  void Stop() override;
  bool IsRunning() const override { return state_ != State::Idle; }
  bool Send(std::string_view text) override;
  void Poll(std::vector<LinkEvent>& events) override;

 private:
  enum class State { Idle, Resolving, Connecting, AwaitingAccept, Open };
  void fail(std::vector<LinkEvent>& events, std::string reason);
  void startConnect(std::uint32_t address, std::vector<LinkEvent>& events);

  _ENetHost* host_ = nullptr;
  _ENetPeer* peer_ = nullptr;
  State state_ = State::Idle;
  std::uint32_t serial_ = 0;
  int port_ = 0;
  std::string key_;
  std::future<std::optional<std::uint32_t>> resolving_;
  std::vector<LinkEvent> early_;  // events raised in Connect, handed over at the next poll
  std::string socketError_ = "Success";  // the last socket error of this connection attempt
};

// The host end: many peers on one port, each known by a number. It checks each peer's connection key before it
// reads anything else of that peer, and drops peers that present none within a few seconds. Peers without a key
// yet are held in a few slots of their own, all told and by address; past either count the oldest of them goes,
// so that those who never present a key cannot keep out those who do.
class EnetMessageHost {
 public:
  struct Limits {
    // The most the link library holds.
    std::size_t maxPeers = 4095;
    // A longer text is dropped before it is put together.
    std::size_t maxTextBytes = MessageFrame::MaxBytes;
    std::size_t keylessPeers = 256;
    std::size_t keylessPeersPerAddress = 32;
  };
  // Binds `bindAddress`:`port` (port 0: any free port). Throws std::runtime_error when it cannot.
  EnetMessageHost(const std::string& bindAddress, int port, std::string connectionKey, Limits limits);
  EnetMessageHost(const std::string& bindAddress, int port, std::string connectionKey)
      : EnetMessageHost(bindAddress, port, std::move(connectionKey), Limits{}) {}
  ~EnetMessageHost();
  EnetMessageHost(const EnetMessageHost&) = delete;
  EnetMessageHost& operator=(const EnetMessageHost&) = delete;

  int Port() const { return port_; }
  // Moves the events since the last poll into `events`, waiting up to `waitMilliseconds` for the first.
  void Poll(std::vector<LinkEvent>& events, int waitMilliseconds = 0);
  bool Send(std::uint32_t peer, std::string_view text);
  void Disconnect(std::uint32_t peer, std::uint32_t reason = enetlink::Kicked);
  std::size_t PeerCount() const { return peers_.size(); }
  // The IPv4 address (network order) a peer connected from; 0 for none.
  std::uint32_t Address(std::uint32_t peer) const;

 private:
  struct Peer {
    _ENetPeer* peer = nullptr;
    bool accepted = false;
    std::uint32_t connectedAt = 0;
    std::uint32_t address = 0;
  };
  // Makes room for one more peer without a key from `address`.
  void evictKeyless(std::uint32_t address);
  // The next event already read by the host, else what one more service without waiting brings.
  int nextEvent(_ENetEvent* event);
  void receive(_ENetPeer* peer, std::uint8_t channel, const std::uint8_t* data, std::size_t size,
               std::vector<LinkEvent>& events);
  Peer* find(std::uint32_t id);

  _ENetHost* host_ = nullptr;
  int port_ = 0;
  std::string key_;
  // The key's packet as a client frames it, compared byte for byte before anything is read.
  std::string framedKey_;
  Limits limits_;
  std::uint32_t nextPeer_ = 1;
  std::map<std::uint32_t, Peer> peers_;
};

}  // namespace engine
