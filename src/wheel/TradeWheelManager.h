#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/Client.h"
#include "core/Enumerators.h"
#include "core/IService.h"
#include "core/ITimerManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "player/LogoCompany.h"

namespace tolvex {

class IADManager;
class Player;

// The trade wheel service: the current play and its settlement, the result sounds and the interstitial after
// every eighth of them, the in-flight flags, the reactions to every confirmed change of the player, and the client
// rules once per game-clock second.
//
// The in-flight flags by index: 0 AddBonus, 1 ResetClient, 2 SetTimeCash, 3 SetTimingCash, 4 ClientUnavalible of
// the red zone, 5 RemoveBonusMessage, 6 AddBonusMessage, 7 RemovePlayerMessages, 8 ClientUnavalible of the firing
// rule, 9 UpgradeItem (set by the next-vanity-item popup). A flag is set when its action is sent and cleared by the
// echo of an action of that name, or when a new player record arrives.
class TradeWheelManager : public ITradeWheelManager, public IService {
 public:
  // The settings-store key of the local day on which the daily challenge was last won.
  static constexpr const char* DailyDateKey = "DailyDate";
  // How often the slot layout is checked, in seconds.
  static constexpr float SlotCheckSeconds = 2.0f;
  // Every this many finished result sequences offer an interstitial.
  static constexpr int32_t SpinsPerInterstitial = 8;

  TradeWheelManager();

  // ITradeWheelManager
  bool IsClient() const override { return _isClient; }
  void IsClient(bool value) override { _isClient = value; }
  Flags& isChange() override { return _isChange; }
  void isChange(const Flags& value) override { _isChange = value; }
  tolvex::Client* Client() override { return _client ? &*_client : nullptr; }
  void Client(const tolvex::Client* value) override;
  int32_t NumInvestment() const override { return _numInvestment; }
  void NumInvestment(int32_t value) override { _numInvestment = value; }
  Companies& LogoCompany() override { return _logoCompany; }
  void LogoCompany(const Companies& value) override { _logoCompany = value; }
  const std::optional<Slots>& WheelCompanys() const override { return _wheelCompanys; }
  void WheelCompanys(const std::optional<Slots>& value) override { _wheelCompanys = value; }
  std::vector<engine::Ref<engine::GameObject>>& Transforms() override { return _transforms; }
  void Transforms(const std::vector<engine::Ref<engine::GameObject>>& value) override { _transforms = value; }
  bool IsSpin() const override { return _isSpin; }
  void IsSpin(bool value) override { _isSpin = value; }
  uint64_t contestCash() const override { return _contestCash; }
  void contestCash(uint64_t value) override { _contestCash = value; }
  uint64_t CashBefore() const override { return _cashBefore; }
  void CashBefore(uint64_t value) override { _cashBefore = value; }
  const std::string& UClientName() const override { return _uClientName; }
  void UClientName(std::string value) override { _uClientName = std::move(value); }

  void ShowInvestment(int32_t n) override;
  void GenerateCompanys(const tolvex::Client* client) override;
  uint64_t GetClientMoney() const override;
  void RemoveClientMoney(int64_t money) override;
  int32_t CheckWinCompany(int32_t n) override;
  bool CheckInvestMoney() const override;
  void StopTimers() override;

  // IService
  void Init() override;
  // The slot check.
  void Update() override;

  // Lays the slots out again for the current draw.
  void SetWheel();
  // How long a commission collection waits for its confirmation before its dollar icons count as free again.
  static constexpr double CollectionTimeoutSeconds = 10.0;
  // A client card's dollar icon starts a commission collection: it joins Transforms until the top bar takes it
  // on the confirmation.
  static void BeginCollection(ITradeWheelManager& wheel, engine::GameObject& icon);
  // Whether a collection still waits for its confirmation. Icons gone with their scene, and the oldest entry once
  // it has waited CollectionTimeoutSeconds of the game clock (its echo lost), leave the list; a new player record
  // empties it.
  static bool CollectionInFlight(ITradeWheelManager& wheel);

  // Result sequences finished in this run.
  int32_t SpinCounter() const { return _spinCounter; }

  // Stand-ins for the UI and ad services; null uses the registered ones.
  void SetUIManager(IUIManager* ui) { _ui = ui; }
  void SetAdManager(IADManager* ads) { _ads = ads; }

  // The sound operations: each plays the effect of its band for the result (a percentage) after `delay` seconds
  // and gives that clip's length; a result in no band plays nothing and gives 1.
  float PlayClientChartSound(std::optional<float> netChange, float delay);
  float PlayInvestmentSound(std::optional<float> netChange, float delay);
  float PlayClientDialougeSound(std::optional<float> netChange, float delay);
  float PlayGoldieDialougeSound(std::optional<float> netChange, float delay);

 private:
  // Confirmed changes and new records.
  void PlayerDataWasChanged(const std::string& name);
  void PlayerChanged(const std::shared_ptr<Player>& player);
  void ToShowAD(const TimerParameters& parameters);

  // The client rules of one game-clock second.
  void OnServerTimeUpdate(engine::DateTime serverTime);
  void CheckUnableClient(const Player& player);
  void CheckDeleteClaimMessages(const Player& player, engine::DateTime now);
  void CheckRedMessagesClients(const Player& player, engine::DateTime now);
  void CheckExpiredBonusOffers(const Player& player, engine::DateTime now);
  void CheckBonuses(const Player& player, engine::DateTime now);
  void CheckCashBonusClientMessages(engine::DateTime serverTime);
  void CheckReopenClients(const Player& player, engine::DateTime now);
  void CheckClientsCashPerHour(const Player& player, engine::DateTime now);
  void CheckAddClientBonusMessagesClients(const Player& player, engine::DateTime now);
  void CheckDailyDate(const Player& player, engine::DateTime serverTime);

  // Sets the flag, then sends the action; an action that fails at once (offline) is reported and its flag
  // cleared, as no echo will come for it.
  void send(bool& flag, const std::string& action, std::vector<std::string> texts);
  void setFlags(std::initializer_list<std::size_t> flags, bool value);

  int32_t GetRandomCompany();
  // Free slots of the copy of the wheel's bonuses, `count` of them in draw order; fewer when the wheel runs out.
  std::vector<int32_t> GetRandPosition(const std::vector<int32_t>& wheelBonuses, int32_t count);

  // The copy made again from the player's client of the same name (the last, or with `first` the first, that has
  // it); nothing without a copy or without such a client.
  void ResetClient(bool first = false);
  // Takes a copy of the record's client as the wheel's own, keeping the copy's cash and the stakes together no
  // larger than the record's cash.
  void adoptCopy(const tolvex::Client& recordClient);
  void PlayAfterSpinSounds();
  void PersonalPlayAfterSpinSounds();
  float playBand(Enumerators::SFXCode code, float delay);

  void beginCollection(engine::GameObject& icon);
  bool collectionInFlight();

  IUIManager& ui() const;
  IADManager& ads() const;
  template <class T>
  std::shared_ptr<T> element(Enumerators::UIElementEnum key) const {
    return std::dynamic_pointer_cast<T>(ui().GetElement(key));
  }
  static Enumerators::ApplicationState appState();
  static std::shared_ptr<Player> player();

  bool _isClient = false;
  std::optional<tolvex::Client> _client;
  int32_t _numInvestment = 0;
  Companies _logoCompany{};
  std::optional<Slots> _wheelCompanys;
  bool _isSpin = false;
  Flags _isChange{};
  uint64_t _contestCash = 0;
  uint64_t _cashBefore = 0;
  std::vector<engine::Ref<engine::GameObject>> _transforms;
  // The oldest collection and since when it has been the oldest.
  engine::Ref<engine::GameObject> _collectionFront;
  engine::DateTime _collectionSince;
  std::string _uClientName;
  int32_t _spinCounter = 0;
  int32_t _nch = 0;
  int32_t _nch1 = 0;
  std::array<int32_t, CompanyCount> _randoms{-1, -1, -1};
  float _timer = 0.0f;
  // The daily-date check: the key's text as last read, that date, and today.
  std::string _ticks;
  engine::DateTime _t;
  engine::DateTime _t1;
  // ChangeDaily [0] has been sent and its echo has not come yet.
  bool _dailyRearmSent = false;

  IUIManager* _ui = nullptr;
  IADManager* _ads = nullptr;
};

}  // namespace tolvex
