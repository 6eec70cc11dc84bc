/*
 * Exchanges encrypted text messages with a server over a client link and keeps the decoded
 * answers. Connection state and answers are brought up to date only in Poll, so a caller polls
 * until connected before it sends, and polls again before it looks for an answer.
 */
#include "support/ServerProbe.h"

#include <stdexcept>

#include "core/Utilites.h"
#include "platform/EnetLink.h"

namespace testsupport {

ServerProbe::ServerProbe(int port, std::string messageKey, const std::string& connectionKey)
    : _link(std::make_unique<engine::EnetClientLink>()), _key(std::move(messageKey)) {
  _link->Connect("127.0.0.1", port, connectionKey);
}

ServerProbe::~ServerProbe() { _link->Stop(); }

void ServerProbe::Send(MsgType type, const std::vector<std::string>& fields) {
  if (!_link->Send(tolvex::Utilites::Encrypt(tolvex::NetMsg::MessageText(type, fields), _key)))
    throw std::runtime_error("the probe is not connected");
}

std::size_t ServerProbe::Poll() {
  std::vector<engine::LinkEvent> events;
  _link->Poll(events);
  for (const auto& event : events) {
    if (event.kind == engine::LinkEventKind::Connected) _connected = true;
    if (event.kind == engine::LinkEventKind::Disconnected) _connected = false;
    if (event.kind != engine::LinkEventKind::Received) continue;
    // Text that does not decrypt with this key is dropped but still counts in the result, which
    // numbers link events, not answers.
    const auto plain = tolvex::Utilites::Decrypt(event.text, _key);
    if (!plain) continue;
    const auto message = tolvex::NetMsg::ReadText(*plain);
    const auto type = tolvex::NetMsg::ParseType(message.type);
    // A recognised type is stored under TypeName's spelling, which Last and Count compare with; an
    // unknown one keeps its received text.
    _answers.push_back({type ? std::string(tolvex::NetMsg::TypeName(*type)) : message.type, message.params});
  }
  return events.size();
}

std::vector<std::string> ServerProbe::Last(MsgType type) const {
  const std::string name(tolvex::NetMsg::TypeName(type));
  for (auto it = _answers.rbegin(); it != _answers.rend(); ++it)
    if (it->type == name) return it->fields;
  return {};
}

int ServerProbe::Count(MsgType type) const {
  const std::string name(tolvex::NetMsg::TypeName(type));
  int count = 0;
  for (const auto& answer : _answers) count += answer.type == name ? 1 : 0;
  return count;
}

}  // namespace testsupport
