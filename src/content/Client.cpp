#include "content/Client.h"

#include <utility>

namespace tolvex {

Client::Client(std::string name, int32_t lvl, int64_t tolvexCashToUnlock, int64_t clientCash,
               int32_t cashPerHourToCollect, int32_t cashToGetBonus)
    : name(std::move(name)),
      lvl(lvl),
      tolvexCashToUnlock(tolvexCashToUnlock),
      clientCash(clientCash),
      cashPerHourToCollect(cashPerHourToCollect),
      maxCashBonusInDay(cashToGetBonus) {}

Client Client::CopyOf(const Client& client) {
  Client copy = client;
  copy.cashToCollect = 0.0f;
  return copy;
}

}  // namespace tolvex
