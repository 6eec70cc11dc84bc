/*
 * Builds the offline starting player, does saturating currency arithmetic and runs change actions
 * by name. Default fills the value members in a fixed order and makes each text twin right after
 * its value, with helpers for the clients and the bonus wheel that draw on the same clock time and
 * generator. InvokeAction looks a name up in one static table of member pointers and calls that
 * action on the record with its text parameters. Failures inside an action are reported and passed
 * on to the caller. A finished vial refill goes through the player service instead of touching the
 * record directly.
 */
#include "player/Player.h"
#include <stdexcept>
#include "core/MM.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

#include "content/ContentTables.h"
#include "engine/Log.h"
#include "player/Parser.h"
#include "player/TournamentMessage.h"
#include "core/IDebugManager.h"
#include "core/IPlayerManager.h"
#include "core/ErrorReport.h"

namespace tolvex {

namespace {

// Sets a value member and its top-level text twin together.
template <class T>
void setWithTwin(T& value, std::optional<std::string>& twin, T newValue) {
  // T is deduced from both the member and the new value, so their types must match exactly; that
  // is why callers write uint64_t{0} or 0.0f rather than a plain 0.
  value = newValue;
  twin = Parser::Parse(value);
}

}  // namespace

Player Player::Default(engine::DateTime now, const RandomDraw& random) {
  const ContentTables& tables = ContentTables::Shared();
  const PlayerDefaults& defaults = tables.playerDefaults;
  Player player;

  // Present but empty texts, unlike members such as uniqID and name, which stay without a value.
  player.mail = std::string();
  player.password = std::string();

  setWithTwin(player.fc, player.FC, defaults.defaultFC);
  setWithTwin(player.tolvexCash, player.TolvexCash, defaults.defaultTolvexCash);
  setWithTwin(player.netWorthCash, player.NetWorthCash, 0.0f);
  setWithTwin(player.lossGain, player.LossGain, 0.0f);
  setWithTwin(player.vials, player.Vials, defaults.maxVials);
  setWithTwin(player.crown, player.Crown, uint64_t{0});
  setWithTwin(player.trillionairesCrown, player.TrillionairesCrown, uint64_t{0});
  setWithTwin(player.myStockScore, player.MyStockScore, uint64_t{0});
  setWithTwin(player.contestCash, player.ContestCash, defaults.defaultContestCash);
  setWithTwin(player.contestSpins, player.ContestSpins, defaults.defaultContestSpins);
  player.isShowADS = true;

  player.SetClients(now);
  // SetClients fills only the list, so its twin has to be made after the call.
  player.Clients = Parser::Parse(player.clients, TwinLevel);

  // One call fills both bonusWheel and wheelBonuses. It draws from the generator before the stocks
  // and the news do, so moving it changes what they get from the same random sequence.
  player.SetBonusWheel(now, random);
  player.BonusWheel = Parser::Parse(player.bonusWheel, TwinLevel);
  player.WheelBonuses = Parser::Parse(player.wheelBonuses, TwinLevel);

  for (int i = 0; i < StockCount; ++i) player.stocks.push_back(Stock::GenerateNewStockData(now, random));
  player.Stocks = Parser::Parse(player.stocks, TwinLevel);

  player.stocksRT.assign(tables.marketTables.tradeKey.size(), RealTimeStock());
  player.StocksRT = Parser::Parse(player.stocksRT, TwinLevel);

  player.news.push_back(New::GenerateNewNews(player, true, now, random));
  player.News = Parser::Parse(player.news, TwinLevel);

  player.globalMassagesPack.AddGlobalMessage(
      std::make_shared<TournamentMessage>(std::nullopt, std::nullopt, defaults.defaultContestCash, now));
  player.GlobalMassagesPack = Parser::Parse(player.globalMassagesPack, TwinLevel);

  // The namespace is needed here: inside a member function the bare name finds the text twin,
  // which hides the type.
  player.iFCPowerRank = tolvex::IFCPowerRank();
  player.IFCPowerRank = Parser::Parse(player.iFCPowerRank, TwinLevel);

  player.isDailyBonusGot = false;
  player.isCanTrade = true;
  player.nextItemIndex = FirstItemIndex;
  return player;
}

// Appends to the list and then adjusts every entry, so it expects an empty list; with earlier
// entries Bob would not be at index 0 and would be closed too.
void Player::SetClients(engine::DateTime now) {
  using Enumerators::ClientStatus;
  // The level-0 rows; every client but Bob starts closed, and none earns commission before its first period.
  clients.push_back(Client("Bob", 0, 0, 5'000, 125, 500, now));
  clients.push_back(Client("Margaret", 0, 3'000, 10'000, 250, 1'000, now));
  clients.push_back(Client("Dave", 0, 5'000, 15'000, 375, 1'500, now));
  clients.push_back(Client("Dr. Barry", 0, 12'000, 20'000, 500, 2'000, now));
  clients.push_back(Client("Lyle", 0, 47'000, 25'000, 625, 2'500, now));
  for (size_t i = 0; i < clients.size(); ++i) {
    // ChangeClientCash works the rate out again from the client's cash, so a nonzero rate appears
    // only once the cash has risen far enough above the default.
    clients[i].cashPerHourToCollect = 0;
    // ClientLvlUp opens a closed client without raising its level, so the first step on each of
    // these clients only unlocks it.
    if (i > 0) clients[i].status = ClientStatus::CLOSED;
  }
}

void Player::SetBonusWheel(engine::DateTime now, const RandomDraw& random) {
  using Enumerators::BonusNames;
  const std::pair<BonusNames, float> bonuses[] = {{BonusNames::Vials, 1.0f}, {BonusNames::Vials, 1.0f},
                                                  {BonusNames::Vials, 1.0f}, {BonusNames::TolvexCash, 5.0f},
                                                  {BonusNames::FC, 3.0f},    {BonusNames::FreeSpin, 12.0f}};
  for (const auto& [kind, hours] : bonuses) bonusWheel.emplace_back(kind, hours, now);

  const int32_t count = static_cast<int32_t>(std::size(bonuses));
  std::array<int32_t, std::size(bonuses)> order = {0, 1, 2, 3, 4, 5};
  // A shuffle from the back: the upper bound of a draw is exclusive, so with n = 6 one of
  // positions 0 to 5 is swapped into position 5, and with n = 2 position 0 or 1 into position 1.
  for (int32_t n = count; n >= 2; --n)
    std::swap(order[static_cast<size_t>(random(0, n))], order[static_cast<size_t>(n - 1)]);

  // The first bonus lands in one of the first three slots, each next one one to three slots after it.
  wheelBonuses.assign(WheelSlots, -1);
  int32_t next = random(0, 3);
  int32_t placed = 0;
  for (int32_t slot = 0; slot < WheelSlots; ++slot) {
    // The position drawn after the sixth bonus may still come up; without the count check it would
    // read past the end of the order array.
    if (slot != next || placed >= count) continue;
    // The cap keeps the last bonus on the wheel. With the widest draws the slots are 2, 5, 8, 11,
    // 14 and then 17, cut to 15; the fifth bonus never lies beyond 14, so the cap cannot make two
    // bonuses share a slot.
    next = std::min(slot + random(1, 4), WheelSlots - 1);
    // The slot stores the bonus kind, not its index in bonusWheel, so the three Vials entries
    // leave the same number.
    wheelBonuses[static_cast<size_t>(slot)] =
        static_cast<int32_t>(bonusWheel[static_cast<size_t>(order[static_cast<size_t>(placed)])].name);
    ++placed;
  }
}

// One lagging item holds the level back: levels 3, 3, 2, 4 and 3 give 2.
int32_t Player::GetLevel() const { return std::min({ShoesLevel, GirlfriendLevel, CarLevel, HouseLevel, WatchLevel}); }

bool Player::CheckIsMultiplicationValueGreater(uint64_t amount, float factor) {
  // The literal rounds to 2^64 in single precision, and so does the largest uint64_t; that amount
  // with factor 1 therefore compares equal and gives false.
  return static_cast<float>(static_cast<double>(amount)) * factor > 1.8446744e19f;
}

uint64_t Player::CheckOnMinMax(uint64_t value, bool isAdd, uint64_t amount) {
  // Compared before subtracting, because an unsigned difference would wrap: 5 less 8 gives 0, not
  // a huge balance.
  if (!isAdd) return amount > value ? 0 : value - amount;
  uint64_t sum = 0;
  return __builtin_add_overflow(value, amount, &sum) ? std::numeric_limits<uint64_t>::max() : sum;
}

uint32_t Player::CheckOnMinMax(uint32_t value, bool isAdd, uint32_t amount) {
  if (!isAdd) return amount > value ? 0 : value - amount;
  uint32_t sum = 0;
  // For example 4294967290 plus 10 stops at 4294967295 instead of wrapping to 4.
  return __builtin_add_overflow(value, amount, &sum) ? std::numeric_limits<uint32_t>::max() : sum;
}

int64_t Player::CheckOnMinMax(int64_t value, int64_t amount) {
  // Checked exactly: adding the two as floats misses sums just past the largest value, and a wrapped sum would
  // then read as a loss and come out 0.
  int64_t sum = 0;
  // A signed sum overflows only when both operands have the same sign, so the sign of the amount
  // tells which end was passed.
  if (__builtin_add_overflow(value, amount, &sum)) return amount > 0 ? std::numeric_limits<int64_t>::max() : 0;
  // A loss larger than the cash empties it: 1000 with a change of -1500 gives 0.
  return sum < 0 ? 0 : sum;
}

void Player::VialCooldownEnd() {
  // No third parameter is sent, so ChangeVials drops this vial if the player has meanwhile reached
  // the maximum.
  MM::PlayerManager().ChangePlayerData("ChangeVials", std::vector<std::string>{Parser::Parse(1), Parser::Parse(true)});
}

CooldownElement::CooldownElementAction Player::VialCooldownEndAction() const {
  // The callback captures nothing and looks the player up when it runs, so it stays valid after
  // the record has been replaced and does nothing when there is no current player.
  return CooldownElement::CooldownElementAction::Bind(this, "VialCooldownEnd", [] {
    if (const auto current = MM::PlayerManager().Player()) current->VialCooldownEnd();
  });
}

const std::map<std::string, Player::ChangeOperation>& Player::changeActions() {
  // Built once, on the first call. The keys must match the incoming names exactly, spelling and
  // case included, and an action without an entry here cannot be reached through InvokeAction.
  static const std::map<std::string, ChangeOperation> actions = {
      {"ChangeFC", &Player::ChangeFC},
      {"ChangeTolvexCash", &Player::ChangeTolvexCash},
      {"ChangeStocksRT", &Player::ChangeStocksRT},
      {"EndedStocksRT", &Player::EndedStocksRT},
      {"RemoveStockMessage", &Player::RemoveStockMessage},
      {"ChangeContestCash", &Player::ChangeContestCash},
      {"ChangeContestSpins", &Player::ChangeContestSpins},
      {"AddCrown", &Player::AddCrown},
      {"ChangeVials", &Player::ChangeVials},
      {"StockStep", &Player::StockStep},
      {"UpgradeItem", &Player::UpgradeItem},
      {"ClientLvlUp", &Player::ClientLvlUp},
      {"ChangeRTStocks", &Player::ChangeRTStocks},
      {"ChangeStock", &Player::ChangeStock},
      {"ChangeNew", &Player::ChangeNew},
      {"ChangeDaily", &Player::ChangeDaily},
      {"AddBonusMessage", &Player::AddBonusMessage},
      {"ActivateBonus", &Player::ActivateBonus},
      {"AddClaimMessage", &Player::AddClaimMessage},
      {"SetTimingCash", &Player::SetTimingCash},
      {"SetTimeCash", &Player::SetTimeCash},
      {"GetTolvexCash", &Player::GetTolvexCash},
      {"ResetClient", &Player::ResetClient},
      {"ChangeClientCash", &Player::ChangeClientCash},
      {"ReadMessage", &Player::ReadMessage},
      {"ChangeBonuses", &Player::ChangeBonuses},
      {"ClientUnavalible", &Player::ClientUnavalible},
      {"RemoveBonusMessage", &Player::RemoveBonusMessage},
      {"AddBonus", &Player::AddBonus},
      {"AddNew", &Player::AddNew},
      {"ChangePlayerMessagesSetRead", &Player::ChangePlayerMessagesSetRead},
      {"RemovePlayerMessages", &Player::RemovePlayerMessages},
      {"SetClaimCode", &Player::SetClaimCode},
      {"SetIsCanTradeState", &Player::SetIsCanTradeState},
      {"RemoveADS", &Player::RemoveADS},
  };
  return actions;
}

bool Player::HasChangeAction(const std::string& name) { return changeActions().count(name) != 0; }

void Player::InvokeAction(const SyncData& syncData) {
  IDebugManager& debug = MM::DebugManager();
  // The lines are built only when they are written: the market's actions run every few seconds of game time.
  const auto idText = [this] { return "ID: " + uniqID.value_or(""); };
  if (debug.IsOn()) debug.Log(idText() + " Start Invoke: " + syncData.actionToInvoke);
  const auto& actions = changeActions();
  const auto it = actions.find(syncData.actionToInvoke);
  // The action's name is outside text; it reaches the lines below only escaped.
  if (it == actions.end())
    throw std::invalid_argument("The player has no change action " + Parser::excerpt(syncData.actionToInvoke));
  // The lookup stays outside this block, so an unknown name is thrown to the caller without the
  // report below.
  try {
    // The claim code's record holds the gift card's code, which no line may quote: its failures name the fault only.
    std::optional<Parser::SecretText> secret;
    // Declared outside the if so that it lasts through the action call; it is destroyed before the
    // handler runs, so the exception's message must already be free of the code by then.
    if (syncData.actionToInvoke == "SetClaimCode") secret.emplace();
    (this->*(it->second))(syncData.actionParams);
  } catch (const std::exception& e) {
    // Bad input from the server ends the action; the line says which and why, whatever the debug setting.
    ReportError(idText() + " Invoke failed: " + syncData.actionToInvoke + ": " + e.what());
    // Rethrown unchanged so that the caller learns the action did not finish; nothing is rolled
    // back here.
    throw;
  }
  if (debug.IsOn()) debug.Log(idText() + "End Invoke: " + syncData.actionToInvoke);
}

}  // namespace tolvex
