#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "competitions/IFCPowerRank.h"
#include "content/Client.h"
#include "core/CooldownElement.h"
#include "engine/DateTime.h"
#include "net/NetMsg.h"
#include "player/BonusWheel.h"
#include "player/GlobalMessagePack.h"
#include "player/RandomDraw.h"
#include "player/RecordFields.h"
#include "trading/New.h"
#include "trading/RealTimeStock.h"
#include "trading/Stock.h"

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
  void InvokeAction(const NetMsg::SyncData& syncData);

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

 private:
  void SetClients(engine::DateTime now);
  void SetBonusWheel(engine::DateTime now, const RandomDraw& random);
 private:
  // The change actions, by the name they travel under.
  static const std::map<std::string, ChangeOperation>& changeActions();
};

}  // namespace tolvex
