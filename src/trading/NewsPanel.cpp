/*
 * Draws one row of the news list, either as the pending item with a countdown and a blinking video
 * button, or as a broken item with its headline and age. SetData is the entry point: it stops the
 * row's timers, copies the item, switches the widgets and starts the timers for that kind of row.
 * The timer callbacks and taps then work from the copy. A tap on a broken item hands it to the
 * market manager and opens the news popup, while a tap on the pending one fills the statics of
 * BreakNewsNowPopUp and opens that.
 */
#include "trading/NewsPanel.h"

#include <vector>

#include "content/ContentTables.h"
#include "core/ErrorReport.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "player/Player.h"
#include "trading/BreakNewsNowPopUp.h"
#include "player/IStockMarketManager.h"
#include "trading/StockPanel.h"

namespace tolvex {

namespace {

// Rich text tags around a countdown's number; the closing part also carries the space before the
// unit.
constexpr std::string_view kNumberStart = "<color=#FFFA2BFF><size=29>";
constexpr std::string_view kNumberEnd = "</size></color> ";
// The pending row's video button blinks: hidden this long, then shown this long.
constexpr float kVideoHiddenSeconds = 2.0f;
constexpr float kVideoShownSeconds = 1.0f;

// The result is a reference, so a bad index yields a static empty text that outlives the call, and
// is reported instead of being read out of range.
const std::string& textOf(const std::vector<std::string>& texts, int32_t index) {
  static const std::string none;
  if (index < 0 || static_cast<std::size_t>(index) >= texts.size()) {
    ReportError("NewsPanel: no news text " + std::to_string(index) + " among " + std::to_string(texts.size()));
    return none;
  }
  return texts[static_cast<std::size_t>(index)];
}

std::string countdownPart(int number, std::string_view unit) {
  std::string text(kNumberStart);
  text += std::to_string(number);
  text += kNumberEnd;
  text += unit;
  return text;
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get(); o != nullptr && o->ActiveSelf() != active) o->SetActive(active);
}

void setActive(const engine::Component* widget, bool active) {
  if (widget != nullptr && widget->gameObject().ActiveSelf() != active) widget->gameObject().SetActive(active);
}

}  // namespace

// Under a minute only seconds are shown, under an hour only minutes: 59 minutes 30 seconds reads
// 59 MIN. An overdue item stays at 0 SEC.
std::string NewsPanel::CountdownText(engine::TimeSpan remaining) {
  if (remaining < engine::TimeSpan(0, 1, 0))
    return countdownPart(remaining < engine::TimeSpan::Zero() ? 0 : remaining.Seconds(), "SEC");
  if (remaining < engine::TimeSpan(1, 0, 0)) return countdownPart(remaining.Minutes(), "MIN");
  // Whole hours with the days included, so 1 day, 2 hours and 5 minutes reads 26H 5MIN.
  const auto hours = static_cast<int>(remaining.Ticks() / engine::TimeSpan::TicksPerHour);
  return countdownPart(hours, "H ") + countdownPart(remaining.Minutes(), "MIN");
}

std::string NewsPanel::AgeText(engine::TimeSpan age) {
  // An item timed slightly ahead of the server clock reads 0M AGO instead of a negative age.
  if (age < engine::TimeSpan::Zero()) age = engine::TimeSpan::Zero();
  std::string text;
  if (age.Days() > 0) text += std::to_string(age.Days()) + "D ";
  // Once there are days the hours are shown even at 0: 1 day and 5 minutes reads 1D 0H 5M AGO.
  if (age.Days() > 0 || age.Hours() > 0) text += std::to_string(age.Hours()) + "H ";
  return text + std::to_string(age.Minutes()) + "M AGO";
}

// The textID counts within the good or the bad list, as isGood picks; Story uses the same number
// in its own two lists.
const std::string& NewsPanel::Headline(const New& item) {
  const MarketTables& texts = ContentTables::Shared().marketTables;
  return textOf(item.isGood ? texts.goodNewsHeadLine : texts.badNewsHeadLine, item.textID);
}

const std::string& NewsPanel::Story(const New& item) {
  const MarketTables& texts = ContentTables::Shared().marketTables;
  return textOf(item.isGood ? texts.goodNewsStory : texts.badNewsStory, item.textID);
}

NewsPanel::NewsPanel(const engine::GameObject& panelNews, int panelNum) {
  engine::GameObject& row = UILookup::Child(panelNews, "Panel_News_" + std::to_string(panelNum));
  _row = &row;
  _imageOutline = &UILookup::Child(row, "Image_Outline");
  _buttonNews = &UILookup::Widget<engine::Button>(row, "Button_News");
  _imageNews = &UILookup::Widget<engine::Image>(row, "Button_News");
  _companyLogo = &UILookup::Widget<engine::Image>(row, "Image_MaskLogo/CompanyLogo");
  _textTimer = &UILookup::Widget<engine::Text>(row, "Text_Timer");
  _textInfo = &UILookup::Widget<engine::Text>(row, "Text_Info");
  _textTimenNews = &UILookup::Widget<engine::Text>(row, "Text_TimenNews");
  _buttonWatchVideo = &UILookup::Widget<engine::Button>(row, "Button_WatchVideo");
  _textTap = &UILookup::Child(row, "Text_Tap");
}

void NewsPanel::SetData(const New* newsData, int newNum, bool isLast) {
  // Without an item the timers stop, the copy is dropped and the row is hidden. The text callbacks
  // and the taps also test the copy, so they do nothing on an empty row.
  if (newsData == nullptr) {
    Dispose();
    _currentData.reset();
    setActive(_row, false);
    return;
  }
  // A row can change from pending to broken between two calls, so the timers of its former kind
  // must stop before new ones start.
  Dispose();
  _newNum = newNum;
  engine::Button* buttonNews = _buttonNews.Get();
  engine::Button* buttonVideo = _buttonWatchVideo.Get();
  // Listeners add up, so without this a refilled row would act more than once on a tap. Adding
  // them again below also revives a row whose taps BreakNewsNowPopUp removed for a video.
  if (buttonNews != nullptr) buttonNews->onClick.RemoveAllListeners();
  if (buttonVideo != nullptr) buttonVideo->onClick.RemoveAllListeners();
  _currentData = *newsData;

  setActive(_textTimenNews.Get(), isLast);
  setActive(buttonVideo, isLast);
  setActive(_imageOutline, isLast);
  setActive(_textTimer.Get(), !isLast);
  setActive(_textTap, !isLast);

  // The pending row shows neither the item's good or bad colour nor its headline; only the logo
  // tells which stock it concerns.
  if (engine::Image* image = _imageNews.Get())
    image->SetColor(isLast ? normalColor : (newsData->isGood ? goodColor : badColor));
  if (engine::Image* logo = _companyLogo.Get()) logo->SetSprite(StockPanel::LogoOf(newsData->stockID));
  if (engine::Text* info = _textInfo.Get()) info->SetText(isLast ? std::string(PendingHeadline) : Headline(*newsData));
  setActive(_row, true);

  ITimerManager& timers = MM::TimerManager();
  if (isLast) {
    if (buttonNews != nullptr) buttonNews->onClick.AddListener(engine::Delegate<>(this, &NewsPanel::OnClickTapToBreak));
    if (buttonVideo != nullptr) {
      buttonVideo->onClick.AddListener(engine::Delegate<>(this, &NewsPanel::OnClickTapToBreak));
      // The blink begins with the button hidden, overriding the activation above: 2 seconds off, 1
      // second on, and so on.
      TimerHideVideoButton({});
    }
    // Draws the countdown at once, so the row does not show an old text until the timer runs.
    TimerTo({});
    timers.AddTimer(OnTimerHandler(this, &NewsPanel::TimerTo), {}, 1.0f, true);
  } else {
    if (buttonNews != nullptr) buttonNews->onClick.AddListener(engine::Delegate<>(this, &NewsPanel::OnClickNews));
    TimerAgo({});
    timers.AddTimer(OnTimerHandler(this, &NewsPanel::TimerAgo), {}, 1.0f, true);
  }
}

// Stops all four timers whichever kind of row this was. They are named by object and method, so
// the handlers here must match those given to AddTimer. The copy and the button listeners stay.
void NewsPanel::Dispose() {
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(OnTimerHandler(this, &NewsPanel::TimerTo));
  timers.StopTimer(OnTimerHandler(this, &NewsPanel::TimerAgo));
  timers.StopTimer(OnTimerHandler(this, &NewsPanel::TimerShowVideoButton));
  timers.StopTimer(OnTimerHandler(this, &NewsPanel::TimerHideVideoButton));
}

void NewsPanel::TimerTo(const TimerParameters&) {
  if (!_currentData) return;
  // The remainder is taken from the server time at each run and not counted down, so a late or
  // missed run adds no error.
  if (engine::Text* text = _textTimenNews.Get())
    text->SetText(CountdownText(_currentData->appearTime - MM::TimerManager().ServerTime()));
}

void NewsPanel::TimerAgo(const TimerParameters&) {
  if (!_currentData) return;
  if (engine::Text* text = _textTimer.Get())
    text->SetText(AgeText(MM::TimerManager().ServerTime() - _currentData->appearTime));
}

// This and TimerHideVideoButton start each other in turn, so the blinking goes on until Dispose
// stops whichever is waiting.
void NewsPanel::TimerShowVideoButton(const TimerParameters&) {
  setActive(_buttonWatchVideo.Get(), true);
  MM::TimerManager().AddTimer(OnTimerHandler(this, &NewsPanel::TimerHideVideoButton), {}, kVideoShownSeconds);
}

void NewsPanel::TimerHideVideoButton(const TimerParameters&) {
  setActive(_buttonWatchVideo.Get(), false);
  MM::TimerManager().AddTimer(OnTimerHandler(this, &NewsPanel::TimerShowVideoButton), {}, kVideoHiddenSeconds);
}

void NewsPanel::OnClickNews() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  if (!_currentData) return;
  IStockMarketManager& market = MM::StockMarketManager();
  // Stock and item are handed over before ShowPopup, so they are in place when the popup opens.
  market.CachNewsStockNum(_currentData->stockID);
  market.CachNewsData(*_currentData);
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_NEWS);
}

void NewsPanel::OnClickTapToBreak() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (!_currentData || !player || !MM::NetworkManager().IsCanPlay() || !player->isCanTrade) return;
  // No popup opens for an item that is due already or has a break under way, so nothing more can
  // be paid for it from here.
  if (BreakNewsNowPopUp::BreakOnItsWay(_currentData->appearTime)) return;
  // The statics must be set before ShowPopup, because the popup's Show reads newDue to decide
  // whether its buttons work. Hiding the popup clears them, so they are filled afresh for each
  // tap.
  BreakNewsNowPopUp::buttonNews = _buttonNews;
  BreakNewsNowPopUp::buttonTapToBreak = _buttonWatchVideo;
  BreakNewsNowPopUp::newNum = _newNum;
  BreakNewsNowPopUp::newDue = _currentData->appearTime;
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_BREAK_NEWS_NOW);
}

}  // namespace tolvex
