/*
 * Drives the page where the player trades stocks: totals, a gain graph, news rows, stock tiles, a
 * blinking banner and the offer of the next item. Init binds the widgets, builds rows and tiles
 * and draws once. Show subscribes to the market and player events and starts the timers; from then
 * on stock changes redraw the totals through SetData and MakeGraph, and news changes refill the
 * rows and open the latest story. Hide ends the subscriptions and the arrow and banner timers, and
 * Dispose also stops the rows, tiles and bottom scroll.
 */
#include "trading/PersonalTradePage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Item.h"
#include "content/SpriteContainer.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/Main.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Button.h"
#include "player/Player.h"
#include "player/IStockMarketManager.h"
#include "trading/StockTexts.h"
#include "trading/WeakTap.h"
#include "wheel/NiceInvestingPopUp.h"

namespace tolvex {

using Enumerators::UIElementEnum;

namespace {

// Calls SetActive just on a change, which matters for callers on a repeating timer such as the
// news arrows.
void setShown(engine::GameObject* object, bool shown) {
  if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}

void setShown(const engine::Component* widget, bool shown) {
  if (widget != nullptr) setShown(&widget->gameObject(), shown);
}

SpriteContainer* sprites() {
  Main* main = Main::Instance();
  return main != nullptr ? main->spritesContainer.Get() : nullptr;
}

void moveVertically(engine::GameObject* object, float y) {
  if (object != nullptr) object->transform().anchoredPosition.y = y;
}

}  // namespace

// Picks the index of the Goldie sprite from the relative gain j. The bounds overlap and the first
// match wins: 0.5 gives 2, 0.25 gives 1, -0.25 and -0.5 both give 3. A j outside -1 to 1 gives -1,
// on which MakeGraph keeps the present sprite and hat position.
int PersonalTradePage::GoldieFor(float j) {
  if (j >= 0.5f && j <= 1.0f) return 2;
  if (j >= 0.25f && j <= 0.5f) return 1;
  if (j > -0.25f && j < 0.25f) return 0;
  if (j >= -0.5f && j <= -0.25f) return 3;
  if (j >= -1.0f && j <= -0.5f) return 4;
  return -1;
}

// Both limits belong to the outer states: 0.35 gives 2 and -0.5 gives 0, with 1 for the range
// between.
int PersonalTradePage::GraphStateFor(float j) {
  if (j >= 0.35f) return 2;
  if (j <= -0.5f) return 0;
  return 1;
}

// Ten shares at a price of 15 with an average of 12 show a gain of 30. With no player, or a cached
// number outside the stocks, the gain shown is 0.
void PersonalTradePage::SetTotalGainLoss(engine::Text& text) {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  const int32_t num = MM::StockMarketManager().CachBuySellStockNum();
  float gain = 0.0f;
  if (player && num >= 0 && static_cast<std::size_t>(num) < player->stocks.size()) {
    const Stock& stock = player->stocks[static_cast<std::size_t>(num)];
    const auto count = static_cast<float>(stock.sharesCount);
    gain = stock.sharesPrice * count - stock.sharesAVG * count;
  }
  StockTexts::ShowOpenGain(text, gain);
}

void PersonalTradePage::Init() {
  engine::GameObject& page = *Utilites::Find("PersonalTradePage");
  _page = &page;
  _textSelectAStock = &UILookup::Widget<engine::Text>(page, "Panel_Goldie/TextBackground/Text_Select");
  _textMyStocks = &UILookup::Widget<engine::Text>(page, "Panel_MyStocks/Text_MyStocksScore");
  _myStocksOutline = &UILookup::Widget<engine::Outline>(page, "Panel_MyStocks/Text_MyStocksScore");
  _textMyStocksChange = &UILookup::Widget<engine::Text>(page, "Panel_MyStocks/Text_MyStocksPlusScore");
  _textMyStocksChangePercents = &UILookup::Widget<engine::Text>(page, "Panel_MyStocks/Text_MyStoksPersent");
  _imageArrowStocks = &UILookup::Widget<engine::Image>(page, "Panel_MyStocks/Image_Arrow");
  _newsArrowUp = &UILookup::Child(page, "Panel_News/Panel_News/ScrollRect_News/Panel_TopShadow");
  _newsArrowDown = &UILookup::Child(page, "Panel_News/Panel_News/ScrollRect_News/Panel_BtmShadow");
  _imageGoldie = &UILookup::Widget<engine::Image>(page, "Panel_Goldie/Image/Image_Goldie");
  _imageHat = &UILookup::Child(page, "Panel_Goldie/Image/Image_Goldie/Image_HatNewYear");
  engine::GameObject& graph = UILookup::Child(page, "Panel_News/Graph");
  _graph = &UILookup::Widget<engine::UILineRenderer>(page, "Panel_News/Graph");
  _imageGraph = &UILookup::Widget<engine::Image>(page, "Panel_News/GraphParent/Graph");
  engine::GameObject& endBubble = UILookup::Child(graph, "EndBubble");
  _endGraphBubble = &endBubble;
  _textCosts = &UILookup::Widget<engine::Text>(
      graph, "StartBubble/StartBubble/StartValueIndicatorParent/StartValueIndicator/Text_StartValue");
  _textCurrentAccValue =
      &UILookup::Widget<engine::Text>(endBubble, "AccountValueIndicatorParent/AccountValueIndicator/AccountValueAmount");
  _panelBonus = &UILookup::Child(page, "Panel_News/Graph/Panel_BonusChallenge");
  _imageItem = &UILookup::Widget<engine::Image>(page, "Panel_News/Graph/Panel_BonusChallenge/Image_Item");
  _imageItem1 = &UILookup::Widget<engine::Image>(page, "Panel_News/Graph/Panel_BonusChallenge/Image_Item1/Image_Item");
  _panelTradingHalted = &UILookup::Child(page, "Panel_News/Panel_TradingHalted");
  engine::Button& home = UILookup::Widget<engine::Button>(page, "HomeButtonParent/HomeButton");
  engine::Button& rules = UILookup::Widget<engine::Button>(page, "Panel_MyStocks/RulesButtonParent/RulesButton");
  const engine::GameObject& stocks = UILookup::Child(page, "Panel_Stocks");
  engine::GameObject& newsParent = UILookup::Child(page, "Panel_News/Panel_News/ScrollRect_News/Panel_NewsParent");
  _newsParent = &newsParent;

  setShown(_panelTradingHalted.Get(), false);
  // SetNews with a parent appends rows, so the list is emptied first; a repeated Init would
  // otherwise keep the old rows in front.
  _newsPanels.clear();
  _bottomScroll = std::make_unique<BottomScroll>(UILookup::Child(page, "Panel_BtmInfo/ScrollRect_BtmInfo"));
  // MakeGraph leaves the Goldie image alone while the stocks are worth 0, so a first sprite is set
  // here.
  if (SpriteContainer* container = sprites(); container != nullptr && !container->goldieSprites.empty())
    _imageGoldie->SetSprite(container->goldieSprites[0]);
  SetNews(&newsParent);
  SetData();
  _stockPanels.clear();
  for (int n = 0; n < StockCount; ++n) _stockPanels.push_back(std::make_shared<StockPanel>(stocks, n));
  setShown(_newsArrowUp.Get(), false);
  setShown(_newsArrowDown.Get(), false);
  home.onClick.AddListener(WeakTap(this, &PersonalTradePage::OnClickButtonMenu, "home"));
  rules.onClick.AddListener(WeakTap(this, &PersonalTradePage::OnClickButtonHowToPlay, "rules"));
}

// Given a parent it also creates the rows; given null it refills the ones made by Init. The last
// item is the pending one: with 4 items rows 0 to 2 are broken, row 3 is pending and the rest are
// emptied. Without a player the rows are emptied too.
void PersonalTradePage::SetNews(const engine::GameObject* parent) {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  const std::size_t count = player ? player->news.size() : 0;
  for (int r = 0; r < NewsRowCount; ++r) {
    if (parent != nullptr) _newsPanels.push_back(std::make_shared<NewsPanel>(*parent, r));
    if (static_cast<std::size_t>(r) >= _newsPanels.size()) break;
    NewsPanel& row = *_newsPanels[static_cast<std::size_t>(r)];
    const auto index = static_cast<std::size_t>(r);
    if (index < count)
      row.SetData(&player->news[index], r, count == index + 1);
    else
      row.SetData(nullptr, r, false);
  }
}

void PersonalTradePage::Show() {
  if (!MM::DataManager().StorageData().isShowTutorPanels) CheckTutor();
  _textChangeCounter = 0;
  ShowLastNew();
  CheckBuyNextItem();
  IPlayerManager& players = MM::PlayerManager();
  IStockMarketManager& market = MM::StockMarketManager();
  _subs.Add(players.SetPlayerEvent(), SetPlayerHandler(this, &PersonalTradePage::OnSetPlayerEvent));
  _subs.Add(market.CanBuyNewItemEvent(), Change(this, &PersonalTradePage::OnCanBuyNewItemEvent));
  // A second Show of a shown page must not start a second set of timers.
  StopTimers();
  ITimerManager& timers = MM::TimerManager();
  // StopTimers does not cover this timer, so it is stopped on its own before being started again.
  timers.StopTimer(OnTimerHandler(this, &PersonalTradePage::TimerToStartBottomScroll));
  timers.AddTimer(OnTimerHandler(this, &PersonalTradePage::TimerToCheckNewsArrows), {}, NewsArrowsPeriod, true);
  timers.AddTimer(OnTimerHandler(this, &PersonalTradePage::TimerToChangeSelectText), {}, SelectTextDelay);
  timers.AddTimer(OnTimerHandler(this, &PersonalTradePage::TimerToStartBottomScroll), {}, BottomScrollStartDelay);
  _subs.Add(market.ChangeNews(), Change(this, &PersonalTradePage::OnChangeNews));
  _subs.Add(market.ChangeStocks(), Change(this, &PersonalTradePage::OnChangeStocks));
  setShown(_page.Get(), true);
}

// Unsubscribing matters beyond the drawing: OnChangeNews would open the news popup while the page
// is hidden.
void PersonalTradePage::Hide() {
  setShown(_page.Get(), false);
  StopTimers();
  _subs.Clear();
}

void PersonalTradePage::Dispose() {
  _subs.Clear();
  MM::TimerManager().StopTimer(OnTimerHandler(this, &PersonalTradePage::TimerToStartBottomScroll));
  if (_bottomScroll) _bottomScroll->Dispose();
  StopTimers();
  for (const auto& tile : _stockPanels) tile->Dispose();
  for (const auto& row : _newsPanels) row->Dispose();
}

void PersonalTradePage::StopTimers() {
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(OnTimerHandler(this, &PersonalTradePage::TimerToCheckNewsArrows));
  timers.StopTimer(OnTimerHandler(this, &PersonalTradePage::TimerToChangeSelectText));
  // Each blink arms the next, so the step has to be stopped as well as the timer that begins the
  // blinking.
  timers.StopTimer(OnTimerHandler(this, &PersonalTradePage::TimerToSetSelectText));
}

void PersonalTradePage::CheckTutor() {
  if (engine::SettingsStore::Instance().GetInt("isShowTutorPop", 0) == 0) MM::UIManager().ShowPopup(UIElementEnum::POPUP_TUTOR);
}

// The sign of CurrentStockDifference picks the colour, the sign text and the arrow, while the
// percentage compares value with cost. No difference gives $0, 0 percent, the even colour and no
// arrow. It ends with MakeGraph, which reads the same market totals.
void PersonalTradePage::SetData() {
  const IStockMarketManager& market = MM::StockMarketManager();
  const uint64_t value = market.CurrentStocksAmount();
  const uint64_t cost = market.StocksAVG();
  const float difference = market.CurrentStockDifference();
  engine::Text* valueText = _textMyStocks.Get();
  engine::Text* changeText = _textMyStocksChange.Get();
  engine::Text* percentText = _textMyStocksChangePercents.Get();
  engine::Image* arrow = _imageArrowStocks.Get();
  if (valueText != nullptr) valueText->SetText("$" + Utilites::FormatLargeNumbersWithoutSpace(value, false, 1, 0));
  const bool gain = difference > 0;
  const bool loss = difference < 0;
  const engine::Color colour = gain ? StockTexts::Gain : loss ? StockTexts::Loss : StockTexts::Even;
  std::string change = "$0";
  float percent = 0.0f;
  if (gain || loss) {
    change = StockTexts::SignedMoney(difference, gain ? "+$" : "-$");
    percent = StockTexts::ChangePercent(static_cast<float>(value), static_cast<float>(cost));
  }
  if (valueText != nullptr) valueText->SetColor(colour);
  if (engine::Outline* outline = _myStocksOutline.Get()) outline->SetEffectColor(colour);
  if (changeText != nullptr) {
    changeText->SetText(change);
    changeText->SetColor(colour);
  }
  if (percentText != nullptr) {
    percentText->SetText(StockTexts::Percent(percent));
    percentText->SetColor(colour);
  }
  if (arrow != nullptr) {
    arrow->SetColor(colour);
    // A loss turns the arrow over about its horizontal axis, so that it points down.
    arrow->transform().localEulerAngles.x = loss ? 180.0f : 0.0f;
    setShown(arrow, gain || loss);
  }
  MakeGraph();
}

void PersonalTradePage::MakeGraph() {
  const IStockMarketManager& market = MM::StockMarketManager();
  const auto value = static_cast<float>(market.CurrentStocksAmount());
  const auto cost = static_cast<float>(market.StocksAVG());
  if (engine::Text* text = _textCosts.Get()) text->SetText("COST\n$" + StockTexts::Money(cost));
  if (engine::Text* text = _textCurrentAccValue.Get())
    text->SetText("CURRENT\nACCOUNT\nVALUE\n$" + StockTexts::Money(value));

  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (const Item* next = MM::PlayerManager().NextItem(); next != nullptr && player) {
    const auto price = static_cast<float>(next->price);
    // The bonus panel's height is the share of the price still missing: with a price of 1000, a
    // cost of 300 and 200 in cash it is 0.5, so half of TopBubblePos. A negative share is cut to
    // 0, which puts an item that cost and cash cover at height 0.
    const float missing = price > 0 ? (price - (cost + static_cast<float>(player->tolvexCash))) / price : 0.0f;
    moveVertically(_panelBonus.Get(), std::max(0.0f, missing) * TopBubblePos);
  }

  float j = 0.0f;
  int graphState = 1;
  // The gain is relative to the present value: 200 with a cost of 150 gives 0.25, so sprite 1 and
  // graph state 1. A value of 0 would divide by zero; it leaves j at 0, a flat line and state 1.
  if (value != 0) {
    j = (value - cost) / value;
    if (const int goldie = GoldieFor(j); goldie >= 0) {
      SpriteContainer* container = sprites();
      if (engine::Image* image = _imageGoldie.Get();
          image != nullptr && container != nullptr && static_cast<std::size_t>(goldie) < container->goldieSprites.size())
        image->SetSprite(container->goldieSprites[static_cast<std::size_t>(goldie)]);
      if (engine::GameObject* hat = _imageHat.Get())
        hat->transform().localPosition = goldie == 4 ? HatPositionLargeLoss : HatPosition;
    }
    // Divided by the value, a loss can grow very large: a value of 10 against a cost of 100 gives
    // -9. The cut keeps the line and its end bubble from going below LowestGain; it comes after
    // GoldieFor, which gets the uncut gain.
    j = std::max(j, LowestGain);
    graphState = GraphStateFor(j);
  }
  SpriteContainer* container = sprites();
  if (engine::Image* image = _imageGraph.Get();
      image != nullptr && container != nullptr && static_cast<std::size_t>(graphState) < container->graphState.size())
    image->SetSprite(container->graphState[static_cast<std::size_t>(graphState)]);
  moveVertically(_endGraphBubble.Get(), j * TopBubblePos);
  if (engine::UILineRenderer* line = _graph.Get()) line->SetPoints({{0.0f, 0.0f}, {1.0f, j}});
  setShown(_endGraphBubble.Get(), true);
}

// The last item is still pending, so the newest broken one is at count - 2: of 5 items, index 3.
// Fewer than 2 items hold no broken one, and the check also keeps the unsigned subtraction from
// wrapping. Above 13 items nothing is shown.
void PersonalTradePage::ShowLastNew() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (!player) return;
  const std::size_t count = player->news.size();
  if (count < 2 || count > 13) return;
  const New& newest = player->news[count - 2];
  IStockMarketManager& market = MM::StockMarketManager();
  // Both caches must be filled before the popup opens, because its Show reads the item from the
  // manager.
  market.CachNewsStockNum(newest.stockID);
  market.CachNewsData(newest);
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_NEWS);
}

// Updates the bonus panel and, once the next item can be bought, clears the trade popups away and
// makes the offer. The flag is then set, so later calls return at once until a finished trade
// resets it. With isShow false the popups are still closed and the flag still set, just without
// the offer.
void PersonalTradePage::CheckBuyNextItem() {
  IUIManager& ui = MM::UIManager();
  const std::shared_ptr<NiceInvestingPopUp> offer = ui.GetUIClass<NiceInvestingPopUp>(UIElementEnum::POPUP_NICE_INVESTING);
  if (isNextItemWasShown || !offer) return;
  IPlayerManager& players = MM::PlayerManager();
  const Item* next = players.NextItem();
  if (next == nullptr) {
    setShown(_panelBonus.Get(), false);
    return;
  }
  setShown(_panelBonus.Get(), true);
  SetBonusItem(next);
  if (!players.CanBuyNewItem()) return;
  for (const UIElementEnum popup :
       {UIElementEnum::POPUP_PERSONAL_TRADE_BUY_SELL, UIElementEnum::POPUP_PERSONAL_TRADE_BUY,
        UIElementEnum::POPUP_PERSONAL_TRADE_SELL, UIElementEnum::POPUP_PERSONAL_TRADE_NEXT_BUY_SELL,
        UIElementEnum::POPUP_PERSONAL_TRADE_CONFIRM})
    ui.HidePopup(popup);
  if (NiceInvestingPopUp::isShow) {
    offer->SetInfo(*next);
    ui.ShowPopup(UIElementEnum::POPUP_NICE_INVESTING);
  }
  isNextItemWasShown = true;
}

// Two images share the panel: a GIRLFRIEND item is shown in _imageItem1, whose parent is switched,
// and other items in _imageItem. The sprite comes from the container's item of the same type and
// level; without a match it is null.
void PersonalTradePage::SetBonusItem(const Item* item) {
  engine::Image* image = _imageItem.Get();
  engine::Image* image1 = _imageItem1.Get();
  if (item == nullptr) {
    if (image != nullptr) setShown(image->gameObject().Parent(), false);
    return;
  }
  SpriteContainer* container = sprites();
  const Item* withSprites = container != nullptr ? container->GetItem(item->itemType, item->itemLvl) : nullptr;
  const SpritePtr sprite = withSprites != nullptr ? withSprites->sprite : nullptr;
  setShown(_panelBonus.Get(), true);
  const bool girlfriend = item->itemType == Enumerators::ItemType::GIRLFRIEND;
  if (girlfriend && image1 != nullptr) image1->SetSprite(sprite);
  if (!girlfriend && image != nullptr) image->SetSprite(sprite);
  if (image1 != nullptr) setShown(image1->gameObject().Parent(), girlfriend);
  setShown(image, !girlfriend);
}

void PersonalTradePage::TimerToCheckNewsArrows(const TimerParameters&) {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  const engine::GameObject* parent = _newsParent.Get();
  if (!player || parent == nullptr || player->news.size() < 5) return;
  const float y = parent->transform().anchoredPosition.y;
  // The upper arrow follows how far the list is scrolled, the lower one whether y is still short
  // of the item count times NewsRowHeight.
  setShown(_newsArrowUp.Get(), y > NewsTopShadowFrom);
  setShown(_newsArrowDown.Get(), y < static_cast<float>(player->news.size()) * NewsRowHeight);
}

void PersonalTradePage::TimerToChangeSelectText(const TimerParameters&) {
  // The text must travel as a std::string: the handler's any_cast asks for exactly that type and
  // would get null from a string_view.
  MM::TimerManager().AddTimer(OnTimerHandler(this, &PersonalTradePage::TimerToSetSelectText),
                              {std::string(SelectText)}, SelectTextBlink);
}

// One step of the blinking, which arms the next. The counter alternates: odd leads to an empty
// text, even to SelectText, so the banner flashes. At SelectTextSteps the count restarts and
// SelectSentence stands for SelectSentenceSeconds before the flashing resumes.
void PersonalTradePage::TimerToSetSelectText(const TimerParameters& param) {
  ++_textChangeCounter;
  engine::Text* banner = _textSelectAStock.Get();
  ITimerManager& timers = MM::TimerManager();
  const OnTimerHandler self(this, &PersonalTradePage::TimerToSetSelectText);
  if (banner == nullptr) {
    timers.StopTimer(self);
    return;
  }
  const std::string* text = param.empty() ? nullptr : std::any_cast<std::string>(&param[0]);
  banner->SetText(text != nullptr ? *text : std::string());
  if (_textChangeCounter >= SelectTextSteps) {
    _textChangeCounter = 0;
    banner->SetText(SelectSentence);
    timers.AddTimer(self, {std::string(SelectText)}, SelectSentenceSeconds);
    return;
  }
  timers.AddTimer(self, {_textChangeCounter % 2 == 1 ? std::string() : std::string(SelectText)}, SelectTextBlink);
}

void PersonalTradePage::TimerToStartBottomScroll(const TimerParameters&) {
  if (_bottomScroll) _bottomScroll->DoMove(true);
}

void PersonalTradePage::OnChangeStocks() { SetData(); }

// A change of news also opens the latest broken story, unlike OnSetPlayerEvent, which just
// redraws.
void PersonalTradePage::OnChangeNews() {
  SetNews(nullptr);
  ShowLastNew();
}

// The player passed in is ignored; SetData and SetNews fetch the present state from the managers.
void PersonalTradePage::OnSetPlayerEvent(const std::shared_ptr<Player>&) {
  SetData();
  SetNews(nullptr);
}

void PersonalTradePage::OnCanBuyNewItemEvent() { CheckBuyNextItem(); }

void PersonalTradePage::OnClickButtonMenu() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::StateManager().ChangeApplicationState(Enumerators::ApplicationState::STATE_MAIN_MENU);
}

void PersonalTradePage::OnClickButtonHowToPlay() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_HOW_TO_INVEST);
}

}  // namespace tolvex
