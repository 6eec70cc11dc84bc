// The client rules of the trade wheel service, once per game-clock second.
#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>
#include <string_view>

#include "content/ContentTables.h"
#include "core/ErrorReport.h"
#include "core/IDataManager.h"
#include "core/IDebugManager.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/IServerTimeListener.h"
#include "core/IStateManager.h"
#include "core/MM.h"
#include "engine/Engine.h"
#include "engine/SettingsStore.h"
#include "player/ActionParam.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "wheel/ClientMessagePopUp.h"
#include "wheel/TradeWheelManager.h"
#include "wheel/TradeWheelPage.h"
#include "wheel/WheelSettlement.h"

namespace tolvex {

using Enumerators::ApplicationState;
using Enumerators::BonusNames;
using Enumerators::ClientMod;
using Enumerators::ClientStatus;
using Enumerators::GlobalMessageType;
using enum Enumerators::UIElementEnum;

namespace {

const ClientTable& table() { return ContentTables::Shared().clientTable; }

// A message's description as the client index it names: decimal digits with an optional sign, nothing else.
std::optional<int32_t> clientIndexOf(const IGlobalMessage& message) {
  const std::optional<std::string>& text = message.Description();
  if (!text || text->empty()) return std::nullopt;
  int32_t value = 0;
  const char* end = text->data() + text->size();
  // from_chars stops at the first character it cannot use, so reaching the end is checked as well:
  // "12x" parses to 12 but is refused. It takes a minus but no plus and no leading space, and a
  // number too large for int32_t comes back as an error.
  const auto [last, error] = std::from_chars(text->data(), end, value);
  if (error != std::errc() || last != end) return std::nullopt;
  return value;
}

bool namesClient(const IGlobalMessage* message, int32_t index) {
  return message && clientIndexOf(*message) == index;
}

// A request that retries: while its flag is set the rule waits, and on the fourth tick without an echo the flag is
// dropped, so that the next tick asks again.
bool waitsForEcho(bool& flag, int32_t& ticks) {
  if (!flag) return false;
  if (++ticks > 3) {
    ticks = 0;
    flag = false;
  }
  // The tick that drops the flag still answers true. Callers set ticks to 0 before they send,
  // since an echo clears the flag but leaves the counter where it stood.
  return true;
}

// Negative once the moment has passed: a time 30 seconds ago gives -30. The rules below depend on
// that sign.
float secondsUntil(engine::DateTime when, engine::DateTime now) {
  return static_cast<float>((when - now).TotalSeconds());
}

// The rules run one after another; one that fails on the record it reads is reported and the others still run.
template <class Rule>
void guarded(const char* name, Rule&& rule) {
  try {
    rule();
  } catch (const std::exception& e) {
    ReportError(std::string(name) + ": " + e.what());
  }
}

}  // namespace

void TradeWheelManager::send(bool& flag, const std::string& action, std::vector<std::string> texts) {
  // Raised before the call because offline the echo can arrive inside ChangePlayerData and clear
  // it; raised afterwards, it would stay set with no echo left to come. A refusal drops it again,
  // so that a later tick can repeat the request.
  flag = true;
  try {
    MM::PlayerManager().ChangePlayerData(action, std::move(texts));
  } catch (const std::exception& e) {
    flag = false;
    ReportError(action + " was refused: " + e.what());
  }
}

void TradeWheelManager::OnServerTimeUpdate(engine::DateTime serverTime) {
  if (!MM::NetworkManager().IsCanPlay()) return;
  // Held for the whole tick: an echo may install another record meanwhile.
  const std::shared_ptr<Player> current = player();
  if (!current) return;
  const Player& p = *current;
  // The order counts: CheckRedMessagesClients may raise flag 1, which CheckReopenClients and
  // CheckAddClientBonusMessagesClients then find set in the same tick and hold back.
  guarded("CheckUnableClient", [&] { CheckUnableClient(p); });
  guarded("CheckDeleteClaimMessages", [&] { CheckDeleteClaimMessages(p, serverTime); });
  guarded("CheckRedMessagesClients", [&] { CheckRedMessagesClients(p, serverTime); });
  guarded("CheckBonuses", [&] { CheckBonuses(p, serverTime); });
  guarded("CheckCashBonusClientMessages", [&] { CheckCashBonusClientMessages(serverTime); });
  guarded("CheckReopenClients", [&] { CheckReopenClients(p, serverTime); });
  guarded("CheckClientsCashPerHour", [&] { CheckClientsCashPerHour(p, serverTime); });
  guarded("CheckAddClientBonusMessagesClients", [&] { CheckAddClientBonusMessagesClients(p, serverTime); });
  guarded("CheckDailyDate", [&] { CheckDailyDate(p, serverTime); });
}

void TradeWheelManager::CheckUnableClient(const Player& p) {
  if (_isChange[8]) return;
  const float share = table().PctLoose;
  for (std::size_t i = 0; i < p.clients.size(); ++i) {
    const tolvex::Client& client = p.clients[i];
    if (client.status != ClientStatus::OPENED ||
        !WheelSettlement::AtOrBelowShare(client.clientCash, client.GetDefCash(), share))
      continue;
    const std::string name = client.name;
    if (_client && _client->name == name) {
      // Set before the send, because the ClientUnavalible echo compares it with the copy's name
      // before it calls OpenBlock(false), the counterpart of the OpenBlock(true) below.
      _uClientName = name;
      if (appState() == ApplicationState::STATE_TRADE_WHEEL && element<TradeWheelPage>(PAGE_TRADE_WHEEL)) {
        const auto message = element<ClientMessagePopUp>(POPUP_CLIENT_MESSAGE);
        // This returns before the send, so the client is not reported while the wheel page is up
        // without its popup; a later tick tries again.
        if (!message) return;
        message->State(0);
        message->OpenBlock(true);
      }
    }
    send(_isChange[8], "ClientUnavalible", ActionParam::Texts({name}));
  }
}

void TradeWheelManager::CheckDeleteClaimMessages(const Player& p, engine::DateTime now) {
  if (_isChange[7]) return;
  const engine::TimeSpan keep = table().deleteClaimMessages;
  std::vector<int32_t> indexes;
  std::vector<int32_t> types;
  const auto& claims = p.globalMassagesPack.packOfClaimMessages;
  for (std::size_t i = 0; i < claims.size(); ++i) {
    // Compared as a span, so that a filing date near the end of time cannot overflow.
    if (claims[i] && now - claims[i]->MessageTime() > keep) {
      // The two lists run in step, one type for each index. Null entries are skipped but keep
      // their place: with claims 0 and 2 out of date and 1 null, the request carries 0 and 2. They
      // go out together, since positions could shift between separate removals.
      indexes.push_back(static_cast<int32_t>(i));
      types.push_back(static_cast<int32_t>(GlobalMessageType::CLAIM_MESSAGE));
    }
  }
  if (indexes.empty()) return;
  send(_isChange[7], "RemovePlayerMessages", ActionParam::Texts({indexes, types}));
}

void TradeWheelManager::CheckRedMessagesClients(const Player& p, engine::DateTime now) {
  // Both flags are checked because a sad client ends in one of two requests, ResetClient under
  // flag 1 or ClientUnavalible under flag 4. While either is out, the offer check at the end is
  // skipped as well.
  if (_isChange[1] || _isChange[4]) return;
  const float share = table().PctLoose;
  for (std::size_t i = 0; i < p.clients.size(); ++i) {
    const tolvex::Client& client = p.clients[i];
    if (client.status != ClientStatus::OPENED || client.mod != ClientMod::SAD) continue;
    const float overdue = secondsUntil(client.redMessageTime, now);
    if (!(overdue < 0.0f) || !WheelSettlement::AboveShare(client.clientCash, client.GetDefCash(), share)) continue;
    const std::string name = client.name;
    // The reopen period is counted from the red message's time. With a period of 3600 s, a message
    // 4000 s overdue gives -400, so the period is already over and the client is reset at once;
    // one 600 s overdue gives 3000, so the client is reported unavailable and the elapsed time
    // goes along as -600.
    if (static_cast<float>(client.GetDefReopenTime().TotalSeconds()) + overdue < 0.0f) {
      // CheckReopenClients runs later in this same tick and counts it as the first wait, so
      // without an echo the flag falls three ticks from now, not four.
      _nch = 0;
      send(_isChange[1], "ResetClient", ActionParam::Texts({std::vector<std::string>{name}}));
    } else {
      _uClientName = name;
      if (const auto message = element<ClientMessagePopUp>(POPUP_CLIENT_MESSAGE); message && _client &&
                                                                                  _client->name == name)
        message->State(0);
      send(_isChange[4], "ClientUnavalible", ActionParam::Texts({name, overdue}));
    }
    break;
  }
  CheckExpiredBonusOffers(p, now);
}

void TradeWheelManager::CheckExpiredBonusOffers(const Player& p, engine::DateTime) {
  if (_isChange[5]) return;
  for (std::size_t i = 0; i < p.clients.size(); ++i) {
    if (!(p.clients[i].bonusMessageTime < MM::TimerManager().ServerTime())) continue;
    const auto index = static_cast<int32_t>(i);
    // Looked up before anything is sent, since offline the removal runs at once and changes the list; no copy of
    // it is made, as this runs every clock second.
    const auto& offers = p.globalMassagesPack.packOfClientMessages;
    // An offer's description holds the client's position in p.clients. An offer without a title
    // does not count, so an expired time alone sends nothing.
    const bool activated = std::any_of(offers.begin(), offers.end(), [index](const auto& offer) {
      return namesClient(offer.get(), index) && offer->Title() && !offer->Title()->empty();
    });
    if (activated) send(_isChange[5], "RemoveBonusMessage", ActionParam::Texts({index}));
  }
}

void TradeWheelManager::CheckBonuses(const Player& p, engine::DateTime now) {
  if (_isChange[0]) return;
  std::size_t filled = 0;
  for (int32_t slot : p.wheelBonuses)
    if (slot != -1) ++filled;
  if (filled >= p.bonusWheel.size()) return;
  // One bonus a pass, in this order of kinds. If FC is due but already on the wheel and Vials is
  // due and absent, Vials is sent; were TolvexCash due and absent too, it would go first and Vials
  // would wait for a later tick.
  for (BonusNames kind : {BonusNames::FC, BonusNames::TolvexCash, BonusNames::Vials}) {
    bool due = false;
    for (const tolvex::BonusWheel& bonus : p.bonusWheel)
      if (bonus.name == kind && bonus.timer < now) due = true;
    if (!due) continue;
    bool held = false;
    for (int32_t slot : p.wheelBonuses)
      if (slot == static_cast<int32_t>(kind)) held = true;
    if (held) continue;
    const std::vector<int32_t> slots = GetRandPosition(p.wheelBonuses, 1);
    if (slots.empty()) {
      MM::DebugManager().Log("CheckBonuses: the wheel has no empty slot for a due bonus");
      return;
    }
    send(_isChange[0], "AddBonus", ActionParam::Texts({slots, static_cast<int32_t>(kind)}));
    return;
  }
}

std::vector<int32_t> TradeWheelManager::GetRandPosition(const std::vector<int32_t>& wheelBonuses, int32_t count) {
  std::vector<int32_t> field = wheelBonuses;
  std::vector<int32_t> positions;
  SharedRandom& random = MM::DataManager().Random();
  const auto size = static_cast<int32_t>(field.size());
  for (int32_t n = 0; n < count; ++n) {
    std::size_t empty = 0;
    for (int32_t slot : field)
      if (slot == -1) ++empty;
    if (empty == 0) break;
    // Drawn until an empty slot comes up, which ends since one exists.
    int32_t index = random.Next(0, size);
    while (field[static_cast<std::size_t>(index)] != -1) index = random.Next(0, size);
    // The 0 merely means "not -1", so this slot cannot be drawn again; the caller's list stays as
    // it was. From {-1, 2, -1} with a count of 3, positions 0 and 2 come back in either order, and
    // the third round stops for want of an empty slot.
    field[static_cast<std::size_t>(index)] = 0;
    positions.push_back(index);
  }
  return positions;
}

void TradeWheelManager::CheckCashBonusClientMessages(engine::DateTime serverTime) {
  const ApplicationState state = appState();
  const auto pass = [&](Enumerators::UIElementEnum key) {
    if (auto listener = element<IServerTimeListener>(key)) listener->ServerTimeUpdate(serverTime);
  };
  if (state == ApplicationState::STATE_TRADE_WHEEL) pass(PAGE_TRADE_WHEEL);
  if (state == ApplicationState::STATE_MAIN_MENU) {
    pass(POPUP_TRADE_STOCKS);
    pass(POPUP_SELECT_ACCOUNT);
  }
  pass(POPUP_CLIENT_MESSAGE);
  pass(PAGE_MESSAGES);
  pass(POPUP_CONTEST_RESULT);
}

void TradeWheelManager::CheckReopenClients(const Player& p, engine::DateTime now) {
  if (waitsForEcho(_isChange[1], _nch)) return;
  std::vector<std::string> names;
  for (const tolvex::Client& client : p.clients)
    if (client.status == ClientStatus::UNAVALIABLE && secondsUntil(client.reopenTime, now) < 0.0f)
      names.push_back(client.name);
  if (names.empty()) return;
  _nch = 0;
  send(_isChange[1], "ResetClient", ActionParam::Texts({names}));
}

void TradeWheelManager::CheckClientsCashPerHour(const Player& p, engine::DateTime now) {
  if (waitsForEcho(_isChange[2], _nch1)) return;
  std::vector<std::string> ended;
  for (const tolvex::Client& client : p.clients)
    if (client.status == ClientStatus::OPENED && client.timeChecked &&
        secondsUntil(client.setToDefaultCashTime, now) < 0.0f)
      ended.push_back(client.name);
  if (!ended.empty()) {
    _nch1 = 0;
    send(_isChange[2], "SetTimeCash", ActionParam::Texts({ended}));
  }
  // Flag 2 may have been raised just above, and then accrual waits for a later tick. If the send
  // was refused, or its echo came inside the call, the flag is clear again and accrual goes on in
  // this tick. Flag 3 has no tick count: its echo, a refusal or a new record lowers it.
  if (_isChange[3] || _isChange[2]) return;

  const engine::TimeSpan minute = engine::TimeSpan::FromMinutes(1);
  std::vector<std::string> accruing;
  for (const tolvex::Client& client : p.clients)
    if (client.status == ClientStatus::OPENED && client.cashPerHourToCollect > 0 && now - client.lastSetCash >= minute)
      accruing.push_back(client.name);
  if (accruing.empty()) return;
  send(_isChange[3], "SetTimingCash", ActionParam::Texts({accruing}));
}

void TradeWheelManager::CheckAddClientBonusMessagesClients(const Player& p, engine::DateTime now) {
  if (_isChange[1] || _isChange[6] || _isChange[5]) return;
  IDataManager& data = MM::DataManager();
  StorageData& storage = data.StorageData();
  const std::size_t clientCount = p.clients.size();
  if (!storage.ClientBonusCountInDay) {
    storage.ClientBonusCountInDay = std::vector<int32_t>(clientCount, 0);
    data.NeedSaving(true);
  }
  // A save from a shorter client list counts the missing clients at 0.
  std::vector<int32_t>& dayCounts = *storage.ClientBonusCountInDay;
  if (dayCounts.size() < clientCount) dayCounts.resize(clientCount, 0);

  if (storage.TimeAddBonus < now) {
    storage.TimeAddBonus = now + table().clientBonusMessageTime;
    int32_t eligible = 0;
    for (std::size_t i = 0; i < clientCount; ++i)
      if (p.clients[i].status == ClientStatus::OPENED && dayCounts[i] < 2) ++eligible;
    // Read in place: the hourly check allocates nothing unless it adds a message.
    const auto& open = p.globalMassagesPack.packOfClientMessages;
    std::vector<int32_t> added;
    int32_t passed = 0;
    if (open.size() <= 2) {
      for (std::size_t i = 0; i < clientCount; ++i) {
        // Two limits apply: two messages for a client until the counts are reset, and three open
        // messages in all. With two open already, one more can be added. Clients skipped here do
        // not count as passed.
        if (dayCounts[i] >= 2 || open.size() + added.size() >= 3) continue;
        const int32_t coin = data.Random().Next(0, 2);
        // Coin 0 passes a client over, but once enough have been passed the rest are considered
        // whatever their coin: one pass is enough with four eligible, two with more. With five
        // eligible and coins 0, 0, 0, the first two are passed over and the third is taken. Below
        // four the coin does not matter. Clients that are not open or already have a message also
        // raise passed.
        const bool considered = eligible < 4 || (eligible == 4 ? passed > 0 : passed > 1) || coin == 1;
        const auto index = static_cast<int32_t>(i);
        bool hasOpen = false;
        for (const auto& message : open)
          if (namesClient(message.get(), index)) hasOpen = true;
        if (considered && p.clients[i].status == ClientStatus::OPENED && !hasOpen) {
          ++dayCounts[i];
          added.push_back(index);
        } else {
          ++passed;
        }
      }
    }
    if (!added.empty()) send(_isChange[6], "AddBonusMessage", ActionParam::Texts({added}));
    data.NeedSaving(true);
  }
  if (storage.TimeResetClientGetBonus < now) {
    storage.TimeResetClientGetBonus = now + table().clientResetGetBonusTime;
    // dayCounts refers into this optional, so the reset has to stay after its last use. The next
    // pass that gets beyond the flags builds a new list of zeros.
    storage.ClientBonusCountInDay.reset();
    data.NeedSaving(true);
  }
}

void TradeWheelManager::CheckDailyDate(const Player& p, engine::DateTime serverTime) {
  const engine::Engine& engine = engine::Engine::Current();
  const engine::DateTime today = engine.LocalNow().Date();
  _t1 = today;
  if (!p.isDailyBonusGot) return;
  if (!(_t1 > _t)) return;
  engine::SettingsStore& settings = engine::SettingsStore::Instance();
  // On the first run today becomes the stored date, so the comparison further down finds nothing
  // newer and nothing is sent. With the 3rd stored and a local date of the 4th, the request goes
  // out.
  if (!settings.HasKey(DailyDateKey)) {
    settings.SetString(DailyDateKey, Parser::Parse(today));
    settings.Save();
  }
  _ticks = settings.GetString(DailyDateKey, Parser::Parse(today));
  try {
    _t = Parser::DeParse<engine::DateTime>(_ticks);
  } catch (const std::exception&) {
    _t = today;
  }
  _t1 = today;
  // A local clock 14 hours or more ahead of server time rearms nothing, even on a new local date:
  // server time 10:00 against the next local midnight is exactly 14 hours and is held back.
  if (engine.LocalNow() - serverTime >= engine::TimeSpan::FromHours(14)) return;
  if (!(_t1 > _t)) return;
  // Sent once: until its echo clears the daily flag, a second one would only repeat it.
  if (_dailyRearmSent) return;
  send(_dailyRearmSent, "ChangeDaily", ActionParam::Texts({0}));
}

}  // namespace tolvex
