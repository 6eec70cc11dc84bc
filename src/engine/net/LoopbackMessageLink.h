#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/net/MessageLink.h"

namespace engine {

// A MessageLink whose other end is the test: it sees what was sent and decides when a connection is
// accepted, what arrives and when the link drops. Events reach the game only in Poll, as with a real link.
class LoopbackMessageLink : public MessageLink {
 public:
  void Connect(const std::string& host, int port, const std::string& connectionKey) override;
  void Stop() override;
  bool IsRunning() const override { return running_; }
  bool Send(std::string_view text) override;
  void Poll(std::vector<LinkEvent>& events) override;

  // The other end's part.
  void Accept();
  void Deliver(std::string text);
  // A text that seems to come from another connection than the open one.
  void DeliverFromStranger(std::string text);
  void Drop(std::string reason, std::string socketError = "Success");
  // The socket reports an error; the connection stays as it was.
  void Fail(std::string socketError);

  bool IsOpen() const { return open_; }
  int Attempts() const { return attempts_; }
  const std::string& Host() const { return host_; }
  int Port() const { return port_; }
  const std::string& Key() const { return key_; }
  // The texts sent so far, oldest first; the test may clear it.
  std::vector<std::string> sent;

 private:
  bool running_ = false;
  bool open_ = false;
  int attempts_ = 0;
  std::uint32_t serial_ = 0;
  std::string host_;
  int port_ = 0;
  std::string key_;
  std::deque<LinkEvent> pending_;
};

}  // namespace engine
