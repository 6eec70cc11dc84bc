#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "player/GlobalMessageBase.h"

namespace tolvex {

// A client's bonus e-mail. Its description is the client's index in the player's list as decimal text; its title
// is empty while the bonus is only offered and "1" once the player has activated it.
class ClientMessage final : public GlobalMessageBase {
 public:
  ClientMessage() = default;
  // A new, unread offer for the client at `clientIndex`; its time is never read and stays at the smallest date.
  explicit ClientMessage(int32_t clientIndex)
      : GlobalMessageBase(Enumerators::GlobalMessageType::CLIENT_MESSAGE, Enumerators::GlobalMessageStatus::WAITING,
                          std::string(), std::to_string(clientIndex), engine::DateTime()) {}

  static constexpr auto Fields() { return HeaderFields<ClientMessage>(); }
};

}  // namespace tolvex
