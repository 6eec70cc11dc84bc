#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvex {

// One change action as data: the name of the player operation and its parameters as texts. The
// player service makes and applies them; the server link carries them.
struct SyncData {
  std::string actionToInvoke;
  std::optional<std::vector<std::string>> actionParams;

  bool operator==(const SyncData&) const = default;
};

}  // namespace tolvex
