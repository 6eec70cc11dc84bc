/*
 * Drives the screen of the real-stock competition. Init looks up the widgets, binds the buttons
 * and builds the tiles; Show then subscribes to server time, quotes and player changes, and Hide
 * takes that back. SetFields is the centre: it writes the live figures and picks the open or the
 * closed look, where the newest daily summary replaces some of them. _showClose remembers that the
 * closed look was chosen, so that an open market can undo it once through turnOpen. The banner
 * runs apart from this, as a chain of timers.
 */
#include "competitions/IFCPage.h"

#include <cmath>
#include <string>

#include "competitions/DailyIFCSummaryPopUp.h"
#include "competitions/IFCTexts.h"
#include "content/ContentTables.h"
#include "core/ErrorReport.h"
#include "core/GameSettings.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/video/VideoPlayer.h"
#include "player/IRealTimeStockManager.h"
#include "player/Player.h"

namespace tolvex {

namespace {

using Enumerators::UIElementEnum;

// The texts come in pairs: the short one blinks and the long one then stands still for a while.
// ShowText picks the pair by the market's state.
constexpr const char* kSelectOpen = "<size=64><COLOR=#FFFF00FF>SELECT A STOCK</COLOR></size>";
constexpr const char* kSelectOpenLong = "<COLOR=#FFFF00FF>SELECT A STOCK</COLOR> TO BUY OR SELL";
constexpr const char* kSelectClosed = "<size=34><COLOR=#FFFF00FF>COME BACK WHEN MARKET OPENS!</COLOR></size>";
constexpr const char* kSelectClosedLong = "THIS GAME MODE IS ONLY AVAILABLE DURING NYSE TRADING HOURS.";
// The banner's delays: before the chain starts, between two blinks, and while the long text
// stands.
constexpr float kBannerStart = 0.2f;
constexpr float kBannerStep = 0.3f;
constexpr float kBannerLong = 3.0f;
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

void keyPress() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }

// Touches the object only when its state differs, so callers can set the same state on each
// refresh. An object that is gone is skipped.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get(); o != nullptr && o->ActiveSelf() != active) o->SetActive(active);
}

// A widget that is gone is skipped, so callers need not check their references first.
void setText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void setColor(const engine::Ref<engine::Text>& text, engine::Color color) {
  if (engine::Text* t = text.Get()) t->SetColor(color);
}

std::string countdown(engine::TimeSpan left, int size) {
  return Utilites::GetTimersFormat(left, size, "yellow", "yellow", false, false, true);
}

// The number is a zero-based position in the videos and is not checked here. The callers use 2 and
// 3, so there must be at least four entries.
void playMovie(std::size_t number) {
  engine::VideoPlayer::Current().Play(ContentTables::Shared().playerDefaults.videos[number],
                                      engine::VideoScaling::StretchToFill);
}

// The pointer form of any_cast gives null instead of throwing when the value is not exactly a
// std::string. A parameter added as a string literal would therefore show as an empty banner; the
// timers must be given std::string values.
std::string bannerText(const TimerParameters& param) {
  if (param.empty()) return {};
  if (const auto* text = std::any_cast<std::string>(&param[0])) return *text;
  return {};
}

}  // namespace

IFCPage::TitleHolderPanel::TitleHolderPanel(engine::GameObject& panel)
    : _panel(&panel),
      _textPlayerName(&UILookup::Widget<engine::Text>(panel, "Text_PlayerName")),
      _textGainLoss(&UILookup::Widget<engine::Text>(panel, "Image_Border/Text_GainLoss")),
      _textScore(&UILookup::Widget<engine::Text>(panel, "Image_Border/Text_Score")) {
  UILookup::Child(panel, "Image_Player");
}

// The word, the amount and their colour come from one ScoreOf call, so they cannot disagree. A
// holder without a name is passed on as an empty one.
void IFCPage::TitleHolderPanel::SetFields(const IFCTitleHolders& titleHolders) {
  setText(_textPlayerName, IFCTexts::PlainName(titleHolders.name.value_or("")));
  const IFCTexts::Score score = IFCTexts::ScoreOf(titleHolders.lossGain);
  setText(_textGainLoss, score.word);
  setColor(_textGainLoss, score.color);
  setText(_textScore, score.amount);
  setColor(_textScore, score.color);
}

void IFCPage::Init() {
  engine::GameObject& page = *Utilites::Find("IFCPage");
  _page = &page;
  _panelClosed = &UILookup::Child(page, "Panel_ScrollStocks/Panel_ClosedMarked");
  _panelInfo = &UILookup::Child(page, "InfoPopUp");
  _panelOpen = &UILookup::Child(page, "Panel_Top/Text_Middle/Panel_Open");
  _panelClose = &UILookup::Child(page, "Panel_Top/Text_Middle/Panel_Close");
  _tilesInput = &UILookup::Widget<engine::CanvasGroup>(page, "Panel_ScrollStocks/Panel_Stocks");

  // Looks up a button by its path under the page and ties one handler to it. Every binding below
  // has a key of its own, even where two buttons share a handler, as the two arrows do.
  const auto bind = [&](std::string_view path, void (IFCPage::*handler)(), std::string_view key) {
    UILookup::Widget<engine::Button>(page, path).onClick.AddListener(WeakTap(this, handler, key));
  };
  bind("Panel_ScrollStocks/Arrow/Button_Arrow", &IFCPage::OnClickButtonArrow, "arrow");
  bind("Panel_ScrollStocks/Arrow1/Button_Arrow", &IFCPage::OnClickButtonArrow, "arrow1");
  bind("Panel_Top/HowToPlayButtonParent/Button_HowToPlay", &IFCPage::OnClickButtonHowToPlay, "howToPlay");
  bind("Panel_TitleHolders/RulesButtonParent/Button_Rankings", &IFCPage::OnClickButtonRankings, "rankings");
  bind("HomeButtonParent/HomeButton", &IFCPage::OnClickButtonMenu, "menu");
  bind("InfoPopUp/Button_Done", &IFCPage::OnClickButtonDone, "done");
  bind("InfoPopUp/Button_ViewTutor", &IFCPage::OnClickButtonHowToPlay, "viewTutor");
  bind("Panel_ScrollStocks/Panel_ClosedMarked/Button_Action", &IFCPage::OnClickButtonAction, "action");
  bind("Panel_Top/Text_Middle/Panel_Close/Button_NetWorthTut", &IFCPage::OnClickButtonNetWorthTut, "netWorthTut");
  bind("InfoPopUp/Button_Close", &IFCPage::OnClickButtonDone, "close");
  bind("Panel_WinLoss/Button_Info", &IFCPage::OnClickButtonInfo, "info");
  _buttonAction = &UILookup::Widget<engine::Button>(page, "Panel_ScrollStocks/Panel_ClosedMarked/Button_Action");

  textNetWorthAmount = &UILookup::Widget<engine::Text>(page, "Panel_Top/Text_Middle/Text_NetWorthAmount");
  _textClosesCaption = &UILookup::Widget<engine::Text>(page, "Panel_MyStocks/Text_Closes");
  _textClosesIn = &UILookup::Widget<engine::Text>(page, "Panel_MyStocks/Text_Closes/Text_ClosesIn");
  _textTotal = &UILookup::Widget<engine::Text>(page, "Panel_MyStocks/Text_TotalInvested/Text_Total");
  _textChanceText = &UILookup::Widget<engine::Text>(page, "Panel_MyStocks/Panel_Chance/Text_ChanceText");
  _textChance = &UILookup::Widget<engine::Text>(page, "Panel_MyStocks/Panel_Chance/Text_ChanceText/Text_Chance");
  _textRank = &UILookup::Widget<engine::Text>(page, "Panel_TitleHolders/Text_Rank");
  _textWinLoss = &UILookup::Widget<engine::Text>(page, "Panel_WinLoss/Text_WinLoss");
  _textMyStocksScore = &UILookup::Widget<engine::Text>(page, "Panel_WinLoss/Text_MyStocksScore");
  _textSelectAStock = &UILookup::Widget<engine::Text>(page, "Panel_Goldie/TextBackground/Text_Select");
  _textOPIn = &UILookup::Widget<engine::Text>(page, "Panel_ScrollStocks/Panel_ClosedMarked/Text_Open/Text_OpenIn");
  _imageArrow = &UILookup::Widget<engine::Image>(page, "Panel_MyStocks/Image_Arrow");

  // The player may not be there yet at this point; the button then starts disabled, and SetFields
  // decides again when it finds the market closed. This first call is also where enableAction can
  // note the button's own colour.
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  const bool hasSummary = player != nullptr && DailyIFCSummaryPopUp::NewestSummary(*player).has_value();
  enableAction(hasSummary);

  // Both lists are emptied first, so a second Init replaces the panels instead of appending to
  // them.
  _titleHolderPanels.clear();
  for (int i = 0; i < 3; ++i)
    _titleHolderPanels.emplace_back(UILookup::Child(page, "Panel_TitleHolders/Panel_TitleHolder" + std::to_string(i)));
  _stockPanels.clear();
  // One tile is made per trade key. The index does double duty: it names the scene panel and is
  // the stock number by which the tile finds its holding and its quote, so the panels must be
  // numbered in the order of those lists.
  const std::size_t stocks = ContentTables::Shared().marketTables.tradeKey.size();
  for (std::size_t i = 0; i < stocks; ++i)
    _stockPanels.push_back(
        IFCStockPanel::Create(UILookup::Child(page, "Panel_ScrollStocks/Panel_Stocks/Panel_Stock_" + std::to_string(i)),
                              static_cast<int32_t>(i)));
  _bottomScroll = std::make_unique<BottomScroll>(UILookup::Child(page, "Panel_BtmInfo/ScrollRect_BtmInfo"));
  setActive(_page, false);
}

// Hide undoes what is set up here. The page is filled at once at the end rather than on the first
// event, since quotes or a new player may be long in coming.
void IFCPage::Show() {
  setActive(_page, true);
  MM::TimerManager().AddTimer(OnTimerHandler(this, &IFCPage::TimerToStartBottomScroll), {}, BottomScrollStartDelay);
  _subscriptions.Add(MM::TimerManager().ServerTimeUpdate(), DateTimeUpdate(this, &IFCPage::OnServerTimeUpdate));
  _subscriptions.Add(MM::RealTimeStockManager().ChangeStocks(), engine::Delegate<>(this, &IFCPage::OnChangeStocks));
  _subscriptions.Add(MM::PlayerManager().SetPlayerEvent(), SetPlayerHandler(this, &IFCPage::OnChangePlayer));
  SetFields();
  ShowText();
}

void IFCPage::Hide() {
  setActive(_page, false);
  stopTimers();
  _subscriptions.Clear();
}

// Does not rely on Hide having run before: timers and subscriptions refer to this page and must be
// gone before it is.
void IFCPage::Dispose() {
  if (_bottomScroll) _bottomScroll->Dispose();
  stopTimers();
  _subscriptions.Clear();
}

// A timer is found again by its handler, the pair of object and method, so a freshly built handler
// stops the timer that was added with an equal one. A new timer method of this page has to be
// listed here too.
void IFCPage::stopTimers() {
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(OnTimerHandler(this, &IFCPage::TimerToStartBottomScroll));
  timers.StopTimer(OnTimerHandler(this, &IFCPage::TimerToChangeSelectText));
  timers.StopTimer(OnTimerHandler(this, &IFCPage::TimerToSetSelectText));
}

// Fills the page from the player and the market and then picks the open or closed look. Without a
// player it returns at once and leaves everything as it was, _showClose included.
void IFCPage::SetFields() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr) return;
  IRealTimeStockManager& market = MM::RealTimeStockManager();
  setText(textNetWorthAmount, "$" + Utilites::FormatLargeNumbers(
                                        player->netWorthCash + static_cast<float>(market.CheckItems()), true, 2, 0));
  // The stored rank counts from zero: rank 0 is shown as #1.
  setText(_textRank, "#" + Utilites::FormatLargeNumbers(player->iFCPowerRank.rank + 1, false, 1, 0));
  // The inner call also writes the invested total and the change; its result, the gain on the
  // holdings, then goes into the score. This has to come before the closed branch below, whose
  // summary overwrites all three.
  SetLossGain(SetTotalInvestedAndChanceGetLossGain());
  // An empty list of title holders is a list like any other: it changes no panel, and the page still turns open
  // or closed.
  fillTitleHolders();

  // The summary button needs no update here, because it sits on the overlay that is being hidden.
  if (market.CheckOpenMarket()) {
    showOverlay(false);
    setText(_textClosesCaption, "NYSE closes in");
    setActive(_panelOpen, true);
    setActive(_panelClose, false);
    return;
  }
  setText(_textClosesCaption, "NYSE opens in");
  showOverlay(true);
  setActive(_panelOpen, false);
  setActive(_panelClose, true);
  // Lets OnChangeStocks, or offline the server time, know that there is a closed look to undo.
  _showClose = true;
  // With a summary, the total, change and score become those of its day. Without one the live
  // values written above stay, and the button is disabled.
  const std::optional<DailyIFCSummaryPopUp::Summary> summary = DailyIFCSummaryPopUp::NewestSummary(*player);
  enableAction(summary.has_value());
  if (summary) showSummary(summary->data);
}

// The daily summary's button works only with a summary to show; without one its image is grey.
void IFCPage::enableAction(bool enabled) {
  // The colour is put on the image of the button's first child. A button without such a child is
  // still switched on or off, just not recoloured.
  engine::Button* action = _buttonAction.Get();
  if (action == nullptr) return;
  action->SetInteractable(enabled);
  engine::GameObject& button = action->gameObject();
  engine::Image* image = button.ChildCount() > 0 ? button.Child(0)->GetComponent<engine::Image>() : nullptr;
  if (image == nullptr) return;
  // A summary that arrives later gives the button its own colour back.
  if (!_actionColor) _actionColor = image->GetColor();
  image->SetColor(enabled ? *_actionColor : kGrey);
}

// The overlay lies over the tiles: while it shows, they take no taps.
void IFCPage::showOverlay(bool shown) {
  setActive(_panelClosed, shown);
  if (engine::CanvasGroup* tiles = _tilesInput.Get()) tiles->SetInteractable(!shown);
}

// Stops at the shorter of the two lists. With two holders the third panel keeps what it showed
// before, and holders beyond the third are ignored.
void IFCPage::fillTitleHolders() {
  const std::vector<IFCTitleHolders>& holders = MM::RealTimeStockManager().titleHolders();
  for (std::size_t i = 0; i < holders.size() && i < _titleHolderPanels.size(); ++i)
    _titleHolderPanels[i].SetFields(holders[i]);
}

// The summary's score is shown as it stands, without the player's stored score that SetLossGain
// adds to a live gain.
void IFCPage::showSummary(const StockSend& summary) {
  setText(_textTotal, "$" + Utilites::FormatLargeNumbers(summary.invested, true, 2, 0));
  setColor(_textTotal, summary.invested != 0 ? engine::Color::Green() : engine::Color::White());
  showChange(summary.change);
  showScore(summary.lossGain);
}

// Serves both the live figures and the summary. The arrow has one picture pointing up; a turn of
// 180 degrees about the x axis makes it point down.
void IFCPage::showChange(float change) {
  const IFCTexts::Change look = IFCTexts::ChangeOf(change);
  setColor(_textChance, look.color);
  setColor(_textChanceText, look.color);
  if (engine::Image* arrow = _imageArrow.Get()) {
    arrow->SetColor(look.color);
    arrow->gameObject().transform().localEulerAngles.x = look.pointsDown ? 180.0f : 0.0f;
  }
  setText(_textChance, IFCTexts::Percent(change));
}

void IFCPage::showScore(float score) {
  const IFCTexts::Score look = IFCTexts::ScoreOf(score);
  setText(_textWinLoss, look.word);
  setColor(_textWinLoss, look.color);
  if (engine::Text* text = _textMyStocksScore.Get()) {
    text->SetText(look.amount);
    text->SetColor(look.color);
    if (auto* outline = text->gameObject().GetComponent<engine::Outline>()) outline->SetEffectColor(look.color);
  }
}

// Sums over the held stocks, shows the total and the change, and returns the gain. Take 10 shares
// bought at 100 and quoted at 125, and 4 bought at 50 and quoted at 40. The gain is 250 - 40 =
// 210, the total is 1000 + 200 = 1200 at purchase prices, and the change is 20 - 25 = -5, a plain
// sum of percentages that ignores the share counts.
float IFCPage::SetTotalInvestedAndChanceGetLossGain() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr) return 0;
  const std::vector<RealTimeStock>& quotes = MM::RealTimeStockManager().realTimeStocks();
  float gain = 0;
  float change = 0;
  float invested = 0;
  bool missingQuote = false;
  for (std::size_t i = 0; i < player->stocksRT.size(); ++i) {
    RealTimeStock& holding = player->stocksRT[i];
    const auto count = static_cast<float>(holding.count);
    // Skipped before the quote is looked at, so a missing quote for a stock the player does not
    // hold is not reported.
    if (count == 0) continue;
    const float p = holding.price;
    // A holding the quotes lack counts as one without a quote.
    if (i >= quotes.size()) missingQuote = true;
    const float m = i < quotes.size() ? quotes[i].price : 0.0f;
    float d = 0;
    float chance = 0;
    // A zero on either side means there is no price to compare, and the check on m also guards the
    // division below. Such a holding adds no gain or change but still counts in the invested
    // total.
    if (p != 0 && m != 0 && p != m) {
      d = m - p;
      chance = d * 100 / m;
    }
    // Written through a reference into the player's own holding, so the value outlives this call.
    holding.chance = chance;
    gain += d * count;
    change += chance;
    invested += p * count;
  }
  if (missingQuote && !_reportedMissingQuote)
    ReportError("IFC page: the player holds real stocks that have no quote; they count with no change");
  // Keeps the report to one per gap: it is not repeated on every refresh while quotes are missing,
  // and a pass that finds them all arms it again.
  _reportedMissingQuote = missingQuote;
  setText(_textTotal, "$" + Utilites::FormatLargeNumbers(invested, true, 2, 0));
  setColor(_textTotal, invested > 0 ? engine::Color::Green() : engine::Color::White());
  showChange(change);
  return gain;
}

// The score is the player's stored result plus the gain on what is still held: a stored -50 and a
// gain of 80 show as 30.
void IFCPage::SetLossGain(float lossGain) {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  showScore((player != nullptr ? player->lossGain : 0.0f) + lossGain);
}

// Keeps the captions and countdowns running. The figures are left to the other handlers, except
// when the page is turned open offline.
void IFCPage::OnServerTimeUpdate(engine::DateTime time) {
  IRealTimeStockManager& market = MM::RealTimeStockManager();
  // The caption says what the countdown counts to: online the page turns open with the first quotes after the
  // opening, while the countdown aims at the close from the opening on.
  if (market.CheckOpenMarket()) {
    // Offline no quotes ever come: the opening itself turns the page open, banner included, so that the page
    // never shows a closed market beside a countdown to its close.
    if (_showClose && !GameSettings::Current().isUseServer) {
      // turnOpen clears _showClose, so this block runs once per opening and the banner is not
      // restarted on every time update.
      turnOpen();
      ShowText();
    }
    setText(_textClosesCaption, "NYSE closes in");
    setText(_textClosesIn, countdown(market.MarketClose() - time, 20));
    return;
  }
  setText(_textClosesCaption, "NYSE opens in");
  setText(_textClosesIn, countdown(market.MarketOpen() - time, 20));
  setText(_textOPIn, countdown(market.MarketOpen() - MM::TimerManager().ServerTime(), 35));
}

// Quotes that arrive while the market is closed are ignored, so they cannot replace the figures of
// the summary.
void IFCPage::OnChangeStocks() {
  if (!MM::RealTimeStockManager().CheckOpenMarket()) return;
  if (_showClose) {
    turnOpen();
    return;
  }
  SetFields();
}

// SetFields sets the flag again as soon as it runs with a closed market, which makes the page
// ready for the next opening.
void IFCPage::turnOpen() {
  _showClose = false;
  SetLossGain(SetTotalInvestedAndChanceGetLossGain());
  fillTitleHolders();
  showOverlay(false);
  SetFields();
}

// Of the three event handlers this is the one that runs SetFields while the market is closed, so
// it brings a visible page into its closed look. The tiles are refreshed by hand because quote
// changes are what they follow by themselves.
void IFCPage::OnChangePlayer(const std::shared_ptr<Player>&) {
  if (!MM::RealTimeStockManager().CheckOpenMarket()) {
    SetFields();
    for (const auto& tile : _stockPanels) tile->SetData();
  }
  ShowText();
}

// Stops both timers of the chain before starting it anew; otherwise two chains would run side by
// side and write to the same banner.
void IFCPage::ShowText() {
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(OnTimerHandler(this, &IFCPage::TimerToChangeSelectText));
  timers.StopTimer(OnTimerHandler(this, &IFCPage::TimerToSetSelectText));
  const bool open = MM::RealTimeStockManager().CheckOpenMarket();
  s = open ? kSelectOpen : kSelectClosed;
  ss = open ? kSelectOpenLong : kSelectClosedLong;
  timers.AddTimer(OnTimerHandler(this, &IFCPage::TimerToChangeSelectText), {s}, kBannerStart);
}

void IFCPage::TimerToStartBottomScroll(const TimerParameters&) {
  if (_bottomScroll) _bottomScroll->DoMove(true);
}

// Only a delay: it passes the text on, so the banner first changes 0.2 + 0.3 = 0.5 after ShowText.
void IFCPage::TimerToChangeSelectText(const TimerParameters& param) {
  MM::TimerManager().AddTimer(OnTimerHandler(this, &IFCPage::TimerToSetSelectText), param, kBannerStep);
}

// Shows the text it was given and schedules the next step. Counting from zero, steps 1, 3 and 5
// show the short text, steps 2, 4 and 6 an empty one, and step 7 puts up the long text and resets
// the count. A round takes 6 * 0.3 + 3.0 = 4.8. If the banner is gone nothing is scheduled, and
// the chain ends.
void IFCPage::TimerToSetSelectText(const TimerParameters& param) {
  engine::Text* banner = _textSelectAStock.Get();
  if (banner == nullptr) return;
  ++_textChangeCounter;
  banner->SetText(bannerText(param));
  ITimerManager& timers = MM::TimerManager();
  const OnTimerHandler next(this, &IFCPage::TimerToSetSelectText);
  if (_textChangeCounter >= BlinkSteps) {
    _textChangeCounter = 0;
    banner->SetText(ss);
    timers.AddTimer(next, {s}, kBannerLong);
    return;
  }
  // Both branches must be std::string for bannerText to recognise the value. An odd step has just
  // shown the short text, so a blank follows.
  timers.AddTimer(next, {_textChangeCounter % 2 == 1 ? std::string() : s}, kBannerStep);
}

void IFCPage::OnClickButtonArrow() { keyPress(); }

void IFCPage::OnClickButtonHowToPlay() {
  keyPress();
  playMovie(3);
}

void IFCPage::OnClickButtonNetWorthTut() {
  keyPress();
  playMovie(2);
}

void IFCPage::OnClickButtonRankings() {
  keyPress();
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_MY_STOCKS_STANDINGS);
}

void IFCPage::OnClickButtonMenu() {
  keyPress();
  MM::StateManager().ChangeApplicationState(Enumerators::ApplicationState::STATE_MAIN_MENU);
}

// Serves both the Done and the Close button of the info panel that OnClickButtonInfo opens.
void IFCPage::OnClickButtonDone() {
  keyPress();
  setActive(_panelInfo, false);
}

void IFCPage::OnClickButtonInfo() { setActive(_panelInfo, true); }

// Reached only through a button that lies on the closed overlay and that enableAction keeps
// disabled while there is no summary to show.
void IFCPage::OnClickButtonAction() {
  keyPress();
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_DAILY_I_F_C_SUMMARY);
}

}  // namespace tolvex
