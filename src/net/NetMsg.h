#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvex {

// The game-server messages.
class NetMsg {
 public:
  // One change action as data: the name of the player operation and its parameters as texts.
  struct SyncData {
    std::string actionToInvoke;
    std::optional<std::vector<std::string>> actionParams;
  };
};

}  // namespace tolvex
