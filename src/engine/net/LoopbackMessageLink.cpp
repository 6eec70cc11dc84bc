/*
 * Plays both ends of a text link in memory: the game's calls set the running and open flags, while
 * the other end's calls queue events in one deque that Poll empties. A send succeeds only after
 * Accept, until the next Connect, Stop or Drop. Events are stamped with the serial at queueing
 * time, so those still waiting across a reconnect keep the older number.
 */
#include "engine/net/LoopbackMessageLink.h"

#include <utility>

namespace engine {

void LoopbackMessageLink::Connect(const std::string& host, int port, const std::string& connectionKey) {
  running_ = true;
  open_ = false;
  ++attempts_;
  ++serial_;
  host_ = host;
  port_ = port;
  key_ = connectionKey;
}

void LoopbackMessageLink::Stop() {
  // Waiting events are left in the queue, so the next Poll still hands them over.
  running_ = false;
  open_ = false;
}

bool LoopbackMessageLink::Send(std::string_view text) {
  if (!open_) return false;
  sent.emplace_back(text);
  return true;
}

void LoopbackMessageLink::Poll(std::vector<LinkEvent>& events) {
  events.clear();
  while (!pending_.empty()) {
    events.push_back(std::move(pending_.front()));
    pending_.pop_front();
  }
}

void LoopbackMessageLink::Accept() {
  if (!running_) return;
  open_ = true;
  pending_.push_back({LinkEventKind::Connected, serial_, {}, {}});
}

void LoopbackMessageLink::Deliver(std::string text) {
  pending_.push_back({LinkEventKind::Received, serial_, std::move(text), {}});
}

void LoopbackMessageLink::DeliverFromStranger(std::string text) {
  // The offset makes the peer number differ from the current one: after the first Connect it is
  // 1001, not 1.
  pending_.push_back({LinkEventKind::Received, serial_ + 1000, std::move(text), {}});
}

void LoopbackMessageLink::Drop(std::string reason, std::string socketError) {
  running_ = false;
  open_ = false;
  pending_.push_back({LinkEventKind::Disconnected, serial_, {}, std::move(reason), std::move(socketError)});
}

void LoopbackMessageLink::Fail(std::string socketError) {
  pending_.push_back({LinkEventKind::Error, serial_, {}, {}, std::move(socketError)});
}

}  // namespace engine
