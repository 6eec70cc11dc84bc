/*
 * Carries framed texts over ENet between one client and a host with many peers, and hands a peer's
 * texts on only after the key exchange. Both ends read the network only in Poll(), where ENet's
 * events move a connection forward and come out as LinkEvent records. The client goes from name
 * lookup through connecting and awaiting acceptance to open, and stamps its events with the number
 * of the attempt. The host keeps a numbered entry per peer, and once an entry is erased, later
 * events of that peer find nothing and are ignored.
 */
#include "platform/EnetLink.h"

#include <enet/enet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <netinet/in.h>

#include <cerrno>
#include <mutex>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/net/MessageFrame.h"

namespace engine {

namespace {

constexpr std::uint8_t kTextChannel = 0;
constexpr std::uint8_t kKeyChannel = 1;
// Channel ids count from 0, so this must stay one above the highest id in use.
constexpr std::size_t kChannels = 2;
constexpr const char* kAccept = "accept";
// A peer that has not presented its key this long after connecting is dropped.
constexpr std::uint32_t kHandshakeMilliseconds = 5000;

// When the start throws, std::call_once leaves the flag unset, so constructing the next link or
// host tries again.
void initializeOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (enet_initialize() != 0) throw std::runtime_error("the network library could not start");
  });
}

// True means queued, not delivered: the packet leaves with the host's next service or flush.
bool sendFrame(ENetPeer* peer, std::uint8_t channel, std::string_view text) {
  const std::string packet = MessageFrame::Frame(text);
  ENetPacket* p = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
  if (p == nullptr) return false;
  // ENet takes over the packet only when the send succeeds; after a failure it still belongs to
  // the caller and would leak.
  if (enet_peer_send(peer, channel, p) != 0) {
    enet_packet_destroy(p);
    return false;
  }
  return true;
}

// ENet applies the packet limit to sending as well as receiving. The second limit bounds what one
// peer may have waiting for delivery. For texts of 1000 bytes they come to 1004 and 4016.
void limitPacketSizes(ENetHost* host, std::size_t maxTextBytes = MessageFrame::MaxBytes) {
  host->maximumPacketSize = maxTextBytes + 4;
  host->maximumWaitingData = 4 * (maxTextBytes + 4);
}

// Compares all of both, so the time taken tells nothing of where they differ.
bool sameBytes(const std::uint8_t* data, std::size_t size, std::string_view expected) {
  if (size != expected.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < size; ++i) difference |= static_cast<unsigned char>(data[i] ^ static_cast<std::uint8_t>(expected[i]));
  return difference == 0;
}

// Blocks for as long as the lookup takes, so the client runs it on another thread. Asking for
// AF_INET alone is what makes the cast to sockaddr_in valid. The first address found is returned
// in network order, as ENetAddress expects it.
std::optional<std::uint32_t> resolveIPv4(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return std::nullopt;
  const auto address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
  freeaddrinfo(found);
  return address;
}

// A short name of the socket error `code` (an errno value) for logs.
std::string socketErrorName(int code) {
  switch (code) {
    case ECONNREFUSED: return "ConnectionRefused";
    case ECONNRESET: return "ConnectionReset";
    case ENETUNREACH: return "NetworkUnreachable";
    case EHOSTUNREACH: return "HostUnreachable";
    case EACCES: return "AccessDenied";
    case EMSGSIZE: return "MessageSize";
    case ENOBUFS: return "NoBufferSpaceAvailable";
    case EADDRNOTAVAIL: return "AddressNotAvailable";
    default: return "SocketError" + std::to_string(code);
  }
}

}  // namespace

// ENet reports 0 when a disconnect carries no data, as after a time-out, so that case also reads
// as "RemoteConnectionClose".
const char* enetlink::ReasonName(std::uint32_t code) {
  switch (code) {
    case Closed: return "RemoteConnectionClose";
    case WrongKey: return "ConnectionKeyRefused";
    case HandshakeTimeout: return "HandshakeTimeout";
    case HostShutdown: return "HostShutdown";
    case Kicked: return "Kicked";
    default: return "UnknownReason";
  }
}

// ---- client -----------------------------------------------------------------------------------

EnetClientLink::EnetClientLink() {
  initializeOnce();
  // No address means that nobody can connect to this host. Its single peer slot has to be free
  // again before the next attempt, which Stop() and fail() see to.
  host_ = enet_host_create(nullptr, 1, kChannels, 0, 0);
  if (host_ == nullptr) throw std::runtime_error("the network library could not open a socket");
  limitPacketSizes(host_);
}

EnetClientLink::~EnetClientLink() {
  Stop();
  // A lookup cannot be interrupted, so destruction lasts until a running one has ended.
  if (resolving_.valid()) resolving_.wait();
  enet_host_destroy(host_);
}

void EnetClientLink::Connect(const std::string& host, int port, const std::string& connectionKey) {
  Stop();
  // Each attempt gets a new number, so an event still held from an earlier attempt can be told
  // from those of this one.
  ++serial_;
  socketError_ = "Success";
  port_ = port;
  key_ = connectionKey;
  // Neither an IPv4 address nor a host name contains a colon, while an IPv6 address such as "::1"
  // does.
  if (host.find(':') != std::string::npos) {
    fail(early_, "IPv6Unsupported");
    return;
  }
  ENetAddress numeric{};
  if (enet_address_set_host_ip(&numeric, host.c_str()) == 0) {
    startConnect(numeric.host, early_);
    return;
  }
  state_ = State::Resolving;
  // Replacing the future of a std::async lookup that is still running waits for that lookup first.
  resolving_ = std::async(std::launch::async, resolveIPv4, host);
}

// Only begins the attempt: its outcome arrives in Poll() as a connect or disconnect event. The
// port is the one Connect() stored, since the lookup may finish much later.
void EnetClientLink::startConnect(std::uint32_t address, std::vector<LinkEvent>& events) {
  ENetAddress target{};
  target.host = address;
  target.port = static_cast<enet_uint16>(port_);
  peer_ = enet_host_connect(host_, &target, kChannels, 0);
  if (peer_ == nullptr) {
    fail(events, "NoFreePeer");
    return;
  }
  state_ = State::Connecting;
}

// Ends the attempt with exactly one Disconnected event. The reset tells the other side nothing and
// raises no ENet event, so the event is added here. Connect() passes early_, having no list of its
// caller's to fill.
void EnetClientLink::fail(std::vector<LinkEvent>& events, std::string reason) {
  if (peer_ != nullptr) enet_peer_reset(peer_);
  peer_ = nullptr;
  state_ = State::Idle;
  events.push_back({LinkEventKind::Disconnected, serial_, {}, std::move(reason), socketError_});
}

// Raises no event, since enet_peer_disconnect_now frees the peer without reporting it. A lookup
// under way runs on, but Poll() takes its result only in the Resolving state.
void EnetClientLink::Stop() {
  if (peer_ != nullptr) {
    enet_peer_disconnect_now(peer_, enetlink::Closed);
    enet_host_flush(host_);
  }
  peer_ = nullptr;
  state_ = State::Idle;
}

bool EnetClientLink::Send(std::string_view text) {
  if (state_ != State::Open || text.size() > MessageFrame::MaxBytes) return false;
  if (!sendFrame(peer_, kTextChannel, text)) return false;
  // Sends at once instead of leaving the text queued until the next Poll().
  enet_host_flush(host_);
  return true;
}

void EnetClientLink::Poll(std::vector<LinkEvent>& events) {
  events.clear();
  // After the clear, the swap both delivers the events held from Connect() and leaves early_
  // empty.
  events.swap(early_);
  // A wait of zero seconds only asks whether the lookup is done, so polling never blocks on it.
  // get() then makes the future invalid, so each result is taken once.
  if (state_ == State::Resolving && resolving_.valid() &&
      resolving_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    const auto address = resolving_.get();
    if (address) {
      startConnect(*address, events);
    } else {
      fail(events, "HostNotFound");
    }
  }
  ENetEvent event;
  int serviced;
  while ((serviced = enet_host_service(host_, &event, 0)) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        if (event.peer != peer_) break;
        state_ = State::AwaitingAccept;
        // The key goes out as soon as ENet has connected; texts stay refused until the host's
        // answer sets the state to Open.
        if (!sendFrame(peer_, kKeyChannel, key_)) fail(events, "HandshakeFailed");
        break;
      case ENET_EVENT_TYPE_RECEIVE: {
        const auto read = MessageFrame::Unframe(event.packet->data, event.packet->dataLength);
        const std::uint8_t channel = event.channelID;
        // Destroyed before the peer check so that ignored packets are freed too. From here on only
        // the unframed result is used, which therefore must not point into the packet.
        enet_packet_destroy(event.packet);
        if (event.peer != peer_) break;
        if (!read.ok) {
          Log::Debug("Link: dropped a packet from the server: " + read.reason);
        } else if (channel == kKeyChannel) {
          if (state_ == State::AwaitingAccept && read.text == kAccept) {
            state_ = State::Open;
            events.push_back({LinkEventKind::Connected, serial_, {}, {}});
          }
        } else if (state_ != State::Open) {
          Log::Debug("Link: dropped a text that came before the connection was accepted");
        } else {
          events.push_back({LinkEventKind::Received, serial_, read.text, {}});
        }
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT:
      {
        if (event.peer != peer_) break;
        // Read before the state is reset. A refused key arrives in AwaitingAccept, so it is
        // reported as "ConnectionKeyRefused" and not as "ConnectionFailed".
        const bool neverConnected = state_ == State::Connecting;
        peer_ = nullptr;
        state_ = State::Idle;
        events.push_back({LinkEventKind::Disconnected, serial_, {},
                          neverConnected ? "ConnectionFailed" : enetlink::ReasonName(event.data), socketError_});
        break;
      }
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
  // The socket failed to send or to receive; the peer may still answer, and ENet's time-out ends it if not.
  if (serviced < 0 && peer_ != nullptr) {
    // errno must be read before any other call can change it. The name is kept until the next
    // Connect(), so a later Disconnected event carries it as well.
    socketError_ = socketErrorName(errno);
    events.push_back({LinkEventKind::Error, serial_, {}, {}, socketError_});
  }
}

// ---- host -------------------------------------------------------------------------------------

EnetMessageHost::EnetMessageHost(const std::string& bindAddress, int port, std::string connectionKey, Limits limits)
    : key_(std::move(connectionKey)), framedKey_(MessageFrame::Frame(key_)), limits_(limits) {
  initializeOnce();
  ENetAddress address{};
  if (enet_address_set_host_ip(&address, bindAddress.c_str()) != 0)
    throw std::runtime_error("not an IPv4 address to listen on: " + bindAddress);
  address.port = static_cast<enet_uint16>(port);
  host_ = enet_host_create(&address, limits_.maxPeers, kChannels, 0, 0);
  if (host_ == nullptr) throw std::runtime_error("cannot listen on port " + std::to_string(port));
  limitPacketSizes(host_, limits_.maxTextBytes);
  // With port 0 the system picks the port, so the real number has to be asked of the socket.
  ENetAddress bound{};
  enet_socket_get_address(host_->socket, &bound);
  port_ = bound.port;
}

EnetMessageHost::~EnetMessageHost() {
  // The immediate form is needed because the host is not serviced again, and an ordinary
  // disconnect would wait for an acknowledgement.
  for (auto& [id, peer] : peers_) enet_peer_disconnect_now(peer.peer, enetlink::HostShutdown);
  enet_host_flush(host_);
  enet_host_destroy(host_);
}

// The pointer holds until that peer's entry is erased; other insertions and removals in the map
// leave it valid.
EnetMessageHost::Peer* EnetMessageHost::find(std::uint32_t id) {
  const auto it = peers_.find(id);
  return it == peers_.end() ? nullptr : &it->second;
}

std::uint32_t EnetMessageHost::Address(std::uint32_t id) const {
  const auto it = peers_.find(id);
  return it == peers_.end() ? 0 : it->second.address;
}

// Runs before the newcomer is entered, so the counts leave it out, and drops at most one peer.
// With the default limits, 32 keyless peers from the address cost the oldest of those its place;
// with 31 from there but 256 in all, the oldest of all goes. Accepted peers are never chosen.
void EnetMessageHost::evictKeyless(std::uint32_t address) {
  std::size_t all = 0, fromAddress = 0;
  auto oldest = peers_.end(), oldestFromAddress = peers_.end();
  // Peer numbers only grow, so the first found is the oldest.
  for (auto it = peers_.begin(); it != peers_.end(); ++it) {
    if (it->second.accepted) continue;
    if (all++ == 0) oldest = it;
    if (it->second.address == address && fromAddress++ == 0) oldestFromAddress = it;
  }
  const auto victim = fromAddress >= limits_.keylessPeersPerAddress ? oldestFromAddress
                      : all >= limits_.keylessPeers                 ? oldest
                                                                    : peers_.end();
  if (victim == peers_.end()) return;
  Log::Debug("Link: dropped the oldest peer that has not presented a connection key yet");
  enet_peer_disconnect_now(victim->second.peer, enetlink::HandshakeTimeout);
  peers_.erase(victim);
}

void EnetMessageHost::Poll(std::vector<LinkEvent>& events, int waitMilliseconds) {
  events.clear();
  ENetEvent event;
  // Each service call also sends to every peer, so the events a call has already read are taken without another:
  // with many peers, a service per event made a turn's reading grow with peers times events.
  for (int got = enet_host_service(host_, &event, static_cast<enet_uint32>(waitMilliseconds)); got > 0;
       got = nextEvent(&event)) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        evictKeyless(event.peer->address.host);
        const std::uint32_t id = nextPeer_++;
        // The number is stored instead of a pointer to the entry, so a late event of an erased
        // peer finds nothing rather than freed memory.
        event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
        peers_[id] = Peer{event.peer, false, enet_time_get(), event.peer->address.host};
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE:
        receive(event.peer, event.channelID, event.packet->data, event.packet->dataLength, events);
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT: {
        const auto id = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(event.peer->data));
        const Peer* peer = find(id);
        // Only accepted peers were announced with a Connected event, so only they are reported as
        // gone.
        if (peer != nullptr && peer->accepted)
          events.push_back({LinkEventKind::Disconnected, id, {}, enetlink::ReasonName(event.data)});
        peers_.erase(id);
        break;
      }
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
  // The unsigned difference stays right when the millisecond clock wraps: connected at 4294967000
  // and now 5000 gives 5296, which is over the limit. The check runs only here, so a late peer
  // stays until the next Poll().
  const std::uint32_t now = enet_time_get();
  for (auto it = peers_.begin(); it != peers_.end();) {
    if (!it->second.accepted && now - it->second.connectedAt > kHandshakeMilliseconds) {
      Log::Info("Link: dropped a peer that presented no connection key");
      enet_peer_disconnect_now(it->second.peer, enetlink::HandshakeTimeout);
      it = peers_.erase(it);
    } else {
      ++it;
    }
  }
  // Sends what this call queued, such as acceptances and refusals, without waiting for the next
  // turn.
  enet_host_flush(host_);
}

int EnetMessageHost::nextEvent(ENetEvent* event) {
  const int read = enet_host_check_events(host_, event);
  return read > 0 ? read : enet_host_service(host_, event, 0);
}

void EnetMessageHost::receive(ENetPeer* enetPeer, std::uint8_t channel, const std::uint8_t* data, std::size_t size,
                              std::vector<LinkEvent>& events) {
  const auto id = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(enetPeer->data));
  Peer* peer = find(id);
  if (peer == nullptr) return;
  if (!peer->accepted) {
    // Nothing of a peer without its key is read: its one packet is the key, compared as framed.
    if (channel != kKeyChannel) {
      Log::Debug("Link: dropped a packet of peer " + std::to_string(id) + " that came before its key");
      return;
    }
    // The whole packet must equal the framed key, so a packet of another length is refused too.
    if (!sameBytes(data, size, framedKey_)) {
      Log::Info("Link: refused peer " + std::to_string(id) + ": wrong connection key");
      // Unlike the immediate form, this one resends the reason until it is acknowledged. The entry
      // goes now, so nothing more from this peer is read and its disconnect raises no event.
      enet_peer_disconnect(enetPeer, enetlink::WrongKey);
      peers_.erase(id);
      return;
    }
    peer->accepted = true;
    sendFrame(enetPeer, kKeyChannel, kAccept);
    events.push_back({LinkEventKind::Connected, id, {}, {}});
    return;
  }
  // The key channel has no use after acceptance, so a repeated key is ignored without ending the
  // connection.
  if (channel == kKeyChannel) return;
  auto read = MessageFrame::Unframe(data, size);
  if (!read.ok) {
    Log::Info("Link: dropped a packet of peer " + std::to_string(id) + ": " + read.reason);
    return;
  }
  events.push_back({LinkEventKind::Received, id, std::move(read.text), {}});
}

// Does not flush, unlike the client's Send(): texts to many peers gather and leave with the next
// Poll().
bool EnetMessageHost::Send(std::uint32_t id, std::string_view text) {
  Peer* peer = find(id);
  if (peer == nullptr || !peer->accepted || text.size() > MessageFrame::MaxBytes) return false;
  return sendFrame(peer->peer, kTextChannel, text);
}

// The entry stays, and PeerCount() includes it, until ENet reports the disconnect in a later
// Poll().
void EnetMessageHost::Disconnect(std::uint32_t id, std::uint32_t reason) {
  Peer* peer = find(id);
  if (peer == nullptr) return;
  enet_peer_disconnect(peer->peer, reason);
}

}  // namespace engine
