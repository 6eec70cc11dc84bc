/*
 * Talks to the test server over a plain engine link, encrypting what it sends and keeping
 * decrypted answers until a test asks for them. Poll does all the receiving; Open and Await repeat
 * it until a result or a time limit. Call Open before Send or Await, since both rely on an
 * established link.
 */
#include "support/BarePeer.h"

#include <algorithm>

#include "core/Utilites.h"
#include "support/TestServer.h"

namespace testsupport {

using tolvex::NetMsg;

BarePeer::BarePeer(int port, std::function<void()> pump, std::string connectionKey) : _pump(std::move(pump)) {
  _link.Connect("127.0.0.1", port, connectionKey.empty() ? TestServer::ConnectionKey : connectionKey);
}

bool BarePeer::Poll(int rounds) {
  for (int i = 0; i < rounds; ++i) {
    if (_pump) _pump();
    _link.Poll(_events);
    for (const engine::LinkEvent& event : _events) {
      if (event.kind == engine::LinkEventKind::Connected) _open = true;
      if (event.kind == engine::LinkEventKind::Disconnected) _open = false, _failed = true;
      if (event.kind != engine::LinkEventKind::Received) continue;
      // Text that does not decrypt, or whose type is unknown, is dropped and leaves no answer
      // behind.
      const auto plain = tolvex::Utilites::Decrypt(event.text, TestServer::MessageKey);
      if (!plain) continue;
      const NetMsg::Message message = NetMsg::ReadText(*plain);
      if (const auto type = NetMsg::ParseType(message.type)) _answers.emplace_back(*type, message.params);
    }
  }
  return _open;
}

bool BarePeer::Open() {
  // A disconnect sets _failed and ends the wait before the ten seconds are up.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!_open && !_failed && std::chrono::steady_clock::now() < limit) Poll();
  return _open;
}

bool BarePeer::Send(NetMsg::MsgType type, const std::vector<std::string>& fields) {
  return _link.Send(tolvex::Utilites::Encrypt(NetMsg::MessageText(type, fields), TestServer::MessageKey));
}

std::optional<BarePeer::Answer> BarePeer::Await(NetMsg::MsgType type, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  const auto code = static_cast<std::uint8_t>(type);
  while (true) {
    // The oldest answer of this type is taken; other types stay queued for later calls.
    const auto it = std::find_if(_answers.begin(), _answers.end(), [&](const auto& a) { return a.first == code; });
    if (it != _answers.end()) {
      Answer answer = std::move(it->second);
      _answers.erase(it);
      return answer;
    }
    // The queue is searched before the time is checked, so an answer already kept is found even
    // with a limit of zero.
    if (std::chrono::steady_clock::now() >= until || !Poll()) return std::nullopt;
  }
}

std::size_t BarePeer::Kept(NetMsg::MsgType type) const {
  return static_cast<std::size_t>(std::count_if(_answers.begin(), _answers.end(), [&](const auto& a) {
    return a.first == static_cast<std::uint8_t>(type);
  }));
}

}  // namespace testsupport
