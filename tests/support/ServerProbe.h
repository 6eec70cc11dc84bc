#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/NetMsg.h"

namespace engine {
class EnetClientLink;
}

namespace testsupport {

// A bare device on the real link: it speaks the game's messages to a server on 127.0.0.1 without the game's
// services, so a test can play a second device beside the game, or talk to a server in another process.
class ServerProbe {
 public:
  using MsgType = tolvex::NetMsg::MsgType;
  struct Answer {
    std::string type;  // the type's name
    std::vector<std::string> fields;
  };

  explicit ServerProbe(int port, std::string messageKey = "LyFnIFpceU3NMsCsFRefr3zVLJZGITvY",
                       const std::string& connectionKey = "TQDOLy");
  ~ServerProbe();

  void Send(MsgType type, const std::vector<std::string>& fields);
  // Handles what arrived; returns how many link events there were.
  std::size_t Poll();
  bool Connected() const { return _connected; }
  // What the server sent, oldest first.
  const std::vector<Answer>& Answers() const { return _answers; }
  // The fields of the last answer of `type`; empty when none came.
  std::vector<std::string> Last(MsgType type) const;
  int Count(MsgType type) const;
  void Forget() { _answers.clear(); }

 private:
  std::unique_ptr<engine::EnetClientLink> _link;
  std::string _key;
  bool _connected = false;
  std::vector<Answer> _answers;
};

}  // namespace testsupport
