/*
 * Holds the current player record, the tournament, the ranks and the standings lists, and
 * announces their replacement through events. A record enters through SetPlayer, which rebuilds
 * its value members from its text twins before making it current. Named change actions enter
 * through ChangePlayerData: without a server they run on the record at once, with one they are
 * only queued, and PlayerDataWasSync runs them when they come back. Both ways end in the same
 * invoke and applied steps, so listeners hear of an action only after it has succeeded. An action
 * needs a record, so SetPlayer has to come before the first one.
 */
#include "player/PlayerManager.h"

#include <exception>
#include <random>
#include <stdexcept>
#include <utility>

#include "content/ContentTables.h"
#include "content/ItemTable.h"
#include "content/SpriteContainer.h"
#include "core/Main.h"
#include "player/ActionParam.h"
#include "core/GameSettings.h"
#include "core/MM.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "player/Parser.h"
#include "player/ParserError.h"
#include "core/IDataManager.h"
#include "core/IDebugManager.h"
#include "core/INetworkManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/ErrorReport.h"

namespace tolvex {

namespace {

using Enumerators::ApplicationState;
using Enumerators::ItemType;

// One draw from the data service's shared generator.
RandomDraw sharedDraw() {
  return [](int32_t minValue, int32_t maxExclusive) {
    // An empty or reversed range gives its lower bound and leaves the shared generator untouched.
    if (maxExclusive <= minValue) return minValue;
    // The distribution includes both ends, hence the minus one: a draw over (0, 4) yields 0, 1, 2
    // or 3.
    return std::uniform_int_distribution<int32_t>(minValue, maxExclusive - 1)(MM::DataManager().Random());
  };
}

// The value of a text twin, or the value member as delivered when the twin is missing. A failure names the twin.
template <class T>
T readTwin(const char* twinName, const std::optional<std::string>& twin, int level, const T& delivered) {
  // A missing twin is no error: the delivered value is copied, so installing it later leaves that
  // member as it was.
  if (!twin) return delivered;
  try {
    return Parser::DeParse<T>(*twin, level);
  } catch (const ParserError& e) {
    // The type stays ParserError and only the text grows, so a bad vials text reads "Vials: "
    // followed by the parser's own message.
    throw ParserError(std::string(twinName) + ": " + e.what());
  }
}

// The value members a record's texts rebuild, all read before any of them is installed.
struct TwinValues {
  // Members are initialised in the order they are declared here, whatever the constructor's list
  // says, so this order decides which of several bad texts is the one reported. Keep both orders
  // the same.
  uint64_t fc;
  uint64_t tolvexCash;
  uint32_t vials;
  uint64_t crown;
  uint64_t trillionairesCrown;
  uint64_t contestCash;
  uint32_t contestSpins;
  GlobalMessagePack globalMassagesPack;
  std::vector<Client> clients;
  std::vector<New> news;
  std::vector<Stock> stocks;
  std::vector<RealTimeStock> stocksRT;
  IFCPowerRank iFCPowerRank;
  std::vector<int32_t> wheelBonuses;
  std::vector<BonusWheel> bonusWheel;

  // In the order the server's record is read back.
  explicit TwinValues(const Player& p)
      : fc(readTwin("FC", p.FC, Parser::TopLevel, p.fc)),
        tolvexCash(readTwin("TolvexCash", p.TolvexCash, Parser::TopLevel, p.tolvexCash)),
        vials(readTwin("Vials", p.Vials, Parser::TopLevel, p.vials)),
        crown(readTwin("Crown", p.Crown, Parser::TopLevel, p.crown)),
        trillionairesCrown(
            readTwin("TrillionairesCrown", p.TrillionairesCrown, Parser::TopLevel, p.trillionairesCrown)),
        contestCash(readTwin("ContestCash", p.ContestCash, Parser::TopLevel, p.contestCash)),
        contestSpins(readTwin("ContestSpins", p.ContestSpins, Parser::TopLevel, p.contestSpins)),
        globalMassagesPack(
            readTwin("GlobalMassagesPack", p.GlobalMassagesPack, Player::TwinLevel, p.globalMassagesPack)),
        clients(readTwin("Clients", p.Clients, Player::TwinLevel, p.clients)),
        news(readTwin("News", p.News, Player::TwinLevel, p.news)),
        stocks(readTwin("Stocks", p.Stocks, Player::TwinLevel, p.stocks)),
        stocksRT(readTwin("StocksRT", p.StocksRT, Player::TwinLevel, p.stocksRT)),
        iFCPowerRank(readTwin("IFCPowerRank", p.IFCPowerRank, Player::TwinLevel, p.iFCPowerRank)),
        wheelBonuses(readTwin("WheelBonuses", p.WheelBonuses, Player::TwinLevel, p.wheelBonuses)),
        bonusWheel(readTwin("BonusWheel", p.BonusWheel, Player::TwinLevel, p.bonusWheel)) {}

  // Call this once per instance, because the pack and the lists are moved out. The text twins of
  // the record are left as they came.
  void InstallInto(Player& p) {
    p.fc = fc;
    p.tolvexCash = tolvexCash;
    p.vials = vials;
    p.crown = crown;
    p.trillionairesCrown = trillionairesCrown;
    p.contestCash = contestCash;
    p.contestSpins = contestSpins;
    p.globalMassagesPack = std::move(globalMassagesPack);
    p.clients = std::move(clients);
    p.news = std::move(news);
    p.stocks = std::move(stocks);
    p.stocksRT = std::move(stocksRT);
    p.iFCPowerRank = std::move(iFCPowerRank);
    p.wheelBonuses = std::move(wheelBonuses);
    p.bonusWheel = std::move(bonusWheel);
  }
};

// Stores a standings answer and passes it on as [top list, list around the player].
template <class Row>
void setStandings(std::optional<std::vector<Row>>& top, std::optional<std::vector<Row>>& my, std::vector<Row> topScores,
                  std::vector<Row> myScores, const engine::Event<const StandingsLists<Row>&>& event) {
  // Both lists are copied into the manager first, and the originals are then moved into the event.
  // A handler that reads the manager therefore already finds the new standings, and with no
  // handler the event's lists are not built at all.
  top = topScores;
  my = myScores;
  if (event.Empty()) return;
  event.Raise(StandingsLists<Row>{std::move(topScores), std::move(myScores)});
}

}  // namespace

PlayerManager::PlayerManager() { SetActionInvoker(nullptr); }

void PlayerManager::SetActionInvoker(ActionInvoker invoker, ActionKnown known) {
  // Each of the two hooks falls back on its own, so an invoker passed without a name check is
  // still guarded by the player's own list of actions.
  if (!invoker) invoker = [](tolvex::Player& player, const SyncData& data) { player.InvokeAction(data); };
  if (!known) known = &Player::HasChangeAction;
  _invoke = std::move(invoker);
  _known = std::move(known);
}

// A network set on this manager takes precedence over the shared one.
INetworkManager& PlayerManager::network() const { return _network ? *_network : MM::NetworkManager(); }

void PlayerManager::Init() {
  if (GameSettings::Current().isUseServer) {
    // With a server no record is made here; the manager waits for the content data and only then
    // starts networking. Until a record is installed, change actions throw.
    _subscriptions.Add(MM::DataManager().DataLoadedEvent(), engine::Delegate<>(this, &PlayerManager::OnDataLoaded));
    return;
  }
  // One reading of the clock serves both the default player and the sample tournament, so the two
  // start from the same moment.
  const engine::DateTime now = MM::TimerManager().ServerTime();
  SetPlayer(std::make_shared<tolvex::Player>(tolvex::Player::Default(now, sharedDraw())));
  SetTournament(std::make_shared<tolvex::Tournament>(tolvex::Tournament::Sample(now)));
}

void PlayerManager::OnDataLoaded() { network().RunNetworking(); }

void PlayerManager::Update() {
  if (!engine::Input::BackKeyDown()) return;
  const ApplicationState state = MM::StateManager().AppState();
  // The back key is ignored while the game is loading, and the question is also skipped when no
  // handler for it is set.
  if (state == ApplicationState::STATE_LOADING || state == ApplicationState::STATE_START_LOADING) return;
  if (_showAreYouSure) _showAreYouSure();
}

void PlayerManager::SetPlayer(std::shared_ptr<tolvex::Player> player) {
  if (!player) {
    ReportError("Set Player: there is no record to install");
    throw std::invalid_argument("Set Player: there is no record to install");
  }
  // Everything is read before anything is installed, so a block with one bad text changes neither the current
  // record nor the delivered one.
  std::optional<TwinValues> values;
  // Any failure while reading is reported and passed on to the caller, and the previous record
  // stays current.
  try {
    values.emplace(*player);
  } catch (const std::exception& e) {
    ReportError(std::string("Set Player: the record was refused: ") + e.what());
    throw;
  }
  // Whether a stock turns back at a price limit is drawn on each device; it never travels.
  const RandomDraw draw = sharedDraw();
  // The draw gives 0 to 3 and only 0 means false, so about three stocks in four get true. It is
  // made on the values still waiting to be installed, so it also covers stocks delivered without a
  // text twin.
  for (Stock& stock : values->stocks) stock.isChangePricemovementAtBorder = draw(0, 4) != 0;

  // The delivered object itself is filled in, not a copy, so its values must be in place before it
  // becomes current and before listeners receive it.
  values->InstallInto(*player);
  _player = std::move(player);
  _setPlayerEvent.Raise(_player);
}

void PlayerManager::SetTournament(std::shared_ptr<tolvex::Tournament> tournament) {
  // Unlike a player, a null tournament is accepted, and listeners are handed the null.
  _tournament = std::move(tournament);
  _setTournamentEvent.Raise(_tournament);
}

void PlayerManager::SetPlayerName(bool isSuccess, const std::string& newName) {
  // The event goes out on failure too, with the name unchanged, so whoever asked for the new name
  // learns the outcome.
  if (isSuccess && _player) _player->name = newName;
  _changePlayerNameEvent.Raise(isSuccess);
}

void PlayerManager::SetPlayerRank(int32_t newRank) {
  _rank = newRank;
  _changePlayerRankEvent.Raise(newRank);
}

void PlayerManager::SetMyStocksRank(int32_t newRank) {
  _myStocksRank = newRank;
  _changeMyStocksRankEvent.Raise(newRank);
}

void PlayerManager::SetStandings(std::vector<StandingsData> topScores, std::vector<StandingsData> myScores) {
  setStandings(_topScores, _myScores, std::move(topScores), std::move(myScores), _changeStandingsEvent);
}

void PlayerManager::SetLegends(std::vector<LegendsData> topScores, std::vector<LegendsData> myScores) {
  setStandings(_topScoresL, _myScoresL, std::move(topScores), std::move(myScores), _changeLegendsEvent);
}

void PlayerManager::SetPowerRanked(std::vector<IFCPowerRank> topScores, std::vector<IFCPowerRank> myScores) {
  setStandings(_topScoresPR, _myScoresPR, std::move(topScores), std::move(myScores), _changePowerRankedEvent);
}

void PlayerManager::SetTrillionaires(std::vector<TrillionairesData> topScores,
                                     std::vector<TrillionairesData> myScores) {
  setStandings(_topScoresT, _myScoresT, std::move(topScores), std::move(myScores), _changeTrillionairesEvent);
}

void PlayerManager::SetMyStocksStandings(std::vector<MyStocksStandingsData> topScores,
                                         std::vector<MyStocksStandingsData> myScores) {
  setStandings(_topScoresS, _myScoresS, std::move(topScores), std::move(myScores), _changeStocksStandingsEvent);
}

const Item* PlayerManager::NextItem() const {
  // Before the first record there is no next item, and callers get null.
  if (!_player) return nullptr;
  return ContentTables::Shared().itemTable.NextItem(_player->nextItemIndex);
}

IPlayerManager::HomeItems PlayerManager::GetHomeItems() const {
  HomeItems items;
  if (!_player) return items;
  const tolvex::Player& player = *_player;
  if (Main* main = Main::Instance(); main != nullptr && main->spritesContainer) {
    const SpriteContainer::HomeItems found = main->spritesContainer->GetHomeItems(
        player.ShoesLevel, player.CarLevel, player.WatchLevel, player.HouseLevel, player.GirlfriendLevel);
    // Slots are matched by position, and a kind without a picture row leaves its slot as
    // constructed.
    for (std::size_t i = 0; i < items.size(); ++i)
      if (found[i] != nullptr) items[i] = *found[i];
    return items;
  }
  // Without the picture lookups (a scene without them, a bare service) the rows come as they stand.
  const std::pair<ItemType, int32_t> owned[] = {
      {ItemType::SHOES, player.ShoesLevel},
      {ItemType::CAR, player.CarLevel},
      {ItemType::WATCH, player.WatchLevel},
      {ItemType::HOUSE, player.HouseLevel},
      {ItemType::GIRLFRIEND, player.GirlfriendLevel},
  };
  const ItemTable& table = ContentTables::Shared().itemTable;
  // The position in the owned list decides the slot, so its order has to match the order in which
  // the sprite container returns its rows. A level the table has no row for leaves its slot
  // untouched.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (const Item* item = table.ItemOf(owned[i].first, owned[i].second)) items[i] = *item;
  return items;
}

std::shared_ptr<tolvex::Player> PlayerManager::currentPlayer(const std::string& action) const {
  // Returns a shared owner, not a reference, so the record outlives a replacement made while an
  // action is running.
  if (_player) return _player;
  const std::string message = "Change Player Data. Action: " + action + " failed: there is no player yet";
  ReportError(message);
  throw std::logic_error(message);
}

void PlayerManager::invoke(tolvex::Player& player, const SyncData& data) {
  try {
    _invoke(player, data);
  } catch (const std::exception& e) {
    ReportError("Change Player Data. Action: " + data.actionToInvoke + " failed: " + e.what());
    // Rethrown so that the caller decides: ChangePlayerData lets the failure out, while
    // PlayerDataWasSync swallows it.
    throw;
  }
}

void PlayerManager::applied(const std::string& action) {
  IDebugManager& debug = MM::DebugManager();
  // The message is put together only when debugging is on.
  if (debug.IsOn()) debug.Log("Change Player Data. Action: " + action + " Success");
  _syncPlayerDataEvent.Raise(action);
}

static_assert(IPlayerManager::ItemKindCount == ItemTable::KindCount);

void IPlayerManager::ChangePlayerData(const std::string& playerAction, std::initializer_list<ActionParam> param) {
  // Turns the typed values into texts and hands them to the overload for texts, so both forms pass
  // the same checks.
  ChangePlayerData(playerAction, ActionParam::Texts(param));
}

std::shared_ptr<tolvex::Player> PlayerManager::admit(const std::string& action) const {
  IDebugManager& debug = MM::DebugManager();
  if (debug.IsOn()) debug.Log("Change Player Data. Action: " + action);
  // Checked before anything is queued: the server would only refuse the name later, after the record here has
  // moved on without it.
  if (!_known(action)) {
    const std::string error = "The player has no change action " + action;
    ReportError("Change Player Data. Action: " + action + " failed: " + error);
    throw std::invalid_argument(error);
  }
  // A record is required even when the action is only going to be queued for the server.
  return currentPlayer(action);
}

void PlayerManager::ChangePlayerData(const std::string& playerAction, ActionTexts param) {
  // Held here, so that an action that installs another record still runs to its end on this one.
  const std::shared_ptr<tolvex::Player> player = admit(playerAction);
  SyncData data{playerAction, std::move(param)};
  if (GameSettings::Current().isUseServer) {
    // The record stays unchanged and no sync event is raised at this point; both follow in
    // PlayerDataWasSync.
    network().AddDataToSync(std::move(data));
    return;
  }
  // A failing action leaves through the exception, so applied is not reached and no sync event
  // goes out.
  invoke(*player, data);
  applied(playerAction);
}

void PlayerManager::ChangePlayerData(const SyncData& action) {
  const std::shared_ptr<tolvex::Player> player = admit(action.actionToInvoke);
  if (GameSettings::Current().isUseServer) {
    // The caller keeps its own action, so the queue receives a copy.
    network().AddDataToSync(SyncData(action));
    return;
  }
  invoke(*player, action);
  applied(action.actionToInvoke);
}

void PlayerManager::PlayerDataWasSync(const SyncData& syncData) {
  const std::string action = syncData.actionToInvoke;
  // A failed action is logged and skipped, not passed on: the handler of the echo would stop there and drop the
  // actions after it, which the server has applied all the same. What the failed action changed before it failed
  // stays.
  try {
    // This lookup sits inside the try, so an action that arrives before any record is reported and
    // skipped like a failed one. The name is not checked against the known actions here; it goes
    // straight to the invoker.
    const std::shared_ptr<tolvex::Player> player = currentPlayer(action);
    invoke(*player, syncData);
  } catch (const std::exception&) {
    return;
  }
  // Kept outside the try, so an exception thrown by a listener of the sync event is not mistaken
  // for a failed action and reaches the caller.
  applied(action);
}

}  // namespace tolvex
