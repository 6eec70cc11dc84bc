#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "content/ContentTables.h"
#include "core/MM.h"
#include "player/ActionParameters.h"
#include "player/ClampedCast.h"
#include "player/Player.h"
#include "core/INetworkManager.h"
#include "core/ITimerManager.h"
#include "core/INotificationManager.h"

namespace tolvex {

namespace {

using Enumerators::ClientMod;
using Enumerators::ClientStatus;
using Enumerators::GlobalMessageStatus;

const ClientTable& table() { return ContentTables::Shared().clientTable; }

engine::DateTime gameNow() { return MM::TimerManager().ServerTime(); }

// Commission for the span from `from` to `to` at `rate` per cash bonus time, pro rata to the second.
void accrue(Client& client, engine::DateTime from, engine::DateTime to, int32_t rate) {
  const auto periodSeconds = static_cast<float>(table().cashBonusTime.TotalSeconds());
  // A table without a period length pays nothing rather than dividing by zero.
  if (!(periodSeconds > 0.0f)) return;
  const double seconds = (to - from).TotalSeconds();
  client.cashToCollect += static_cast<float>(seconds * static_cast<double>(static_cast<float>(rate) / periodSeconds));
}

// `value` times `factor`, or the largest value when that does not fit.
int64_t timesOrLargest(int64_t value, int64_t factor) {
  int64_t product = 0;
  return __builtin_mul_overflow(value, factor, &product) ? std::numeric_limits<int64_t>::max() : product;
}

// The commission rate for the client's cash: the table rate above twice the default cash, a sixth of it for each
// full sixth of the default cash above the default cash, else nothing.
int32_t rateFor(const Client& client, int64_t defaultCash) {
  const int32_t tableRate = client.GetPerHourToCollectCash();
  if (client.clientCash > timesOrLargest(defaultCash, 2)) return tableRate;
  if (client.clientCash <= defaultCash) return 0;
  const int32_t steps = ClampedCast::TowardZero<int32_t>(static_cast<float>(client.clientCash - defaultCash) /
                                                         (static_cast<float>(defaultCash) / 6.0f));
  return ClampedCast::TowardZero<int32_t>(static_cast<float>(tableRate) / 6.0f * static_cast<float>(steps));
}

void setMood(Client& client, int64_t defaultCash, engine::DateTime now) {
  const float cash = static_cast<float>(client.clientCash);
  const float pct = cash / (2.0f * static_cast<float>(defaultCash)) * 100.0f;
  if (pct > 83.3f) {
    client.mod = ClientMod::HAPPY;
  } else if (pct >= 45.0f) {
    client.mod = ClientMod::NORMAL;
  } else {
    // A client that falls to its loss share or below gets no warning: the client rules fire it.
    if (client.mod != ClientMod::SAD && cash / static_cast<float>(defaultCash) > table().PctLoose) {
      client.redMessageTime = now + table().redMessage;
      client.isReadRedMessage = false;
    }
    client.mod = ClientMod::SAD;
  }
}

// The client open again with its default cash and a fresh commission period; its uncollected commission, bonus
// stage and level stay.
void reopen(Client& client, engine::DateTime now) {
  client.status = ClientStatus::OPENED;
  client.transactions.clear();
  client.clientCash = client.GetDefCash();
  client.cashPerHourToCollect = 0;
  client.mod = ClientMod::NORMAL;
  client.redMessageTime = now;
  client.setToDefaultCashTime = now + table().cashBonusTime;
  client.lastSetCash = now;
  client.isReadRedMessage = false;
  client.timeChecked = false;
}

// A push reminder for the player: [player id, push token, kind, delay in milliseconds].
void requestNotification(const Player& player, int32_t kind, int64_t delayMilliseconds) {
  MM::NetworkManager().Request_SendNotification(
      false, std::vector<std::string>{player.uniqID.value_or(""), MM::NotificationManager().Token(),
                                      std::to_string(kind), std::to_string(delayMilliseconds)});
}

Client* firstNamed(std::vector<Client>& clients, const std::string& name) {
  const auto it = std::find_if(clients.begin(), clients.end(), [&](const Client& c) { return c.name == name; });
  return it == clients.end() ? nullptr : &*it;
}

}  // namespace

void Player::ChangeClientCash(const ActionTexts& param) {
  const ActionParameters p("ChangeClientCash", param);
  const int64_t amount = p.Read<int64_t>(0);
  const std::string name = p.Read<std::string>(1);
  const engine::DateTime now = gameNow();

  for (std::size_t index = 0; index < clients.size(); ++index) {
    Client& client = clients[index];
    if (client.name != name) continue;
    // The mood and the rate are shares of the default cash; a client without a table row has none to share.
    const int64_t defaultCash = client.GetDefCash();
    if (defaultCash <= 0)
      throw std::invalid_argument("ChangeClientCash: " + name + " at level " + std::to_string(client.lvl) +
                                  " has no default cash");

    if (client.transactions.empty()) client.transactions.push_back(client.clientCash);
    client.clientCash = CheckOnMinMax(client.clientCash, amount);
    client.transactions.push_back(client.clientCash);
    setMood(client, defaultCash, now);

    const int32_t oldRate = client.cashPerHourToCollect;
    const int32_t newRate = rateFor(client, defaultCash);
    client.cashPerHourToCollect = newRate;
    if (newRate > 0 && !client.timeChecked) {
      client.timeChecked = true;
      client.setToDefaultCashTime = now + table().cashBonusTime;
    }
    if (newRate > 0) requestNotification(*this, 6, table().ReAccamFCMilliseconds);
    if (oldRate > 0) accrue(client, client.lastSetCash, now, oldRate);
    client.lastSetCash = now;

    // Inside the bonus window the player opened, reaching the multiple of the default cash completes a stage.
    if (now <= client.bonusMessageTime && client.clientCash >= timesOrLargest(defaultCash, client.GetMultiplier())) {
      client.bonusLvl = client.bonusLvl < std::numeric_limits<int32_t>::max() ? client.bonusLvl + 1 : client.bonusLvl;
      client.bonusMessageTime = now;
      const auto clientIndex = static_cast<int32_t>(index);
      if (client.bonusLvl > 1) {
        client.bonusLvl = 0;
        RemoveMessage(clientIndex);
      } else {
        // The e-mail is offered again as a new offer, not yet activated.
        for (const auto& message : clientMessagesOf(clientIndex)) {
          message->SetTitle(std::string());
          message->SetMessageStatus(GlobalMessageStatus::WAITING);
        }
      }
    }
  }
}

void Player::SetTimingCash(const ActionTexts& param) {
  const auto names = ActionParameters("SetTimingCash", param).Read<std::vector<std::string>>(0);
  const engine::DateTime now = gameNow();
  for (Client& client : clients) {
    if (std::find(names.begin(), names.end(), client.name) == names.end()) continue;
    if (client.cashPerHourToCollect > 0) accrue(client, client.lastSetCash, now, client.cashPerHourToCollect);
    client.lastSetCash = now;
  }
}

void Player::SetTimeCash(const ActionTexts& param) {
  const auto names = ActionParameters("SetTimeCash", param).Read<std::vector<std::string>>(0);
  const engine::DateTime now = gameNow();
  for (const std::string& name : names) {
    for (Client& client : clients) {
      if (client.name != name) continue;
      if (client.timeChecked) {
        // The period is paid up to its own end, not to now.
        client.timeChecked = false;
        accrue(client, client.lastSetCash, client.setToDefaultCashTime, client.cashPerHourToCollect);
        const int64_t defaultCash = client.GetDefCash();
        client.transactions = {defaultCash, defaultCash};
        client.clientCash = defaultCash;
        client.cashPerHourToCollect = 0;
        client.mod = ClientMod::NORMAL;
        client.redMessageTime = now;
        client.bonusLvl = 0;
        client.bonusMessageTime = now;
      }
      client.setToDefaultCashTime = now + table().cashBonusTime;
      client.lastSetCash = now;
    }
  }
}

void Player::GetTolvexCash(const ActionTexts& param) {
  const std::string name = ActionParameters("GetTolvexCash", param).Read<std::string>(0);
  for (Client& client : clients) {
    if (client.name != name) continue;
    // Only whole units move; the fraction stays with the client. Nothing below zero is collected.
    const uint64_t whole = ClampedCast::TowardZero<uint64_t>(client.cashToCollect);
    tolvexCash = CheckOnMinMax(tolvexCash, true, whole);
    client.cashToCollect -= static_cast<float>(whole);
  }
}

void Player::ActivateBonus(const ActionTexts& param) {
  const ActionParameters p("ActivateBonus", param);
  const int32_t index = p.Read<int32_t>(0);
  clients[p.IndexIn(index, clients.size(), "clients")].bonusMessageTime = gameNow() + table().messageBonusTime;
  const std::string description = std::to_string(index);
  for (const auto& message : globalMassagesPack.packOfClientMessages)
    if (message && message->Description() == description) message->SetTitle(std::string("1"));
}

void Player::ResetClient(const ActionTexts& param) {
  const ActionParameters p("ResetClient", param);
  const auto names = p.Read<std::vector<std::string>>(0);
  // Only whether a second parameter comes counts: the reward of a reset ad brings the reopening an hour nearer.
  const bool isHourNearer = p.Count() >= 2;
  const engine::DateTime now = gameNow();
  const engine::TimeSpan hour(1, 0, 0);
  for (const std::string& name : names) {
    for (Client& client : clients) {
      if (client.name != name) continue;
      if (!isHourNearer) {
        client.reopenTime = now;
      } else {
        client.reopenTime =
            client.reopenTime.Ticks() >= hour.Ticks() ? client.reopenTime - hour : engine::DateTime::MinValue();
        if (client.reopenTime > now) continue;
      }
      reopen(client, now);
    }
  }
}

void Player::ClientUnavalible(const ActionTexts& param) {
  const ActionParameters p("ClientUnavalible", param);
  const std::string name = p.Read<std::string>(0);
  const int64_t extraSeconds = p.Has(1) ? ClampedCast::TowardZero<int64_t>(p.Read<float>(1)) : 0;
  Client* client = firstNamed(clients, name);
  if (!client) return;

  const engine::TimeSpan reopenDelay = client->GetDefReopenTime();
  const engine::DateTime now = gameNow();
  const engine::DateTime reopenTime =
      now + reopenDelay + engine::TimeSpan::FromSeconds(static_cast<double>(extraSeconds));
  client->status = ClientStatus::UNAVALIABLE;
  client->reopenTime = reopenTime;
  // The reminder comes when the account reopens, extra seconds included; one already due comes at once.
  const double untilReopen = std::max(0.0, (reopenTime - now).TotalSeconds());
  requestNotification(*this, client->Index(clients), ClampedCast::TowardZero<int64_t>(untilReopen * 1000.0));
}

void Player::ReadMessage(const ActionTexts& param) {
  if (Client* client = firstNamed(clients, ActionParameters("ReadMessage", param).Read<std::string>(0)))
    client->isReadRedMessage = true;
}

void Player::ClientLvlUp(const ActionTexts& param) {
  const ActionParameters p("ClientLvlUp", param);
  Client& client = clients[p.IndexIn(p.Read<int32_t>(0), clients.size(), "clients")];
  if (client.status == ClientStatus::CLOSED) {
    client.status = ClientStatus::OPENED;
    return;
  }
  std::optional<Client> next = Client::NextLevelOf(client, true);
  if (!next)
    throw std::invalid_argument("ClientLvlUp: " + client.name + " at level " + std::to_string(client.lvl) +
                                " has no next level");
  client = std::move(*next);
}

}  // namespace tolvex
