#include "trading/StockMarketManager.h"

#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "content/ContentTables.h"
#include "core/ErrorReport.h"
#include "core/IDataManager.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "engine/GameObject.h"
#include "player/ActionParam.h"
#include "player/ClampedCast.h"
#include "player/Parser.h"

namespace tolvex {

namespace {

using Enumerators::ApplicationState;
using Enumerators::UIElementEnum;

const MarketTables& market() { return ContentTables::Shared().marketTables; }

int32_t draw(int32_t minValue, int32_t maxExclusive) { return MM::DataManager().Random().Next(minValue, maxExclusive); }

// Offline an action applies inside the call and a refused one fails there; the loops and the clock tick must go on.
template <class Ask>
bool guarded(const std::string& action, Ask ask) {
  try {
    ask(MM::PlayerManager());
    return true;
  } catch (const std::exception& e) {
    ReportError("Stock market: " + action + " failed: " + e.what());
    return false;
  }
}

bool send(const std::string& action, IPlayerManager::ActionTexts param) {
  return guarded(action, [&](IPlayerManager& players) { players.ChangePlayerData(action, std::move(param)); });
}

// Writes the values over the texts of a kept action, each as its parameter text, and asks for it: a proposal of the
// loops reuses the storage of the one before.
template <class... V>
bool sendAgain(SyncData& action, const V&... values) {
  if (!action.actionParams) action.actionParams.emplace();
  std::vector<std::string>& texts = *action.actionParams;
  texts.resize(sizeof...(V));
  std::size_t position = 0;
  (Parser::ParseInto(texts[position++], values), ...);
  return guarded(action.actionToInvoke, [&](IPlayerManager& players) { players.ChangePlayerData(action); });
}

// A money amount of the market: the single-precision product cut toward zero, held within the unsigned range.
uint64_t moneyOf(float price, uint64_t count) {
  return ClampedCast::TowardZero<uint64_t>(static_cast<double>(price * static_cast<float>(count)));
}

// The state's page on which the halted-trading notice may show, and its root object's name.
struct HaltPage {
  ApplicationState state;
  UIElementEnum key;
  std::string_view root;
};
constexpr HaltPage kHaltPages[] = {
    {ApplicationState::STATE_MAIN_MENU, UIElementEnum::PAGE_MAIN_MENU, "MainMenuPage"},
    {ApplicationState::STATE_MESSAGE, UIElementEnum::PAGE_MESSAGES, "MessagesPage"},
    {ApplicationState::STATE_TRADE_WHEEL, UIElementEnum::PAGE_TRADE_WHEEL, "TradeWheelPage"},
    {ApplicationState::STATE_PERSONAL_TRADE, UIElementEnum::PAGE_PERSONAL_TRADE, "PersonalTradePage"},
};

// Whether the current state's page is one of the notice's pages, registered, and up on the screen.
bool haltPageIsUp() {
  const ApplicationState state = MM::StateManager().AppState();
  for (const HaltPage& page : kHaltPages) {
    if (page.state != state) continue;
    if (!MM::UIManager().GetElement(page.key)) return false;
    const engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    const engine::GameObject* root = canvas ? canvas->FindChild(UILookup::LowerCase(page.root)) : nullptr;
    return root != nullptr && root->ActiveInHierarchy();
  }
  return false;
}

}  // namespace

void StockMarketManager::Init() {
  IPlayerManager& players = MM::PlayerManager();
  _subscriptions.Add(players.SetPlayerEvent(), SetPlayerHandler(this, &StockMarketManager::OnChangePlayerDataEvent));
  _subscriptions.Add(players.SyncPlayerDataEvent(), ChangedMethod(this, &StockMarketManager::OnSyncPlayerDataEvent));
  _subscriptions.Add(MM::TimerManager().ServerTimeUpdate(),
                     DateTimeUpdate(this, &StockMarketManager::OnServerTimeUpdate));
}

bool StockMarketManager::mayTrade(const Player& player) const {
  return MM::NetworkManager().IsCanPlay() && player.isCanTrade && !_halt.InFlight();
}

void StockMarketManager::CalcStocks() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (!player || _halt.InFlight() || !player->isCanTrade) return;
  uint64_t amount = 0;
  uint64_t average = 0;
  float difference = 0.0f;
  for (const Stock& stock : player->stocks) {
    if (stock.sharesCount == 0) continue;
    amount = Player::CheckOnMinMax(amount, true, moneyOf(stock.sharesPrice, stock.sharesCount));
    average = Player::CheckOnMinMax(average, true, moneyOf(stock.sharesAVG, stock.sharesCount));
    difference += (stock.sharesPrice - stock.sharesAVG) * static_cast<float>(stock.sharesCount);
  }
  _currentStocksAmount = amount;
  _stocksAVG = average;
  _currentStockDifference = difference;
}

void StockMarketManager::InvokeChangeStocks() {
  if (!_halt.InFlight()) _changeStocks.Raise();
}

// ---- installation and echoes -----------------------------------------------------------------

void StockMarketManager::OnChangePlayerDataEvent(const std::shared_ptr<Player>& player) {
  _isNewsProcessing = false;
  if (player)
    for (Stock& stock : player->stocks) stock.IsProcessing = false;
  // A new record is the server's word on the halt and the crown: whatever was still awaited is settled by it.
  _halt.Arrived();
  _crown.Arrived();
  _crownCollected = false;

  ITimerManager& timers = MM::TimerManager();
  const OnTimerHandler stocks(this, &StockMarketManager::TimerUpdateStocks);
  const OnTimerHandler news(this, &StockMarketManager::TimerUpdateNews);
  timers.StopTimer(stocks);
  timers.AddTimer(stocks, {}, 1.0f, true, true, 0);
  timers.StopTimer(news);
  timers.AddTimer(news, {}, 1.0f, true, true, 0);
}

void StockMarketManager::OnSyncPlayerDataEvent(const std::string& action) {
  if (action == "StockStep" || action == "ChangeStock" || action == "AddCrown") {
    if (action == "AddCrown") _crown.Arrived();
    CalcStocks();
    _changeStocks.Raise();
  } else if (action == "AddNew") {
    _changeNews.Raise();
    _isNewsProcessing = false;
  } else if (action == "SetIsCanTradeState") {
    _halt.Arrived();
    CheckAndShowHaltedTrading();
  }
}

// ---- price loop ------------------------------------------------------------------------------

void StockMarketManager::Advance(Stock& stock) {
  const MarketTables& limits = market();
  stock.nextStepTime = stock.nextStepTime + limits.stockStep;
  const bool atLow = stock.sharesPrice <= static_cast<float>(limits.minStockPrice) && stock.stepPriceValue < 0.0f;
  const bool atHigh = stock.sharesPrice >= static_cast<float>(limits.maxStockPrice) && stock.stepPriceValue > 0.0f;
  if (atLow || atHigh) stock.stepPriceValue = stock.isChangePricemovementAtBorder ? -stock.stepPriceValue : 0.0f;
  stock.sharesPrice += stock.stepPriceValue;
}

void StockMarketManager::StockStep(Player& player, std::size_t stockNum) {
  Stock& stock = player.stocks.at(stockNum);
  if (!(stock.nextStepTime > stock.nextChangeTime)) {
    stock.IsProcessing = false;
    Advance(stock);
    return;
  }
  // The movement has run out: a proposed one is awaited unmoved, else the next one is proposed.
  if (stock.IsProcessing) return;
  stock.IsProcessing = true;
  Advance(stock);
  const MarketTables& limits = market();
  const int32_t minutes = draw(limits.minStockMinutes, limits.maxStockMinutes + 1);
  const int32_t percent = draw(limits.minStockPercents, limits.maxStockPercents + 1);
  const int32_t direction = draw(0, 2);
  // The stock goes as it stands now: the server's echo (or, offline, the action at once) replaces the one here.
  sendAgain(_stepAction, stock, static_cast<int32_t>(stockNum), minutes, percent, direction);
}

void StockMarketManager::TimerUpdateStocks(const TimerParameters&) {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (!player || !mayTrade(*player)) return;
  const engine::DateTime now = MM::TimerManager().ServerTime();
  bool changed = false;
  // By index: an applied proposal replaces the stock object, and offline it is applied inside the step.
  for (std::size_t i = 0; i < player->stocks.size(); ++i) {
    if (!(now > player->stocks[i].nextStepTime)) continue;
    try {
      StockStep(*player, i);
    } catch (const std::exception& e) {
      ReportError(std::string("Stock market: the step of stock ") + std::to_string(i) + " failed: " + e.what());
    }
    changed = true;
  }
  if (!changed) return;
  CalcStocks();
  _changeStocks.Raise();
}

// ---- news loop -------------------------------------------------------------------------------

void StockMarketManager::TimerUpdateNews(const TimerParameters&) {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (!player || !mayTrade(*player) || player->news.empty() || player->stocks.empty()) return;
  if (!(MM::TimerManager().ServerTime() > player->news.back().appearTime) || _isNewsProcessing) return;
  _isNewsProcessing = true;

  const MarketTables& limits = market();
  const int32_t minutes = draw(5, 21);
  const int32_t percent = draw(5, 91);
  const int32_t stock = draw(0, static_cast<int32_t>(player->stocks.size()));
  bool good = draw(0, 2) == 1;
  const float price = player->stocks[static_cast<std::size_t>(stock)].sharesPrice;
  if (price < static_cast<float>(limits.minStockPrice + 5)) good = true;
  if (price > static_cast<float>(limits.maxStockPrice - 5)) good = false;
  const auto& headlines = good ? limits.goodNewsHeadLine : limits.badNewsHeadLine;
  const int32_t text = draw(0, static_cast<int32_t>(headlines.size()));
  sendAgain(_newsAction, minutes, percent, stock, good ? 1 : 0, text);
}

// ---- game clock ------------------------------------------------------------------------------

void StockMarketManager::OnServerTimeUpdate(engine::DateTime) {
  INetworkManager& network = MM::NetworkManager();
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (!network.IsCanPlay() || !player) return;
  try {
    const bool connected = network.IsConnected();
    // An echo awaited too long counts as lost: the halt is tested again below, the crown asked for again.
    if (_halt.Overdue(connected)) _halt.Arrived();
    if (_crown.Overdue(connected)) {
      if (player->isCanTrade)
        _crown.Arrived();
      else
        sendCrown(*player);
    }

    CalcStocks();
    checkHalt(*player);
    checkNextItem(*player);
    CheckAndShowHaltedTrading();
  } catch (const std::exception& e) {
    ReportError(std::string("Stock market: the clock tick failed: ") + e.what());
  }
}

void StockMarketManager::checkHalt(Player& player) {
  if (!player.isCanTrade || _halt.InFlight()) return;
  const uint64_t fortune = Player::CheckOnMinMax(player.tolvexCash, true, _currentStocksAmount);
  if (fortune < market().haltedTradingValue) return;
  sendHalt(player);
}

void StockMarketManager::sendHalt(const Player& player) {
  // Marked before sending: offline the echo comes back inside the call.
  _halt.Sent();
  send("SetIsCanTradeState", std::vector<std::string>{ActionParam(false).Text(),
                                                      Parser::Parse(player.stocks, Player::TwinLevel)});
}

void StockMarketManager::sendCrown(const Player& player) {
  _catchCrown = player.crown;
  _crownCollected = true;
  _crown.Sent();
  send("AddCrown", std::nullopt);
}

void StockMarketManager::checkNextItem(const Player& player) {
  IPlayerManager& players = MM::PlayerManager();
  const Item* next = players.NextItem();
  if (next == nullptr) {
    if (players.CanBuyNewItem()) players.CanBuyNewItem(false);
    return;
  }
  const uint64_t price = next->price > 0 ? static_cast<uint64_t>(next->price) : 0;
  if (player.tolvexCash < price) {
    if (players.CanBuyNewItem()) players.CanBuyNewItem(false);
  } else if (!players.CanBuyNewItem()) {
    players.CanBuyNewItem(true);
    _canBuyNewItemEvent.Raise();
  }
}

void StockMarketManager::CheckAndShowHaltedTrading() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (!MM::NetworkManager().IsCanPlay() || !player) return;
  // The notice is owed once per halt: once its crown has been asked for, later ticks of the same halt wait for the
  // crown's echo instead of asking again.
  if (player->isCanTrade)
    _crownCollected = false;
  else if (!_crownCollected)
    _needToShow = true;
  if (!_needToShow || !haltPageIsUp()) return;

  if (!player->isCanTrade && !_crownCollected) sendCrown(*player);
  IUIManager& ui = MM::UIManager();
  if (MM::StateManager().AppState() == ApplicationState::STATE_PERSONAL_TRADE) {
    for (UIElementEnum popup :
         {UIElementEnum::POPUP_PERSONAL_TRADE_CONFIRM, UIElementEnum::POPUP_PERSONAL_TRADE_NEXT_BUY_SELL,
          UIElementEnum::POPUP_PERSONAL_TRADE_BUY, UIElementEnum::POPUP_PERSONAL_TRADE_SELL,
          UIElementEnum::POPUP_PERSONAL_TRADE_BUY_SELL})
      ui.HidePopup(popup);
  }
  ui.ShowPopup(UIElementEnum::POPUP_HALTED_TRADING);
}

}  // namespace tolvex
