#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/NetMsg.h"
#include "platform/EnetLink.h"

namespace testsupport {

// A client that speaks the server's messages over the link with no game behind it: it sends what a test tells
// it to, as another program on the network could, and keeps every answer. `pump` runs a server in this process
// between its own polls (none for a server process of its own).
class BarePeer {
 public:
  using Answer = std::vector<std::string>;
  explicit BarePeer(int port, std::function<void()> pump = {}, std::string connectionKey = "");

  // Polls until the key is accepted or the link fails; false when it failed.
  bool Open();
  bool Send(tolvex::NetMsg::MsgType type, const std::vector<std::string>& fields);
  // Polls until an answer of `type` comes (removed from the answers kept) or `limit` passes; none then.
  std::optional<Answer> Await(tolvex::NetMsg::MsgType type, std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Polls `rounds` times and tells whether the link is still open.
  bool Poll(int rounds = 1);
  // The answers of `type` received and not yet awaited.
  std::size_t Kept(tolvex::NetMsg::MsgType type) const;
  bool IsOpen() const { return _open; }

 private:
  engine::EnetClientLink _link;
  std::function<void()> _pump;
  std::vector<engine::LinkEvent> _events;
  std::vector<std::pair<std::uint8_t, Answer>> _answers;
  bool _open = false;
  bool _failed = false;
};

}  // namespace testsupport
