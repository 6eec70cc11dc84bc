#pragma once

#include "core/SyncData.h"

namespace tolvex {

// The game-server messages.
class NetMsg {
 public:
  using SyncData = tolvex::SyncData;
};

}  // namespace tolvex
