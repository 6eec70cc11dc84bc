#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What happened on a message link since the last poll.
enum class LinkEventKind {
  Connected,     // the peer accepted the connection key; texts may flow
  Received,      // one whole text arrived from the peer
  Disconnected,  // the connection ended or could not be made; `reason` says why
  Error,         // the socket failed at something; `error` names what, and the connection may live on
};

struct LinkEvent {
  LinkEventKind kind = LinkEventKind::Connected;
  // Which connection the event belongs to. A client counts its connection attempts, a host its peers;
  // an event of an earlier connection can still arrive after a reconnect.
  std::uint32_t peer = 0;
  std::string text;    // Received: the text
  std::string reason;  // Disconnected: a short name of the cause, never a key
  // Error: a short name of the socket's error. Disconnected: the socket error that ended the connection, or
  // "Success" when none did.
  std::string error = "Success";
};

// A reliable, ordered client connection that carries texts. Connecting presents a connection key, and
// nothing flows until the other end accepts it. Events are collected by the link and handed over only in
// Poll, so they are handled on the thread that polls (the main thread, once per frame).
class MessageLink {
 public:
  virtual ~MessageLink() = default;

  // Starts one connection attempt to `host`:`port`, dropping a connection that is open. Its outcome arrives
  // as Connected or Disconnected.
  virtual void Connect(const std::string& host, int port, const std::string& connectionKey) = 0;
  // Closes the connection and tells the other end; no Disconnected event follows for it.
  virtual void Stop() = 0;
  // Whether a connection is being made or is open.
  virtual bool IsRunning() const = 0;
  // Sends one text on the reliable-ordered channel; false when no accepted connection is open.
  virtual bool Send(std::string_view text) = 0;
  // Moves the events since the last poll into `events` (cleared first), oldest first.
  virtual void Poll(std::vector<LinkEvent>& events) = 0;
};

}  // namespace engine
