#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "player/IFCPowerRank.h"
#include "content/Client.h"
#include "core/CooldownElement.h"
#include "engine/DateTime.h"
#include "core/SyncData.h"
#include "player/BonusWheel.h"
#include "player/GlobalMessagePack.h"
#include "core/RandomDraw.h"
#include "core/RecordFields.h"
#include "player/New.h"
#include "player/RealTimeStock.h"
#include "player/Stock.h"

namespace tolvex {

// The whole state of one player as the game server keeps it. The server delivers it as text; most numbers and all
// eight lists and records also travel as text twins (the capitalised members) that the player service reads back
// into the value members when it installs a player. After that only the value members are live: change actions
// never rewrite a twin.
//
// Members are listed in text order; the member table at the end fixes it.
class Player : public std::enable_shared_from_this<Player> {
 public:
  // The parameters of a change action as texts, or none.
  using ActionTexts = std::optional<std::vector<std::string>>;
  using ChangeOperation = void (Player::*)(const ActionTexts&);

  // The nesting level of the list and record twins.
  static constexpr int TwinLevel = 0;
  static constexpr int WheelSlots = 16;
  static constexpr int StockCount = 11;
  // nextItemIndex of a new player: the first five buying steps are the level-0 items its levels already stand for.
  static constexpr int32_t FirstItemIndex = 5;

  // Every member at its zero value, for the text reader to fill.
  Player() = default;

  // The offline default player, built in a fixed order (the news item picks one of the stocks made before it):
  // starting currencies and their twins, the five level-0 clients, the wheel bonuses, eleven new stocks, one empty
  // holding per real stock, the first news item, a mailbox with an unranked contest result, an empty power-rank
  // record, and each list's twin right after it. `now` is the game clock's time; `random` the shared generator.
  static Player Default(engine::DateTime now, const RandomDraw& random);

  // The end of a vial refill: asks the player service for one more vial on the current record.
  void VialCooldownEnd();
  // VialCooldownEnd as a cooldown's end action. It is bound to this record but does not keep it
  // alive, since the record holds the cooldown; it still asks on whatever record is current then.
  CooldownElement::CooldownElementAction VialCooldownEndAction() const;
  // Runs the change action named in `syncData` on this record; throws std::invalid_argument for a
  // name that is no change action.
  void InvokeAction(const SyncData& syncData);

  // The lowest of the five vanity levels.
  int32_t GetLevel() const;

  // Whether amount times factor, in single precision, would pass the largest unsigned 64-bit value.
  static bool CheckIsMultiplicationValueGreater(uint64_t amount, float factor);
  // Saturating arithmetic: a sum stops at the type's largest value, a difference at 0.
  static uint64_t CheckOnMinMax(uint64_t value, bool isAdd, uint64_t amount);
  static uint32_t CheckOnMinMax(uint32_t value, bool isAdd, uint32_t amount);
  // The sum of a client's cash and a change of it, held between 0 and the largest signed 64-bit value.
  static int64_t CheckOnMinMax(int64_t value, int64_t amount);

  std::vector<Client> clients;
  // Oldest first; the last one is pending.
  std::vector<New> news;
  std::vector<Stock> stocks;
  // One holding per real stock, in ticker order.
  std::vector<RealTimeStock> stocksRT;
  // A BonusNames number per wheel slot, or -1 for an empty slot.
  std::vector<int32_t> wheelBonuses;
  std::vector<tolvex::BonusWheel> bonusWheel;
  GlobalMessagePack globalMassagesPack;
  tolvex::IFCPowerRank iFCPowerRank;
  std::optional<std::string> uniqID;
  std::optional<std::string> oldID;
  bool isBot = false;
  std::optional<std::string> name;
  std::optional<std::string> androidID;
  std::optional<std::string> iosID;
  std::optional<std::string> FBAcc;
  std::optional<std::string> linkCode;
  std::optional<std::string> mail;
  // As the server holds it; the game only tests whether it is empty.
  std::optional<std::string> password;
  std::optional<std::string> device;
  std::optional<std::string> location;
  std::optional<std::string> listConnections;
  int64_t APCid = 0;
  uint64_t fc = 0;
  std::optional<std::string> FC;
  uint64_t tolvexCash = 0;
  std::optional<std::string> TolvexCash;
  // The real-stock competition's cash and its booked gain or loss.
  float netWorthCash = 0.0f;
  std::optional<std::string> NetWorthCash;
  float lossGain = 0.0f;
  std::optional<std::string> LossGain;
  int32_t PowerRank = 0;
  uint32_t vials = 0;
  std::optional<std::string> Vials;
  uint64_t crown = 0;
  std::optional<std::string> Crown;
  uint64_t trillionairesCrown = 0;
  std::optional<std::string> TrillionairesCrown;
  uint64_t myStockScore = 0;
  std::optional<std::string> MyStockScore;
  bool isShowADS = false;
  int32_t ShoesLevel = 0;
  int32_t GirlfriendLevel = 0;
  int32_t CarLevel = 0;
  int32_t HouseLevel = 0;
  int32_t WatchLevel = 0;
  uint64_t contestCash = 0;
  std::optional<std::string> ContestCash;
  uint32_t contestSpins = 0;
  std::optional<std::string> ContestSpins;
  std::optional<std::string> Clients;
  std::optional<std::string> News;
  std::optional<std::string> Stocks;
  std::optional<std::string> StocksRT;
  std::optional<std::string> WheelBonuses;
  std::optional<std::string> BonusWheel;
  std::optional<std::string> GlobalMassagesPack;
  std::optional<std::string> IFCPowerRank;
  // The running vial refill cooldown, or none. Never in a text.
  std::shared_ptr<CooldownElement> vialCooldown;
  // The start of the running vial refill period; the smallest date when none runs.
  engine::DateTime vialCooldownStartTime;
  bool isDailyBonusGot = false;
  bool isCanTrade = false;
  // The position in the buying order of the next vanity item.
  int32_t nextItemIndex = 0;

  static constexpr auto Fields() {
    return std::tuple{
        Field("clients", &Player::clients),
        Field("news", &Player::news),
        Field("stocks", &Player::stocks),
        Field("stocksRT", &Player::stocksRT),
        Field("wheelBonuses", &Player::wheelBonuses),
        Field("bonusWheel", &Player::bonusWheel),
        Field("globalMassagesPack", &Player::globalMassagesPack),
        Field("iFCPowerRank", &Player::iFCPowerRank),
        Field("uniqID", &Player::uniqID),
        Field("oldID", &Player::oldID),
        Field("isBot", &Player::isBot),
        Field("name", &Player::name),
        Field("androidID", &Player::androidID),
        Field("iosID", &Player::iosID),
        Field("FBAcc", &Player::FBAcc),
        Field("linkCode", &Player::linkCode),
        Field("mail", &Player::mail),
        Field("password", &Player::password),
        Field("device", &Player::device),
        Field("location", &Player::location),
        Field("listConnections", &Player::listConnections),
        Field("APCid", &Player::APCid),
        Field("fc", &Player::fc),
        Field("FC", &Player::FC),
        Field("tolvexCash", &Player::tolvexCash),
        Field("TolvexCash", &Player::TolvexCash),
        Field("netWorthCash", &Player::netWorthCash),
        Field("NetWorthCash", &Player::NetWorthCash),
        Field("lossGain", &Player::lossGain),
        Field("LossGain", &Player::LossGain),
        Field("PowerRank", &Player::PowerRank),
        Field("vials", &Player::vials),
        Field("Vials", &Player::Vials),
        Field("crown", &Player::crown),
        Field("Crown", &Player::Crown),
        Field("trillionairesCrown", &Player::trillionairesCrown),
        Field("TrillionairesCrown", &Player::TrillionairesCrown),
        Field("myStockScore", &Player::myStockScore),
        Field("MyStockScore", &Player::MyStockScore),
        Field("isShowADS", &Player::isShowADS),
        Field("ShoesLevel", &Player::ShoesLevel),
        Field("GirlfriendLevel", &Player::GirlfriendLevel),
        Field("CarLevel", &Player::CarLevel),
        Field("HouseLevel", &Player::HouseLevel),
        Field("WatchLevel", &Player::WatchLevel),
        Field("contestCash", &Player::contestCash),
        Field("ContestCash", &Player::ContestCash),
        Field("contestSpins", &Player::contestSpins),
        Field("ContestSpins", &Player::ContestSpins),
        Field("Clients", &Player::Clients),
        Field("News", &Player::News),
        Field("Stocks", &Player::Stocks),
        Field("StocksRT", &Player::StocksRT),
        Field("WheelBonuses", &Player::WheelBonuses),
        Field("BonusWheel", &Player::BonusWheel),
        Field("GlobalMassagesPack", &Player::GlobalMassagesPack),
        Field("IFCPowerRank", &Player::IFCPowerRank),
        Field("vialCooldown", &Player::vialCooldown, ParserIgnoreAttribute{}),
        Field("vialCooldownStartTime", &Player::vialCooldownStartTime),
        Field("isDailyBonusGot", &Player::isDailyBonusGot),
        Field("isCanTrade", &Player::isCanTrade),
        Field("nextItemIndex", &Player::nextItemIndex),
    };
  }

  // The change actions: the operations the server echoes back by name. Each reads its parameters from `param`,
  // Parser texts by position. A parameter that is missing or does not read, or an index outside its list, ends
  // the action with an error (std::exception); what was changed before the error stays.

  // Currencies, vials, the crown, vanity items and flags.
  // [amount, add]: the currency plus or minus the amount, saturating.
  void ChangeFC(const ActionTexts& param);
  void ChangeTolvexCash(const ActionTexts& param);
  // With a server, also asks for the contest rank.
  void ChangeContestCash(const ActionTexts& param);
  void ChangeContestSpins(const ActionTexts& param);
  // [amount, add, [any]]: an add at or above the maximum is dropped unless a third parameter comes with it; an
  // add is never capped at the maximum. Below the maximum the refill cooldown runs, at or above it stops.
  void ChangeVials(const ActionTexts& param);
  // The crown at the trading halt: with shares held or the halt's cash reached, one crown (every 25th turns into
  // a trillionaires crown), no cash and no shares left, and trading open again.
  void AddCrown(const ActionTexts& param);
  // [item kind]: that kind one level up and the next item in the buying order.
  void UpgradeItem(const ActionTexts& param);
  void ChangeDaily(const ActionTexts& param);
  void RemoveADS(const ActionTexts& param);

  // The simulated market and the real-stock competition.
  // [can trade, [stocks at the list twin's level]]: at the halt the stocks may be replaced.
  void SetIsCanTradeState(const ActionTexts& param);
  // [stock, stock index, minutes, percent, direction]: once the stock's movement has run out, the sender's stock
  // with a new movement toward a target within the price limits.
  void StockStep(const ActionTexts& param);
  // [minutes, percent, stock index, good, headline]: once the pending news item is due, its stock moves toward the
  // news target over the steps its movement has left and the next item is queued an hour after it.
  void AddNew(const ActionTexts& param);
  // [stock, stock index]: the shares held and their average price of a personal trade.
  void ChangeStock(const ActionTexts& param);
  // [news index, [due time]]: that item is due now; with its due time, only while it is still the pending item.
  void ChangeNew(const ActionTexts& param);
  // [stock index, cash, share count, buy]: a real-stock trade.
  void ChangeRTStocks(const ActionTexts& param);
  // [quotes, title holders]: handed to the real-stock service.
  void ChangeStocksRT(const ActionTexts& param);
  // The trading day ended: asks for a fresh player data block.
  void EndedStocksRT(const ActionTexts& param);

  // The trade wheel's bonus slots.
  // [slots, bonus kind].
  void AddBonus(const ActionTexts& param);
  // [slot]: the won slot empties and that bonus rests.
  void ChangeBonuses(const ActionTexts& param);

  // The clients, found by name or by their index in `clients`.
  // [amount, name]: the client's cash, then its mood, commission rate and period, and its bonus stage.
  void ChangeClientCash(const ActionTexts& param);
  // [names]: commission accrued up to now.
  void SetTimingCash(const ActionTexts& param);
  // [names]: a running commission period closes and the client goes back to its default cash; the next starts.
  void SetTimeCash(const ActionTexts& param);
  // [name]: the whole units of the client's commission into Tolvex cash.
  void GetTolvexCash(const ActionTexts& param);
  // [client index]: the client's bonus window opens for an hour.
  void ActivateBonus(const ActionTexts& param);
  // [names, [flag]]: fired clients open again now, or with the flag their reopening comes an hour nearer.
  void ResetClient(const ActionTexts& param);
  // [name, [seconds]]: the client is fired until its reopen time.
  void ClientUnavalible(const ActionTexts& param);
  // [name]: the red warning was read.
  void ReadMessage(const ActionTexts& param);
  // [client index]: a closed client opens, an open one goes one level up.
  void ClientLvlUp(const ActionTexts& param);

  // The mailbox.
  void RemoveStockMessage(const ActionTexts& param);
  // [client indexes]: one new bonus e-mail per index.
  void AddBonusMessage(const ActionTexts& param);
  // [prize, file a claim, [contest end]]: the contest result is claimed, and with the flag a gift-card claim filed.
  void AddClaimMessage(const ActionTexts& param);
  // [client index]: that client's bonus e-mails go.
  void RemoveBonusMessage(const ActionTexts& param);
  // [list index, message type by number or name]: the message is read.
  void ChangePlayerMessagesSetRead(const ActionTexts& param);
  // [list indexes, message types]: those messages go, the last position first.
  void RemovePlayerMessages(const ActionTexts& param);
  // [claim]: the server's gift-card code replaces the claim of the same contest end.
  void SetClaimCode(const ActionTexts& param);

  // Removes every bonus e-mail whose description reads as this client index.
  void RemoveMessage(int32_t clientIndex);
  // The vials short of the maximum; 0 at or above it, since an add may carry vials past the maximum.
  uint32_t MissingVials() const;

 private:
  // The bonus e-mails whose description reads as this client index.
  std::vector<std::shared_ptr<ClientMessage>> clientMessagesOf(int32_t clientIndex) const;
  // Starts, renews or ends the vial refill cooldown for the current vials.
  void updateVialCooldown(engine::DateTime now);

 private:
  void SetClients(engine::DateTime now);
  void SetBonusWheel(engine::DateTime now, const RandomDraw& random);
 private:
  // The change actions, by the name they travel under.
  static const std::map<std::string, ChangeOperation>& changeActions();
};

}  // namespace tolvex
