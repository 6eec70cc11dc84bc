#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SyncData.h"
#include "engine/Delegate.h"
#include "engine/Event.h"

namespace tolvex {

class ActionParam;
class IFCPowerRank;
class Item;
class LegendsData;
class MyStocksStandingsData;
class Player;
class StandingsData;
class Tournament;
class TrillionairesData;

// Listener types of the player service's events: the record or contest just installed, the name of the change
// action just applied, a changed value (the name change's success, a rank), and a standings answer as the new
// two-element list [top list, list around the player].
using SetPlayerHandler = engine::Delegate<const std::shared_ptr<Player>&>;
using SetTournamentHandler = engine::Delegate<const std::shared_ptr<Tournament>&>;
using ChangedMethod = engine::Delegate<const std::string&>;
template <class T>
using ChangeData = engine::Delegate<T>;
template <class Row>
using StandingsLists = std::vector<std::vector<Row>>;
template <class Row>
using ChangeListData = engine::Delegate<const StandingsLists<Row>&>;

// The owner of the current player record and contest, the keeper of the ranks and standings the server sends, and
// the one door through which the player changes.
class IPlayerManager {
 public:
  // The five vanity kinds in the order of the home screen: shoes, car, watch, house, girlfriend.
  // The five vanity kinds; the item table has the same count.
  static constexpr std::size_t ItemKindCount = 5;
  using HomeItems = std::array<std::optional<Item>, ItemKindCount>;
  // The parameters of a change action as texts, or none.
  using ActionTexts = std::optional<std::vector<std::string>>;

  virtual ~IPlayerManager() = default;

  virtual engine::Event<const std::shared_ptr<tolvex::Player>&>& SetPlayerEvent() = 0;
  virtual engine::Event<const std::shared_ptr<tolvex::Tournament>&>& SetTournamentEvent() = 0;
  virtual engine::Event<const std::string&>& SyncPlayerDataEvent() = 0;
  // Whether the name change succeeded.
  virtual engine::Event<bool>& ChangePlayerNameEvent() = 0;
  virtual engine::Event<int32_t>& ChangePlayerRankEvent() = 0;
  virtual engine::Event<int32_t>& ChangeMyStocksRankEvent() = 0;
  virtual engine::Event<const StandingsLists<StandingsData>&>& ChangeStandingsEvent() = 0;
  virtual engine::Event<const StandingsLists<LegendsData>&>& ChangeLegendsEvent() = 0;
  virtual engine::Event<const StandingsLists<IFCPowerRank>&>& ChangePowerRankedEvent() = 0;
  virtual engine::Event<const StandingsLists<TrillionairesData>&>& ChangeTrillionairesEvent() = 0;
  virtual engine::Event<const StandingsLists<MyStocksStandingsData>&>& ChangeStocksStandingsEvent() = 0;

  // The current record; none until the first one is installed.
  virtual std::shared_ptr<tolvex::Player> Player() const = 0;
  virtual std::shared_ptr<tolvex::Tournament> Tournament() const = 0;
  // The contest rank and the my-stocks rank as the server last sent them; 0 at start.
  virtual int32_t Rank() const = 0;
  virtual int32_t MyStocksRank() const = 0;
  // The standings lists as the server last sent them; none at start.
  virtual const std::optional<std::vector<StandingsData>>& MyScores() const = 0;
  virtual const std::optional<std::vector<StandingsData>>& TopScores() const = 0;
  virtual const std::optional<std::vector<MyStocksStandingsData>>& MyScoresS() const = 0;
  virtual const std::optional<std::vector<MyStocksStandingsData>>& TopScoresS() const = 0;
  virtual const std::optional<std::vector<TrillionairesData>>& MyScoresT() const = 0;
  virtual const std::optional<std::vector<TrillionairesData>>& TopScoresT() const = 0;
  // The player can afford the next vanity item.
  virtual bool CanBuyNewItem() const = 0;
  virtual void CanBuyNewItem(bool value) = 0;
  // The next vanity item to buy; none once every one is bought, or without a record.
  virtual const Item* NextItem() const = 0;
  // The owned item of each vanity kind at the record's level; none for a level past the kind's last item.
  virtual HomeItems GetHomeItems() const = 0;
  // Once-per-run marks: the store offer, the community and the other-game invitations were shown, the daily
  // bonus was checked.
  virtual bool IsIAPWasShown() const = 0;
  virtual void IsIAPWasShown(bool value) = 0;
  virtual bool IsDiscordWasShown() const = 0;
  virtual void IsDiscordWasShown(bool value) = 0;
  virtual bool IsAnotherGameDownloadWasShown() const = 0;
  virtual void IsAnotherGameDownloadWasShown(bool value) = 0;
  virtual bool IsCheckDaily() const = 0;
  virtual void IsCheckDaily(bool value) = 0;

  // Installs a record read from the server (or the offline default player): rebuilds its values from their texts
  // and raises SetPlayerEvent. A record whose texts cannot all be read is refused whole with a ParserError; the
  // current record and the delivered one stay as they were.
  virtual void SetPlayer(std::shared_ptr<tolvex::Player> player) = 0;
  virtual void SetTournament(std::shared_ptr<tolvex::Tournament> tournament) = 0;
  // Renames the record only when isSuccess; raises ChangePlayerNameEvent either way.
  virtual void SetPlayerName(bool isSuccess, const std::string& newName) = 0;
  virtual void SetPlayerRank(int32_t newRank) = 0;
  virtual void SetMyStocksRank(int32_t newRank) = 0;
  virtual void SetStandings(std::vector<StandingsData> topScores, std::vector<StandingsData> myScores) = 0;
  virtual void SetLegends(std::vector<LegendsData> topScores, std::vector<LegendsData> myScores) = 0;
  virtual void SetPowerRanked(std::vector<IFCPowerRank> topScores, std::vector<IFCPowerRank> myScores) = 0;
  virtual void SetTrillionaires(std::vector<TrillionairesData> topScores, std::vector<TrillionairesData> myScores) = 0;
  virtual void SetMyStocksStandings(std::vector<MyStocksStandingsData> topScores,
                                    std::vector<MyStocksStandingsData> myScores) = 0;

  // Asks for the change action `playerAction` with its parameters, already texts (or none): with a server it is
  // queued for the server and applied on its echo; offline it is applied at once, and a failing action reaches
  // the caller.
  virtual void ChangePlayerData(const std::string& playerAction, ActionTexts param) = 0;
  // The same with the parameters as values, each written as its text: ChangePlayerData("ChangeFC", {amount, true}).
  // A list that is one parameter goes in braces too: {names}, where a bare vector of texts would be the texts of
  // several parameters.
  void ChangePlayerData(const std::string& playerAction, std::initializer_list<ActionParam> param);
  // The same for an action whose name and texts the caller keeps, to fill them again for its next one: offline
  // the action is applied from them as they stand, with a server a copy is queued.
  virtual void ChangePlayerData(const SyncData& action) = 0;
  // Applies one action of the server's echo. An action that fails is logged and skipped, so that the actions
  // after it in the same echo still apply.
  virtual void PlayerDataWasSync(const SyncData& syncData) = 0;
};

}  // namespace tolvex
