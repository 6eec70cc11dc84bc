#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/Enumerators.h"
#include "engine/DateTime.h"
#include "engine/TimeSpan.h"
#include "core/RecordFields.h"

namespace tolvex {

class ClientTable;

// One client whose money the player invests: a row of the client table, or a client in the player's own list.
// The lookups read the client's row (the first row with its name and level) in the game's shared client table, or
// in the table given.
class Client {
 public:
  Client() = default;
  // A table row. Every new client starts open, in a normal mood, with nothing to collect and no transactions; the
  // time stamps stay at the smallest date.
  Client(std::string name, int32_t lvl, int64_t tolvexCashToUnlock, int64_t clientCash, int32_t cashPerHourToCollect,
         int32_t cashToGetBonus);
  // A client of the player, made at `now` (the game clock's time): the bonus window, the red warning, the reopening
  // and the accrued commission all stand at `now`, and the first commission period ends one cash bonus time later.
  Client(std::string name, int32_t lvl, int64_t tolvexCashToUnlock, int64_t clientCash, int32_t cashPerHourToCollect,
         int32_t cashToGetBonus, engine::DateTime now);

  // The game's explicit copy (a copy taken from the server's list, for instance). It carries everything but the
  // commission waiting to be collected, which starts again at 0. Ordinary C++ copies stay member-wise, so moving
  // clients around in a container never loses commission.
  static Client CopyOf(const Client& client);
  // The client one level up: unlock threshold, cash and bonus from the next level's row, the time stamps and bonus
  // stage of `client`, both flags clear and nothing to collect. With `isNeedClose` the new level opens at once
  // without commission (the level-up itself); without it the level is shown closed at the row's rate. None when
  // the table has no row for the next level: a client at its top level cannot level up.
  static std::optional<Client> NextLevelOf(const Client& client, bool isNeedClose);
  static std::optional<Client> NextLevelOf(const Client& client, bool isNeedClose, const ClientTable& table);

  // The default cash and commission rate of the client's row; 0 without a row.
  int64_t GetDefCash() const;
  int64_t GetDefCash(const ClientTable& table) const;
  int32_t GetPerHourToCollectCash() const;
  int32_t GetPerHourToCollectCash(const ClientTable& table) const;
  // The reopen delay of the client's row; zero without a row.
  engine::TimeSpan GetDefReopenTime() const;
  engine::TimeSpan GetDefReopenTime(const ClientTable& table) const;
  // 10 once a bonus stage is reached, else 3.
  int32_t GetMultiplier() const;
  // The position of the first client with this name in `clients` (the current player's list); 0 when none has it,
  // the same as the first client's index.
  int32_t Index(const std::vector<Client>& clients) const;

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
  // A commission period is running until setToDefaultCashTime.
  bool timeChecked = false;
  engine::DateTime setToDefaultCashTime;
  // Commission has been accrued up to this time.
  engine::DateTime lastSetCash;
  int32_t bonusLvl = 0;
  engine::DateTime bonusMessageTime;
  engine::DateTime redMessageTime;
  engine::DateTime reopenTime;
  bool isReadRedMessage = false;
  // The client's cash after each change, oldest first.
  std::vector<int64_t> transactions;

  static constexpr auto Fields() {
    return std::tuple{
        Field("name", &Client::name),
        Field("lvl", &Client::lvl),
        Field("status", &Client::status),
        Field("mod", &Client::mod),
        Field("tolvexCashToUnlock", &Client::tolvexCashToUnlock),
        Field("clientCash", &Client::clientCash),
        Field("cashToCollect", &Client::cashToCollect),
        Field("cashPerHourToCollect", &Client::cashPerHourToCollect),
        Field("maxCashBonusInDay", &Client::maxCashBonusInDay),
        Field("timeChecked", &Client::timeChecked),
        Field("setToDefaultCashTime", &Client::setToDefaultCashTime),
        Field("lastSetCash", &Client::lastSetCash),
        Field("bonusLvl", &Client::bonusLvl),
        Field("bonusMessageTime", &Client::bonusMessageTime),
        Field("redMessageTime", &Client::redMessageTime),
        Field("reopenTime", &Client::reopenTime),
        Field("isReadRedMessage", &Client::isReadRedMessage),
        Field("transactions", &Client::transactions),
    };
  }
};

}  // namespace tolvex
