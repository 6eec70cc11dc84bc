#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Enumerators.h"

namespace tolvex {

// One client whose money the player invests: a row of the client table, or a client in the player's own list.
class Client {
 public:
  Client() = default;
  // Every new client starts open, in a normal mood, with nothing to collect and no transactions.
  Client(std::string name, int32_t lvl, int64_t tolvexCashToUnlock, int64_t clientCash, int32_t cashPerHourToCollect,
         int32_t cashToGetBonus);

  // The game's explicit copy (a copy taken from the server's list, for instance). It carries everything but the
  // commission waiting to be collected, which starts again at 0. Ordinary C++ copies stay member-wise, so moving
  // clients around in a container never loses commission.
  static Client CopyOf(const Client& client);

  std::string name;
  int32_t lvl = 0;
  Enumerators::ClientStatus status = Enumerators::ClientStatus::OPENED;
  Enumerators::ClientMod mod = Enumerators::ClientMod::NORMAL;
  // The owned vanity item value at which this level opens.
  int64_t tolvexCashToUnlock = 0;
  int64_t clientCash = 0;
  float cashToCollect = 0.0f;
  int32_t cashPerHourToCollect = 0;
  int32_t maxCashBonusInDay = 0;
  bool timeChecked = false;
  int32_t bonusLvl = 0;
  bool isReadRedMessage = false;
  // The client's cash after each change, oldest first.
  std::vector<int64_t> transactions;
};

}  // namespace tolvex
