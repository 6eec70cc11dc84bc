#pragma once

#include <functional>

#include "content/Item.h"
#include "core/IPlayerManager.h"
#include "core/INetworkManager.h"
#include "core/IService.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "player/IFCPowerRank.h"
#include "player/LegendsData.h"
#include "player/MyStocksStandingsData.h"
#include "player/Player.h"
#include "player/StandingsData.h"
#include "player/Tournament.h"
#include "player/TrillionairesData.h"
#include "core/Subscriptions.h"

namespace tolvex {

// The player service: the single owner of the current record and contest, and the door through which every
// change of the record passes.
class PlayerManager : public IPlayerManager, public IService {
 public:
  // How the door runs a change action on a record.
  using ActionInvoker = std::function<void(tolvex::Player&, const SyncData&)>;
  // Whether a name is one the invoker can run.
  using ActionKnown = std::function<bool(const std::string&)>;

  PlayerManager();

  engine::Event<const std::shared_ptr<tolvex::Player>&>& SetPlayerEvent() override { return _setPlayerEvent; }
  engine::Event<const std::shared_ptr<tolvex::Tournament>&>& SetTournamentEvent() override {
    return _setTournamentEvent;
  }
  engine::Event<const std::string&>& SyncPlayerDataEvent() override { return _syncPlayerDataEvent; }
  engine::Event<bool>& ChangePlayerNameEvent() override { return _changePlayerNameEvent; }
  engine::Event<int32_t>& ChangePlayerRankEvent() override { return _changePlayerRankEvent; }
  engine::Event<int32_t>& ChangeMyStocksRankEvent() override { return _changeMyStocksRankEvent; }
  engine::Event<const StandingsLists<StandingsData>&>& ChangeStandingsEvent() override { return _changeStandingsEvent; }
  engine::Event<const StandingsLists<LegendsData>&>& ChangeLegendsEvent() override { return _changeLegendsEvent; }
  engine::Event<const StandingsLists<IFCPowerRank>&>& ChangePowerRankedEvent() override {
    return _changePowerRankedEvent;
  }
  engine::Event<const StandingsLists<TrillionairesData>&>& ChangeTrillionairesEvent() override {
    return _changeTrillionairesEvent;
  }
  engine::Event<const StandingsLists<MyStocksStandingsData>&>& ChangeStocksStandingsEvent() override {
    return _changeStocksStandingsEvent;
  }

  std::shared_ptr<tolvex::Player> Player() const override { return _player; }
  std::shared_ptr<tolvex::Tournament> Tournament() const override { return _tournament; }
  int32_t Rank() const override { return _rank; }
  int32_t MyStocksRank() const override { return _myStocksRank; }
  const std::optional<std::vector<StandingsData>>& MyScores() const override { return _myScores; }
  const std::optional<std::vector<StandingsData>>& TopScores() const override { return _topScores; }
  const std::optional<std::vector<MyStocksStandingsData>>& MyScoresS() const override { return _myScoresS; }
  const std::optional<std::vector<MyStocksStandingsData>>& TopScoresS() const override { return _topScoresS; }
  const std::optional<std::vector<TrillionairesData>>& MyScoresT() const override { return _myScoresT; }
  const std::optional<std::vector<TrillionairesData>>& TopScoresT() const override { return _topScoresT; }
  const std::optional<std::vector<IFCPowerRank>>& MyScoresPR() const { return _myScoresPR; }
  const std::optional<std::vector<IFCPowerRank>>& TopScoresPR() const { return _topScoresPR; }
  const std::optional<std::vector<LegendsData>>& MyScoresL() const { return _myScoresL; }
  const std::optional<std::vector<LegendsData>>& TopScoresL() const { return _topScoresL; }
  bool CanBuyNewItem() const override { return _canBuyNewItem; }
  void CanBuyNewItem(bool value) override { _canBuyNewItem = value; }
  const Item* NextItem() const override;
  HomeItems GetHomeItems() const override;
  bool IsIAPWasShown() const override { return _isIAPWasShown; }
  void IsIAPWasShown(bool value) override { _isIAPWasShown = value; }
  bool IsDiscordWasShown() const override { return _isDiscordWasShown; }
  void IsDiscordWasShown(bool value) override { _isDiscordWasShown = value; }
  bool IsAnotherGameDownloadWasShown() const override { return _isAnotherGameDownloadWasShown; }
  void IsAnotherGameDownloadWasShown(bool value) override { _isAnotherGameDownloadWasShown = value; }
  bool IsCheckDaily() const override { return _isCheckDaily; }
  void IsCheckDaily(bool value) override { _isCheckDaily = value; }

  void SetPlayer(std::shared_ptr<tolvex::Player> player) override;
  void SetTournament(std::shared_ptr<tolvex::Tournament> tournament) override;
  void SetPlayerName(bool isSuccess, const std::string& newName) override;
  void SetPlayerRank(int32_t newRank) override;
  void SetMyStocksRank(int32_t newRank) override;
  void SetStandings(std::vector<StandingsData> topScores, std::vector<StandingsData> myScores) override;
  void SetLegends(std::vector<LegendsData> topScores, std::vector<LegendsData> myScores) override;
  void SetPowerRanked(std::vector<IFCPowerRank> topScores, std::vector<IFCPowerRank> myScores) override;
  void SetTrillionaires(std::vector<TrillionairesData> topScores, std::vector<TrillionairesData> myScores) override;
  void SetMyStocksStandings(std::vector<MyStocksStandingsData> topScores,
                            std::vector<MyStocksStandingsData> myScores) override;

  using IPlayerManager::ChangePlayerData;
  void ChangePlayerData(const std::string& playerAction, ActionTexts param) override;
  void ChangePlayerData(const SyncData& action) override;
  void PlayerDataWasSync(const SyncData& syncData) override;

  // With a server, starts the server link once the save file has been read; offline, installs the default player
  // and the sample contest.
  void Init() override;
  // The back key outside the loading screens asks for the are-you-sure popup.
  void Update() override;

  // The outside ends of the door, replaceable in tests: how an action runs on a record (the record's own
  // InvokeAction by default) and which names it knows (the record's change actions by default), the network service that takes actions for the server (none: the registered one),
  // and what asks for the are-you-sure popup (nothing until the UI service can show popups).
  void SetActionInvoker(ActionInvoker invoker, ActionKnown known = nullptr);
  void SetNetworkManager(INetworkManager* network) { _network = network; }
  void SetAreYouSurePopup(std::function<void()> show) { _showAreYouSure = std::move(show); }

 private:
  INetworkManager& network() const;
  void OnDataLoaded();
  // The current record, or a logged std::logic_error naming the action.
  std::shared_ptr<tolvex::Player> currentPlayer(const std::string& action) const;
  // Logs an asked-for action and returns the record it changes; std::invalid_argument for a name the invoker
  // does not know.
  std::shared_ptr<tolvex::Player> admit(const std::string& action) const;
  // Runs a change action on the record; a failure is logged and passed on.
  void invoke(tolvex::Player& player, const SyncData& data);
  // Logs an applied action and tells the listeners.
  void applied(const std::string& action);

  engine::Event<const std::shared_ptr<tolvex::Player>&> _setPlayerEvent;
  engine::Event<const std::shared_ptr<tolvex::Tournament>&> _setTournamentEvent;
  engine::Event<const std::string&> _syncPlayerDataEvent;
  engine::Event<bool> _changePlayerNameEvent;
  engine::Event<int32_t> _changePlayerRankEvent;
  engine::Event<int32_t> _changeMyStocksRankEvent;
  engine::Event<const StandingsLists<StandingsData>&> _changeStandingsEvent;
  engine::Event<const StandingsLists<LegendsData>&> _changeLegendsEvent;
  engine::Event<const StandingsLists<IFCPowerRank>&> _changePowerRankedEvent;
  engine::Event<const StandingsLists<TrillionairesData>&> _changeTrillionairesEvent;
  engine::Event<const StandingsLists<MyStocksStandingsData>&> _changeStocksStandingsEvent;

  std::shared_ptr<tolvex::Player> _player;
  std::shared_ptr<tolvex::Tournament> _tournament;
  int32_t _rank = 0;
  int32_t _myStocksRank = 0;
  std::optional<std::vector<StandingsData>> _topScores;
  std::optional<std::vector<StandingsData>> _myScores;
  std::optional<std::vector<IFCPowerRank>> _topScoresPR;
  std::optional<std::vector<IFCPowerRank>> _myScoresPR;
  std::optional<std::vector<LegendsData>> _topScoresL;
  std::optional<std::vector<LegendsData>> _myScoresL;
  std::optional<std::vector<TrillionairesData>> _topScoresT;
  std::optional<std::vector<TrillionairesData>> _myScoresT;
  std::optional<std::vector<MyStocksStandingsData>> _topScoresS;
  std::optional<std::vector<MyStocksStandingsData>> _myScoresS;
  bool _canBuyNewItem = false;
  bool _isIAPWasShown = false;
  bool _isDiscordWasShown = false;
  bool _isAnotherGameDownloadWasShown = false;
  bool _isCheckDaily = false;

  ActionInvoker _invoke;
  ActionKnown _known;
  Subscriptions _subscriptions;
  INetworkManager* _network = nullptr;
  std::function<void()> _showAreYouSure = [] {
    MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_ARE_YOU_SURE);
  };
};

}  // namespace tolvex
